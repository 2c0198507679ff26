// The application's two 16 x 16 icons for column-box cells: a folder and a
// sheet of paper (a file). Each is drawn from a table of 256 colour-map
// indexes, one per pixel, rows top to bottom, index 255 where the background
// shows through. Made on first use and kept for the life of the process;
// cells point to them and never own them.
#pragma once

#include "SupportDefs.h"

class BBitmap;

extern const uint8 Folder_MData[256];
extern const uint8 Paper_MData[256];

const BBitmap *Folder_MICN();
const BBitmap *Paper_MICN();
