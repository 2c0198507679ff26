// The number formatter behind STR$(x, format$ [, pair$]) and PRINT USING.
#include <gtest/gtest.h>

#include <string>

#include "qel.h"

// The interpreter library calls the GUI bridge for its directory and its
// exit; these stand in when no GUI is linked into the test binary.
__attribute__((weak)) const char *qi_GetApplicationDirectory(void *) { return ""; }
__attribute__((weak)) void qi_exit(int, void *) {}

namespace {

struct FormatCase {
    double x;
    const char *format;
    const char *pair;
    const char *expected;  // nullptr: the format is invalid
};

std::string format(double x, const char *fmt, const char *pair, int *ok) {
    char buffer[MSGBUF_SIZE];
    *ok = myformat(buffer, sizeof buffer, x, fmt, pair);
    return buffer;
}

TEST(FunctionFormat, PicturesAndPrintFormats) {
    const FormatCase cases[] = {
        // pictures
        {3.14159, "##.##", nullptr, " 3.14"},
        {-2.5, "###.#", nullptr, " -2.5"},
        {1234.5, "#,###.##", nullptr, "1,234.50"},
        {12345, "###", nullptr, "###"},
        {-0.001, "#.##", nullptr, "0.00"},
        {1234.5, "#,###.##", ".,", "1.234,50"},
        {1234.5, "#,###.##", ".", "1,234.50"},   // a one-character pair is ignored
        {12, "#,###", nullptr, "   12"},          // a ',' with no digit to its left is a blank
        {0.25, ".##", nullptr, ".25"},            // no place before the point: no "0"
        {0.5, "###", nullptr, "  1"},             // rounded half up
        {-5, "#", nullptr, "#"},                  // no room for the sign
        {-5, "##", nullptr, "-5"},
        {-0.5, "##.#", nullptr, "-0.5"},
        {99.996, "##.##", nullptr, "##.##"},      // rounding carries past the field
        {3e9, "##########", nullptr, "3000000000"},  // beyond 32 bits
        {1e300, "###", nullptr, "###"},
        {1, "", nullptr, ""},
        // print formats
        {2.5, "%5.2f", nullptr, " 2.50"},
        {2.5, "%-6.1f|", nullptr, nullptr},       // nothing may follow the conversion
        {2.5, "%-6.1f", nullptr, "2.5   "},
        {2.5, "%+.3e", nullptr, "+2.500e+00"},
        {2.5, "%08.3f", nullptr, "0002.500"},
        {2.5, "%005.1f", nullptr, "002.5"},       // a repeated 0 is a leading zero of the width
        {2.5, "%5.g", nullptr, "    2"},
        {2.5, "%4G", nullptr, " 2.5"},
        {1234.5, "%9.2f", ".,", "  1234.50"},     // no pair for print formats
        // invalid formats
        {2.5, "%f", nullptr, nullptr},
        {1, "abc", nullptr, nullptr},
        {1, "#.#.#", nullptr, nullptr},
        {1, "#.#,", nullptr, nullptr},
        {2.5, "%##5f", nullptr, nullptr},
        {2.5, "%5.2d", nullptr, nullptr},
        {2.5, "%5.2", nullptr, nullptr},
        {2.5, "%.f", nullptr, nullptr},
        // a repeated sign flag starts the width, as a formatted scan reads
        // it, and printf takes it as one more flag
        {2.5, "%--5f", nullptr, "2.500000"},
        {2.5, "%++5f", nullptr, "+2.500000"},
        {2.5, "%++6.1f", nullptr, "  +2.5"},
        {-3, "%--7.1f", nullptr, "-3.0   "},
        {4, "%+-+6.1f", nullptr, "+4.0  "},
        {2.5, "%  -6.1f", nullptr, " 2.5  "},     // blanks, then the sign
        {2.5, "%++ 5f", nullptr, nullptr},        // a blank after the sign
        {2.5, "%+-+-6f", nullptr, nullptr},       // two signs
        {2.5, "%++.2f", nullptr, nullptr},        // a sign without a width
        // signs inside the precision never reach printf
        {2.5, "%5.-2f", nullptr, nullptr},
        {2.5, "%5.+2f", nullptr, nullptr},
        {2.5, "%.-1f", nullptr, nullptr},
        {2.5, "%5.2n", nullptr, nullptr},
    };
    for (const FormatCase &c : cases) {
        int ok = 0;
        std::string out = format(c.x, c.format, c.pair, &ok);
        if (c.expected) {
            EXPECT_EQ(ok, 1) << c.format;
            EXPECT_EQ(out, c.expected) << c.x << " with " << c.format;
        } else {
            EXPECT_EQ(ok, 0) << c.format;
        }
    }
}

TEST(FunctionFormat, ResultsStayWithinTheirBuffer) {
    // A picture longer than the destination is cut, never written past it.
    std::string picture(20000, '#');
    char small[16];
    memset(small, 'x', sizeof small);
    ASSERT_EQ(myformat(small, 8, 42, picture.c_str(), nullptr), 1);
    EXPECT_EQ(std::string(small), std::string(7, ' '));
    EXPECT_EQ(small[8], 'x');
    std::string whole(20001, 'x');
    ASSERT_EQ(myformat(&whole[0], whole.size(), 42, picture.c_str(), nullptr), 1);
    EXPECT_EQ(std::string(whole.c_str()), std::string(19998, ' ') + "42");

    // A huge width is kept within the message buffer.
    char buffer[MSGBUF_SIZE + 16];
    memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(myformat(buffer, MSGBUF_SIZE, 1.5, "%999999999.2f", nullptr), 1);
    EXPECT_EQ(strlen(buffer), (size_t)MSGBUF_SIZE - 1);
    EXPECT_EQ(buffer[MSGBUF_SIZE], 'x');
    ASSERT_EQ(myformat(buffer, MSGBUF_SIZE, 1e308, "%.99999f", nullptr), 1);
    EXPECT_EQ(strlen(buffer), (size_t)MSGBUF_SIZE - 1);
}

}  // namespace
