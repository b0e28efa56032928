/*
 * Asks for a number of days in a small modal window. Execute fills the edit and shows the window;
 * OK and Enter close it only if the text reads as an integer, and Execute then parses the text
 * once more to hand the number back. Cancel and Escape leave the caller's value alone.
 */
#include "dialogs/ask_deactivate_form.h"
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/ui/align.h"
#include "startup/languages.h"
#include <QKeyEvent>
#include <charconv>
#include <optional>

namespace qelm {

namespace {

// The whole text must be one number that fits an int: "45" gives 45, while an empty text, "45x"
// and "99999999999" give nothing. The comparison with the end is needed because from_chars stops
// quietly at the first character it cannot use.
std::optional<int> IntegerOf(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

} // namespace

TAskDeactivateForm::TAskDeactivateForm() {
    SetKeyPreview(true);
    SetClientSize(444, 218);
    TitlePanel = new TZeqSimpleTitlePanel(this);
    SetAlign(TitlePanel, alTop);
    HintLabel1 = NewLabel(this, 24, 40, 396);
    HintLabel2 = NewLabel(this, 24, 80, 396);
    DaysEdit = new TJaqoEdit(this);
    DaysEdit->setGeometry(24, 130, 80, 21);
    // This keeps other characters out but does not bound the value, so an empty or far too long
    // entry is still left for IntegerOf to refuse.
    DaysEdit->SetValidChars(CharRange('0', '9'));
    DaysLabel = NewLabel(this, 112, 133, 200);
    ButtonPanel = new TZeqBottomPanel(this);
    SetAlign(ButtonPanel, alBottom);
    ButtonPanel->resize(444, 45);
    OKButton = new TZeqButton(ButtonPanel);
    CancelButton = new TZeqButton(ButtonPanel);
    OKButton->setGeometry(444 - 2 * 97 - 24, 11, 97, 25);
    CancelButton->setGeometry(444 - 97 - 12, 11, 97, 25);
    OKButton->OnClick = [this] { OKButtonClick(); };
    CancelButton->OnClick = [this] { CancelButtonClick(); };
}

bool TAskDeactivateForm::Execute(QWidget* owner, int& days) {
    FResult = false;
    // Only the starting value is clamped: 5 shows as 30 and 20000 as 9999.
    DaysEdit->SetTextUTF8(std::to_string(std::clamp(days, 30, 9999)));
    setWindowTitle("Qelm 3");
    TitlePanel->SetCaption(LangText(3588));
    HintLabel1->SetCaptionUTF8(LangText(3589));
    HintLabel2->SetCaptionUTF8(LangText(3590));
    DaysLabel->SetCaptionUTF8(LangText(3591));
    OKButton->SetCaption(LangText(1000));
    CancelButton->SetCaption(LangText(1003));
    ApplyLanguageCharset();
    RealignChildren(this);
    PlaceOver(owner);
    DaysEdit->setFocus();
    ShowModal();
    const std::optional<int> typed = IntegerOf(DaysEdit->TextUTF8());
    if (FResult && typed)
        days = *typed;
    return FResult && typed;
}

void TAskDeactivateForm::OKButtonClick() {
    // The window stays open when the text is no usable number.
    if (!IntegerOf(DaysEdit->TextUTF8()))
        return;
    FResult = true;
    SetModalResult(mrOk);
}

void TAskDeactivateForm::CancelButtonClick() {
    FResult = false;
    SetModalResult(mrCancel);
}

bool TAskDeactivateForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter confirms whichever control has the focus, the Cancel button included.
        OKButtonClick();
        return true;
    case Qt::Key_Escape:
        CancelButtonClick();
        return true;
    default:
        return false;
    }
}

} // namespace qelm
