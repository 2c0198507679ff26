// A colour control: four colour ramps (grey, red, green and blue, top to
// bottom) and three number fields (red, green, blue) beside them.
//
// The ramps together are columns * cellSize * 4 pixels wide and rows *
// cellSize * 4 high for a layout of columns x rows cells (256 x 64 for
// B_CELLS_32x8 with cells of 2); each is a quarter of that high and shows its
// component from 0 at the left end to 255 at the right end. A click or a drag
// in a ramp sets its component (the grey ramp sets all three), a number typed
// into a field and confirmed with Enter (or by leaving the field) sets that
// one. The control sends its message when the user lets go of the pointer or
// confirms a field, if the colour changed; colours the program sets send
// nothing. The fields column is kFieldsWidth wide, after a gap of kFieldsGap.
#pragma once

#include "Control.h"

class QLineEdit;
class QObject;
class QMouseEvent;
class QPainter;

enum color_control_layout : uint32 {
    B_CELLS_4x64 = 4,
    B_CELLS_8x32 = 8,
    B_CELLS_16x16 = 16,
    B_CELLS_32x8 = 32,
    B_CELLS_64x4 = 64,
};

class BColorControl : public BControl {
public:
    static constexpr int kFieldsGap = 6;
    static constexpr int kFieldsWidth = 64;
    static constexpr int kMinimumFieldHeight = 20;

    BColorControl(BPoint leftTop, color_control_layout layout, float cellSize, const char *name,
                  BMessage *message = nullptr, bool useOffscreen = false);
    ~BColorControl() override;

    const char *ClassName() const override { return "BColorControl"; }

    // The value packs the colour as red << 24 | green << 16 | blue << 8 | alpha.
    void SetValue(int32 newValue) override;
    void SetValue(rgb_color color);
    rgb_color ValueAsColor() const;

    color_control_layout Layout() const { return cellLayout; }
    float CellSize() const { return cellSize; }

    // The ramps' area, edges included, in the control's own pixels; ramp 0 is
    // grey, 1 red, 2 green, 3 blue.
    BRect RampFrame(int ramp) const;

    void SetEnabled(bool enabled) override;

    // The number field of a component: 0 red, 1 green, 2 blue.
    QLineEdit *field(int component) const { return component >= 0 && component < 3 ? fields[component] : nullptr; }

    // For the widget.
    void paint(QPainter &painter);
    void mousePressed(BPoint where);
    void mouseDragged(BPoint where);
    void mouseReleased(BPoint where);

protected:
    std::string describeState() const override;

private:
    int rampsWidth() const;
    int rampsHeight() const;
    int rampAt(BPoint where) const;
    void setFromRamp(int ramp, BPoint where);
    void fieldConfirmed(int component);
    void showInFields();

    color_control_layout cellLayout;
    float cellSize;
    QLineEdit *fields[3] = {};
    QObject *watchers[3] = {};
    int draggedRamp = -1;
    int32 valueAtPress = 0;
};
