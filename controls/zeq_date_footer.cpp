/*
 * Paints the footer strip with a centred link made of a caption and the current date. The text is
 * measured while painting and its rectangle becomes the bar's one hot part, so the hot area is the
 * text and not the whole strip.
 */
#include "controls/zeq_date_footer.h"
#include "controls/date_bar_images.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include <QPainter>

namespace qelm {

TZeqDateFooter::TZeqDateFooter(QWidget* owner) : THotPartsBar(owner, 1) {
    // The bar ends 2 pixels above the owner's bottom edge: an owner 200 high gives a top of 180.
    setGeometry(2, (owner ? owner->height() : 18) - 18 - 2, 192, 18);
}

void TZeqDateFooter::SetToday(const std::string& text) {
    if (text != FToday) {
        FToday = text;
        update();
    }
}

std::string TZeqDateFooter::LinkText() const {
    return FToday + ": " + FormatDateTime("dd\".\"mm\".\"yyyy", Date());
}

void TZeqDateFooter::PartClicked(int) {
    if (OnTodayClicked)
        OnTodayClicked();
}

void TZeqDateFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    canvas.StretchDraw({0, 0, width(), height()}, DateBarImages().FooterStrip);
    canvas.Brush.Style = bsClear;
    canvas.Font = Font;
    // Without a handler the text stays plain black even under the mouse.
    const bool active = OnTodayClicked && Hovered();
    canvas.Font.Color = active ? clBlue : clBlack;
    canvas.Font.Style = active ? TFontStyles(fsUnderline) : 0u;
    const QString text = ToQString(LinkText());
    const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
    const int left = (width() - w) / 2, top = (height() - h) / 2;
    // Set anew at each paint, since the text's width changes with the caption, the date and the
    // font.
    SetPartRect(0, {left, top, left + w, top + h});
    canvas.TextOut(left, top, text);
}

} // namespace qelm
