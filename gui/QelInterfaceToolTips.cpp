// Tooltips: TOOLTIP and TOOLTIP COLOUR, which feed the application's one
// BubbleHelper (BubbleHelper.h).
#include "BubbleHelper.h"
#include "QelInterface.h"
#include "View.h"
#include "Window.h"

void QelInterface::ToolTips(const char *viewId, const char *text) {
    // The first view with that name in the window of a registered container,
    // the registry's order deciding; any named view takes help, containers
    // and widgets alike. An empty text removes the help.
    if (!viewId) return;
    for (int32 i = 0; i < viewList->CountItems(); i++) {
        BWindow *window = viewList->ItemAt(i)->Window();
        if (!window) continue;
        if (BView *view = window->FindView(viewId)) {
            bubbleHelper->SetHelp(view, text && *text ? text : nullptr);
            return;
        }
    }
}

void QelInterface::ToolTipsColor(const char *option, int red, int green, int blue) {
    // The low 8 bits of each component, as the colour words of the drawing
    // statements take them; "BGColor" is looked for first.
    rgb_color color = make_color(uint8(red), uint8(green), uint8(blue));
    if (has_word(option, "BGColor"))
        bubbleHelper->SetColor(color);
    else if (has_word(option, "TextColor"))
        bubbleHelper->SetTextColor(color);
}
