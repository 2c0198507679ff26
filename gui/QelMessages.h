// The message codes the program's controls send to their window, which turns
// each into an entry of the event text (QelWindow::MessageReceived).
#pragma once

#include "SupportDefs.h"

enum : uint32 {
    QELBUTTON = four_cc('Q', 'L', 'b', 'u'),          // push and picture buttons
    QELMENU = four_cc('Q', 'L', 'm', 'e'),            // menu items
    QELTEXTCONTROL = four_cc('Q', 'L', 't', 'c'),     // one-line text fields
    QELCHECKBOX = four_cc('Q', 'L', 'c', 'b'),        // check boxes, picture check boxes
    QELRADIOBUTTON = four_cc('Q', 'L', 'r', 'b'),     // radio buttons
    QELLISTBOXSELECT = four_cc('Q', 'L', 'l', 's'),   // list boxes
    QELLISTBOXINVOKE = four_cc('Q', 'L', 'l', 'i'),
    QELDROPBOX = four_cc('Q', 'L', 'd', 'b'),         // drop-box items
    QELSLIDER = four_cc('Q', 'L', 's', 'l'),          // sliders
    QELCOLORCONTROL = four_cc('Q', 'L', 'c', 'o'),    // colour controls
    QELTREEBOXSELECT = four_cc('Q', 'L', 't', 's'),   // tree boxes
    QELTREEBOXINVOKE = four_cc('Q', 'L', 't', 'i'),
    QELFILEBOXSELECT = four_cc('Q', 'L', 'f', 's'),   // column boxes
    QELFILEBOXINVOKE = four_cc('Q', 'L', 'f', 'i'),
};
