/*
 * Lays out and paints a bar with four arrow buttons around two captions and passes clicks on.
 * ButtonRect is the single source of the geometry: LayOutParts registers its rectangles as hot
 * parts, and paintEvent places arrows and captions by the same ones. Buttons count from 1 but
 * parts from 0, so part 2 is button 3 and raises OnButton3Clicked.
 */
#include "controls/zeq_date_caption_bar.h"
#include "controls/date_bar_images.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QPainter>

namespace qelm {

TZeqDateCaptionBar::TZeqDateCaptionBar(QWidget* owner) : THotPartsBar(owner, 4) {
    setGeometry(2, 2, 192, 18);
}

// The number is not checked, so n must be 1 to 4. At a width of 192 the buttons begin at x 1, 121,
// 133 and 181.
TRect TZeqDateCaptionBar::ButtonRect(int n) const {
    const TRect rects[] = {{1, 1, 11, 17},
                           {SplitX - 11, 1, SplitX - 1, 17},
                           {SplitX + 1, 1, SplitX + 11, 17},
                           {width() - 11, 1, width() - 1, 17}};
    return rects[n - 1];
}

void TZeqDateCaptionBar::LayOutParts() {
    for (int n = 1; n <= 4; ++n)
        SetPartRect(n - 1, ButtonRect(n));
}

void TZeqDateCaptionBar::SetCaption(std::string& field, const std::string& text) {
    if (field != text) {
        field = text;
        update();
    }
}

void TZeqDateCaptionBar::SetCaption1(const std::string& text) {
    SetCaption(FCaption1, text);
}

void TZeqDateCaptionBar::SetCaption2(const std::string& text) {
    SetCaption(FCaption2, text);
}

void TZeqDateCaptionBar::PartClicked(int part) {
    const std::function<void()>* events[] = {&OnButton1Clicked, &OnButton2Clicked, &OnButton3Clicked,
                                             &OnButton4Clicked};
    if (*events[part])
        (*events[part])();
}

void TZeqDateCaptionBar::paintEvent(QPaintEvent*) {
    // Repeated at each paint, because the last button's place depends on the current width.
    LayOutParts();
    QPainter painter(this);
    TCanvas canvas(painter);
    const TDateBarImages& images = DateBarImages();
    canvas.StretchDraw({0, 0, width(), height()}, images.CaptionStrip);
    canvas.Brush.Style = bsClear;
    canvas.Font = Font;
    const unsigned flags = DT_CENTER | DT_SINGLELINE | DT_NOPREFIX;
    TRect month{ButtonRect(1).Right, 2, ButtonRect(2).Left, height()};
    canvas.DrawText(ToQString(FCaption1), month, flags);
    TRect year{ButtonRect(3).Right, 2, ButtonRect(4).Left, height()};
    canvas.DrawText(ToQString(FCaption2), year, flags);
    for (int part = 0; part < 4; ++part) {
        // Parts 0 and 2 are left arrows, 1 and 3 right arrows.
        const auto& pictures = part % 2 == 0 ? images.LeftArrow : images.RightArrow;
        // Hover is tested first, so a pressed arrow looks normal while the mouse is off it.
        TArrowPicture look = !Parts().Hovered(part)      ? apNormal
                             : Parts().Pressed() == part ? apPressed
                                                         : apHover;
        const TRect r = ButtonRect(part + 1);
        canvas.Draw(r.Left, r.Top, pictures[look]);
    }
}

} // namespace qelm
