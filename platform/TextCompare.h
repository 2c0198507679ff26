// Comparing texts without regard to case, as the kits' strings do: only the
// ASCII letters fold, every other byte compares as it is, whatever the
// locale says.
#pragma once

inline int compare_ignoring_case(const char *first, const char *second) {
    const unsigned char *a = reinterpret_cast<const unsigned char *>(first);
    const unsigned char *b = reinterpret_cast<const unsigned char *>(second);
    for (;; a++, b++) {
        unsigned ca = *a, cb = *b;
        if (ca >= 'A' && ca <= 'Z') ca += 'a' - 'A';
        if (cb >= 'A' && cb <= 'Z') cb += 'a' - 'A';
        if (ca != cb || ca == 0) return int(ca) - int(cb);
    }
}
