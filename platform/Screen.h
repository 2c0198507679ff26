// The screen: its current display mode.
//
// Sizes are in the pixels window frames are given in. Qt's screens are for
// the GUI thread only, so is this.
#pragma once

#include "Rect.h"
#include "SupportDefs.h"

struct screen_id {
    int32 id;
};

constexpr screen_id B_MAIN_SCREEN_ID = {0};

struct display_mode {
    uint16 virtual_width = 0;
    uint16 virtual_height = 0;
};

class BScreen {
public:
    explicit BScreen(screen_id id = B_MAIN_SCREEN_ID) : id(id) {}

    // False when there is no such screen (or no GUI).
    bool IsValid() const;
    // The size in pixels, each held within 0..65535.
    status_t GetMode(display_mode *mode) const;
    // The whole screen, right and bottom edges included.
    BRect Frame() const;

private:
    screen_id id;
};
