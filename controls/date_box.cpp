/*
 * Keeps what date entry boxes have in common: a date, its limits, a display format and whether the
 * text is blank. Subclasses supply SetADate, which the limit and format setters call to bring a
 * filled box back in line. Blankness follows the text and not the stored date, so typing changes
 * it at once.
 */
#include "controls/date_box.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/font.h"
#include "platform/ui/qt_strings.h"
#include <QFocusEvent>
#include <algorithm>
#include <cmath>

namespace qelm {

TDateBox::TDateBox(QWidget* owner)
    : QLineEdit(owner), FMinDate(EncodeDate(1900, 1, 1)), FMaxDate(EncodeDate(9999, 12, 31)) {
    setFrame(false);
    setFont(TFont("Tahoma", 8).ToQFont());
    setTextMargins(0, 0, 0, 0);
    resize(121, 21);
    SetColor(clWhite);
    SetFontColor(clBlack);
    // setText emits this signal before it returns, so after Show the empty flag already matches
    // the new text.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        std::string trimmed = Trim(FromQString(text));
        FEmpty = trimmed.empty() || trimmed == "0";
    });
}

double TDateBox::Limited(double value) const {
    // The upper limit is applied last and wins if the two limits ever cross.
    return std::min(std::max(value, FMinDate), FMaxDate);
}

void TDateBox::Show(double date, const std::string& text) {
    FADate = date;
    setText(ToQString(text));
}

void TDateBox::SetMinDate(double value) {
    FMinDate = std::trunc(value);
    // An empty box stays empty: its date of 0 lies below the limit but must not turn into the
    // minimum.
    if (!FEmpty && FADate < FMinDate)
        SetADate(FMinDate);
}

void TDateBox::SetMaxDate(double value) {
    FMaxDate = std::trunc(value);
    int month = 0, day = 0;
    DecodeDate(FMaxDate, FMaxYear, month, day);
    if (!FEmpty && FADate > FMaxDate)
        SetADate(FMaxDate);
}

void TDateBox::SetDateText(const std::string& programFormat) {
    FFormat = DateFormatOf(programFormat);
    if (!FEmpty)
        SetADate(FADate);
}

void TDateBox::Clear() {
    Show(0, "");
}

void TDateBox::SetPaletteColor(QPalette::ColorRole role, TColor color) {
    QPalette p = palette();
    // The field chooses the disabled look itself.
    p.setColor(role, ToQColor(color));
    p.setColor(QPalette::Disabled, role, ToQColor(color));
    setPalette(p);
}

void TDateBox::SetColor(TColor color) {
    SetPaletteColor(QPalette::Base, color);
}

void TDateBox::SetFontColor(TColor color) {
    SetPaletteColor(QPalette::Text, color);
}

void TDateBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (OnEnter)
        OnEnter();
    // Runs last, so text that OnEnter has replaced is selected as well.
    selectAll();
}

} // namespace qelm
