// Basic types of the window-system layer.
//
// The GUI code is written against a small set of classes of our own
// (BApplication, BWindow, BView, BRect, ...) on top of Qt. This header holds
// the plain integer types, the status codes and the colour record that every
// other header of the layer uses.
#pragma once

#include <cstdint>

typedef int8_t int8;
typedef uint8_t uint8;
typedef int16_t int16;
typedef uint16_t uint16;
typedef int32_t int32;
typedef uint32_t uint32;
typedef int64_t int64;
typedef uint64_t uint64;
typedef int32 status_t;
typedef int32 thread_id;

enum : status_t {
    B_OK = 0,
    B_ERROR = -1,
    B_BAD_VALUE = -2,
    B_NAME_NOT_FOUND = -3,
    B_NO_MEMORY = -4,
    B_TIMED_OUT = -5,
};

// A colour: red, green, blue and alpha, 0..255 each.
struct rgb_color {
    uint8 red = 0;
    uint8 green = 0;
    uint8 blue = 0;
    uint8 alpha = 255;

    bool operator==(const rgb_color &other) const {
        return red == other.red && green == other.green && blue == other.blue &&
               alpha == other.alpha;
    }
    bool operator!=(const rgb_color &other) const { return !(*this == other); }
};

inline rgb_color make_color(uint8 red, uint8 green, uint8 blue, uint8 alpha = 255) {
    rgb_color color;
    color.red = red;
    color.green = green;
    color.blue = blue;
    color.alpha = alpha;
    return color;
}

// Builds a four-character message code such as 'QLbu' from its characters.
constexpr uint32 four_cc(char a, char b, char c, char d) {
    return (uint32(uint8(a)) << 24) | (uint32(uint8(b)) << 16) | (uint32(uint8(c)) << 8) |
           uint32(uint8(d));
}
