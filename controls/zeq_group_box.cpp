/*
 * Draws the box with its caption tab, or a bare frame when the trimmed caption is empty. Every
 * repaint works from the caption, font and parent colour held in the object, so the setters only
 * store a value and call update.
 */
#include "controls/zeq_group_box.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QImage>
#include <QPainter>
#include <vector>

namespace qelm {

TZeqGroupBox::TZeqGroupBox(QWidget* owner) : QWidget(owner) {
    // Read once; SetParentBackColor has to follow a later change of the owner's background.
    if (owner)
        FParentBackColor = FromQColor(owner->palette().color(owner->backgroundRole()));
}

void TZeqGroupBox::SetCaption(const std::string& caption) {
    FCaption = caption;
    update();
}

void TZeqGroupBox::SetParentBackColor(TColor value) {
    FParentBackColor = value;
    update();
}

int TZeqGroupBox::CaptionTabWidth() const {
    // The scratch image gives the canvas something to measure on outside a paint event. Font
    // style, size and the 20 extra pixels must match paintEvent.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas c(painter);
    c.Font = Font;
    c.Font.Style |= fsBold;
    c.Font.SetSize(8);
    return c.TextWidth(ToQString(Trim(FCaption))) + 20;
}

void TZeqGroupBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    const int w = width(), h = height();
    c.Font = Font;
    c.Font.Style |= fsBold;
    c.Font.Color = clBlack;
    c.Font.SetSize(8);
    c.Pen.Color = SkinBackColor;
    c.Brush.Color = SkinBackColor;
    c.FillRect({0, 0, w, h});
    c.Pen.Color = SkinBorderColor;
    const QString caption = ToQString(Trim(FCaption));
    if (caption.isEmpty()) {
        const std::vector<TPoint> frame{{0, 0}, {0, h - 1}, {w - 1, h - 1}, {w - 1, 0}, {0, 0}};
        c.Polyline(frame);
        return;
    }
    // A caption 60 wide gets a tab of 80, or 50 in a box only 50 wide.
    const int tw = std::min(c.TextWidth(caption) + 20, w);
    const int th = std::min(std::max(c.TextHeight(caption), 16), h);
    // The parent's colour covers the whole caption row first, so the part right of the tab looks
    // like it lies outside the box.
    c.Brush.Color = FParentBackColor;
    c.FillRect({0, 0, w, th});
    c.Brush.Color = SkinPressedColor;
    c.FillRect({1, 1, tw - 1, th});
    const std::vector<TPoint> outline{{0, 2},          {0, h - 1},      {w - 1, h - 1}, {w - 1, th - 1},
                                      {tw - 1, th - 1}, {tw - 1, 2}, {tw - 3, 0},     {2, 0}, {0, 2}};
    c.Polyline(outline);
    c.Brush.Style = bsClear;
    c.TextOut(10, (th - c.TextHeight(caption)) / 2, caption);
}

} // namespace qelm
