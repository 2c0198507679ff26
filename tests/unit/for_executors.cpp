// The FOR loop's own executors (STARTFOR, FORINCREMENT, FORCHECK), which
// the loop only calls when its quick paths do not apply: driven here pass by
// pass as the commands of a FOR head would drive them, a step that cannot
// change the variable ends the loop after its first pass; a step of 0 loops.
#include <gtest/gtest.h>

#include <cmath>

#include "qel.h"

namespace {

struct ForCase {
    const char *name;
    double start, end, step;
    int passes;        // passes run, at most the cap
    double last;       // the variable's value after the loop
};

constexpr int kCap = 20;

void push_head(const ForCase &c) {
    push_number(c.start);
    push_number(c.end);
    push_number(c.step);
}

// Runs the head's commands, without the body, until FORCHECK answers 0 or
// the cap is reached; answers the passes and leaves the variable in *v.
int run_passes(const ForCase &c, double *v) {
    command startfor, inc;
    startfor.type = cSTARTFOR;
    inc.type = cFORINCREMENT;
    startfor.next = &inc;
    inc.next = cmdhead;
    command check;
    check.type = cFORCHECK;

    push_head(c);
    x_startfor(&startfor, nullptr);
    *v = pop(SE_NUMBER)->value;
    for (int passes = 0;; passes++) {
        if (passes > 0) push_head(c);
        push_number(*v);
        x_forincrement(&inc, nullptr);
        *v = pop(SE_NUMBER)->value;
        push_number(*v);
        x_forcheck(&check, nullptr);
        bool inside = pop(SE_NUMBER)->value != 0;
        if (!inside || passes + 1 == kCap) return inside ? passes + 1 : passes;
    }
}

TEST(ForExecutors, LostStepEndsTheLoop) {
    if (cmdroot == nullptr) init_commands();
    if (stackroot == nullptr) init_stack();
    const double big = 9007199254740992.0;  // 2^53
    const double inf = INFINITY;
    const ForCase cases[] = {
        {"2^53 to 2^53+10", big, big + 10, 1, 1, big},
        {"2^53 to 2^53", big, big, 1, 1, big},
        {"2^53-2 to 2^53+10", big - 2, big + 10, 1, 3, big},
        {"2^54 to 2^54, first step lost too", 2 * big, 2 * big, 1, 1, 2 * big},
        {"-2^53 down", -big, -big - 10, -1, 1, -big},
        {"inf to inf", inf, inf, 1, 1, inf},
        {"-inf to -inf step -1", -inf, -inf, -1, 1, -inf},
        {"step 0 keeps looping", 1, 3, 0, kCap, 1},
        {"1 to 3", 1, 3, 1, 3, 4},
        {"3 to 1 step -1", 3, 1, -1, 3, 0},
        {"3 to 1", 3, 1, 1, 0, 3},
    };
    int depth = stack_depth();
    for (const ForCase &c : cases) {
        double v = 0;
        EXPECT_EQ(run_passes(c, &v), c.passes) << c.name;
        EXPECT_EQ(v, c.last) << c.name;
        EXPECT_EQ(stack_depth(), depth) << c.name;
    }
}

TEST(ForExecutors, NanBoundsRunNoPass) {
    if (cmdroot == nullptr) init_commands();
    if (stackroot == nullptr) init_stack();
    const ForCase cases[] = {
        {"nan to 3", NAN, 3, 1, 0, 0},
        {"1 to nan", 1, NAN, 1, 0, 0},
        {"1 to 3 step nan", 1, 3, NAN, 0, 0},
    };
    for (const ForCase &c : cases) {
        double v = 0;
        EXPECT_EQ(run_passes(c, &v), 0) << c.name;
    }
}

}  // namespace
