/*
 * Shows a caption and up to two text links, and passes clicks on them to OnIntervalClick or
 * OnShowAllClick. Painting also places the parts: paintEvent measures each link as it draws it and
 * stores the rectangle that later mouse events are tested against. A change of text or link
 * therefore reaches the hit areas with the next paint.
 */
#include "controls/interval_panel.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_measure.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include <QPainter>

namespace qelm {

namespace {

constexpr TColor BarColor = 0xF4F2F1;
constexpr TColor BottomLineColor = 0xD5D6D4;
constexpr int TextTop = 4;

} // namespace

TIntervalPanel::TIntervalPanel(QWidget* owner) : THotPartsBar(owner, 2, true) {
    SetLeftButtonOnly(true);
}

void TIntervalPanel::SetIntervalText(const std::string& text) {
    if (text != FIntervalText) {
        FIntervalText = text;
        update();
    }
}

void TIntervalPanel::SetShowAllLink(bool value) {
    if (value != FShowAllLink) {
        FShowAllLink = value;
        update();
    }
}

void TIntervalPanel::PartClicked(int part) {
    const std::function<void()>& event = part == 0 ? OnIntervalClick : OnShowAllClick;
    if (event)
        event();
}

void TIntervalPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas canvas(painter);
    const int w = width(), h = height();
    if (!isEnabled()) {
        canvas.Brush.Color = clWhite;
        canvas.FillRect({0, 0, w, h});
        // Empty rectangles have no width, so no part can be hit while the panel is disabled.
        SetPartRect(0, {});
        SetPartRect(1, {});
        return;
    }
    canvas.Brush.Color = BarColor;
    canvas.FillRect({0, 0, w, h});
    canvas.Pen.Color = BottomLineColor;
    canvas.MoveTo(0, h - 1);
    canvas.LineTo(w, h - 1);
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont(UiFontName, 8);
    const std::string title = LangText(1397) + ":";
    canvas.TextOut(6, TextTop, ToQString(title));
    auto link = [&](int part, int x, const std::string& text) {
        const bool hovered = Parts().Hovered(part);
        canvas.Font.Color = hovered ? clNavy : clBlack;
        canvas.Font.Style = hovered ? TFontStyles(fsUnderline) : 0u;
        canvas.TextOut(x, TextTop, ToQString(text));
        const TRect r{x, TextTop, x + DrawTextWidth(canvas, text), TextTop + DrawTextHeight(canvas, text)};
        SetPartRect(part, r);
        return r;
    };
    // With a title 50 pixels wide the link starts at 6 + 50 + 10 = 66.
    const TRect interval = link(0, 6 + DrawTextWidth(canvas, title) + 10, FIntervalText + " (...)");
    // Without the second link its old rectangle must go, or the empty spot would still take
    // clicks.
    if (FShowAllLink)
        link(1, interval.Right + 20, LangText(1399));
    else
        SetPartRect(1, {});
}

} // namespace qelm
