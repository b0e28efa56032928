/*
 * Shows a list's title and count line above a search box and passes typed text on through
 * OnSearchChanged. While the box is empty and without focus, a grey hint is written into it as
 * ordinary text, and FHintShown tells the two apart. Focus events caught by the event filter swap
 * hint and search text: entering puts FSearchText back, leaving stores the box's text there and
 * brings the hint back if it is blank. FLastText holds the text last reported, so the same text is
 * not reported twice in a row.
 */
#include "chrome/data_list_caption_bar.h"
#include "controls/jaqo_edit.h"
#include "controls/skin_colors.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include <QEvent>
#include <QPainter>

namespace qelm {

namespace {

constexpr int BandHeight = 22;
constexpr TColor HintColor = 0x808080;

QString HintText() {
    return ToQString("(" + LangText(2534) + ")");
}

} // namespace

TDataListCaptionBar::TDataListCaptionBar(QWidget* owner) : QWidget(owner), FSearchEdit(new TJaqoEdit(this)) {
    setFocusPolicy(Qt::NoFocus);
    // The size is taken over first because the search box's width is worked out from it.
    if (owner)
        resize(owner->size());
    FSearchEdit->setGeometry(10, 42, width() - 20, 19);
    FSearchEdit->SetColorByIndex(TJaqoEdit::ciNormal, clWhite);
    FSearchEdit->SetColorByIndex(TJaqoEdit::ciFocused, clWhite);
    FSearchEdit->SetColorByIndex(TJaqoEdit::ciNormalBorder, SkinBorderColor);
    FSearchEdit->SetColorByIndex(TJaqoEdit::ciFocusedBorder, SkinBorderColor);
    FSearchEdit->SetColorByIndex(TJaqoEdit::ciSelection, SkinPressedColor);
    FSearchEdit->SetColorByIndex(TJaqoEdit::ciSelectionFont, clBlack);
    FSearchEdit->SetFontByIndex(TJaqoEdit::fiFont, TFont("Tahoma", 8, 0, clBlack));
    FSearchEdit->SetMaxLength(150);
    FSearchEdit->SetShowSerchImage(true);
    FSearchEdit->OnChange = [this] { SearchEditChange(); };
    FSearchEdit->installEventFilter(this);
    // Puts the box in its resting state, with the hint showing.
    SearchEditExit();
}

void TDataListCaptionBar::SetListKind(int kind) {
    // The kind starts at 0, so SetListKind(0) on a new bar loads no texts; ApplyLanguage does
    // that.
    if (kind == FListKind)
        return;
    FListKind = kind;
    ApplyLanguage();
}

void TDataListCaptionBar::ApplyLanguage() {
    const int charset = Languages ? Languages->CharSet() : DEFAULT_CHARSET;
    Font.Charset = charset;
    ApplyCharset(this, charset);
    // One pair per kind: the title, then the format of the count line.
    const int texts[3][2] = {{1067, 1534}, {1208, 1535}, {2530, 2537}};
    const int* kind = texts[FListKind == 0 || FListKind == 1 ? FListKind : 2];
    FTitle = LangText(kind[0]);
    FCountFormat = LangText(kind[1]);
    FSearchEdit->SetEmptyText(HintText());
    // The hint shows as the box's text, so it is written again in the new language.
    if (FHintShown)
        SearchEditExit();
    update();
}

void TDataListCaptionBar::SetShownCount(int value) {
    if (value != FShownCount) {
        FShownCount = value;
        update();
    }
}

void TDataListCaptionBar::SetTotalCount(int value) {
    if (value != FTotalCount) {
        FTotalCount = value;
        update();
    }
}

void TDataListCaptionBar::SetSearchText(const std::string& value) {
    if (value == FSearchText)
        return;
    FSearchEdit->SetTextUTF8(value);
    // Makes SearchEditExit take the box's content as search text instead of as the hint; an empty
    // value then brings the hint back.
    FHintShown = false;
    SearchEditExit();
}

void TDataListCaptionBar::Clear() {
    SetShownCount(0);
    SetTotalCount(0);
    SetSearchText("");
}

void TDataListCaptionBar::SetFocus() {
    if (isVisible() && isEnabled() && FSearchEdit->isVisible() && FSearchEdit->isEnabled() &&
        window() != this)
        FSearchEdit->setFocus();
}

std::string TDataListCaptionBar::CountLine() const {
    // Each language's format needs two number fields, the shown count before the total.
    return Format(FCountFormat, FShownCount, FTotalCount);
}

void TDataListCaptionBar::SetEditFontColor(TColor color) {
    TFont font = FSearchEdit->FontByIndex(TJaqoEdit::fiFont);
    font.Color = color;
    FSearchEdit->SetFontByIndex(TJaqoEdit::fiFont, font);
}

void TDataListCaptionBar::SearchEditChange() {
    // Skips notices that bring no new text. In a new bar, for instance, entering the box replaces
    // the hint with an empty text, which equals the empty FLastText.
    if (FSearchEdit->Text() == FLastText)
        return;
    SetEditFontColor(clBlack);
    FLastText = FSearchEdit->Text();
    if (OnSearchChanged)
        OnSearchChanged(FSearchEdit->TextUTF8());
}

void TDataListCaptionBar::SearchEditEnter() {
    // From here on the box's content counts as search text, even if it is empty.
    FHintShown = false;
    FSearchEdit->SetTextUTF8(FSearchText);
    SetEditFontColor(clBlack);
}

void TDataListCaptionBar::SearchEditExit() {
    // With the hint showing, the search text is empty, whatever the box contains.
    FSearchText = FHintShown ? std::string() : FSearchEdit->TextUTF8();
    if (!Trim(FSearchText).empty())
        return;
    // The hint is the box's text while it shows, so it must never reach OnSearchChanged.
    auto change = std::move(FSearchEdit->OnChange);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    FSearchEdit->OnChange = nullptr;
    FSearchEdit->SetText(HintText());
    FHintShown = true;
    SetEditFontColor(HintColor);
    FSearchEdit->OnChange = std::move(change);
}

bool TDataListCaptionBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FSearchEdit && event->type() == QEvent::FocusIn)
        SearchEditEnter();
    else if (watched == FSearchEdit && event->type() == QEvent::FocusOut)
        SearchEditExit();
    // The event is only watched; returning false lets the box handle its own focus change.
    return false;
}

void TDataListCaptionBar::resizeEvent(QResizeEvent*) {
    FSearchEdit->resize(width() - 20, FSearchEdit->height());
    update();
}

void TDataListCaptionBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Pen.Color = c.Brush.Color = SkinColor;
    c.FillRect({0, 0, width(), BandHeight});
    c.Pen.Color = c.Brush.Color = SkinBackColor;
    c.FillRect({0, BandHeight, width(), height()});
    c.Brush.Style = bsClear;
    // Works on a copy, so the styles and sizes set below leave the Font member as it is.
    c.Font = Font;
    c.Font.Style = fsBold;
    c.Font.SetSize(10);
    c.Font.Color = clWhite;
    c.TextOut(6, 2, ToQString(FTitle));
    c.Font.Style = 0;
    c.Font.SetSize(8);
    c.Font.Color = clBlack;
    c.TextOut(12, 24, ToQString(CountLine()));
}

} // namespace qelm
