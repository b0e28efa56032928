/*
 * Lets the user choose whether the direct print happens always, never or after a question, and on
 * which printer. Fill turns two settings flags and a printer name into one radio button and one
 * combo entry, and WriteBack turns them back. Clicks only change what is enabled, so the settings
 * stay as they are until WriteBack runs.
 */
#include "dialogs/options_misc_page.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "platform/rtl/strings.h"
#include "reports/pdf_file_print.h"
#include "startup/languages.h"
#include "startup/settings.h"

namespace qelm {

TMiscPage::TMiscPage(TOptionenForm& form) : TOptionsPage(form) {
    SummaryGroup = NewGroup(12, 12, 670, 116);
    rbSofortDruckAlways = NewRadio(SummaryGroup, 12, 26, 640, 2272);
    rbSofortDruckNever = NewRadio(SummaryGroup, 12, 46, 640, 2273);
    rbSofortDruckAsk = NewRadio(SummaryGroup, 12, 66, 640, 2274);
    for (TZeqRadioButton* radio : {rbSofortDruckAlways, rbSofortDruckNever, rbSofortDruckAsk})
        radio->OnClicked = [this] { UpdateEnablings(); };
    PrinterLabel = NewCaption(SummaryGroup, 12, 91);
    PrinterComboBox = NewCombo(SummaryGroup, 80, 88, 574, 2301);
    NewHintBox(140, 332);
}

void TMiscPage::ApplyLanguage() {
    SummaryGroup->SetCaption(GroupCaption(2269));
    rbSofortDruckAlways->SetCaption(LangText(2270));
    rbSofortDruckNever->SetCaption(LangText(2271));
    rbSofortDruckAsk->SetCaption(LangText(1145));
    PrinterLabel->SetCaption(FieldCaption(1199));
    // Measured after the caption is set, so a longer translation pushes the box to the right while
    // its right edge stays put: with left at 70 the width is 670 - 16 - 70 = 584.
    const int left = PrinterLabel->x() + PrinterLabel->width() + 8;
    PrinterComboBox->setGeometry(left, 88, SummaryGroup->width() - 16 - left, 21);
    HintGroup->SetCaption(GroupCaption(1296));
}

void TMiscPage::Fill() {
    // AskDirectPrint wins when both flags are set; with neither set the choice is "never".
    const TZeqAppSettings& s = *Settings;
    (s.AskDirectPrint    ? rbSofortDruckAsk
     : s.AutoDirectPrint ? rbSofortDruckAlways
                         : rbSofortDruckNever)
        ->SetChecked(true);
    FillPrinters(s.DirectPrinter);
    UpdateEnablings();
}

void TMiscPage::FillPrinters(const std::string& name) {
    PrinterComboBox->clear();
    int selected = -1;
    for (const TPrinterInfo& printer : ProgramPrinters()) {
        // The first match wins, and count() read before AddItem is the index this printer is about
        // to get.
        if (selected < 0 && CompareText(printer.Name, name) == 0)
            selected = PrinterComboBox->count();
        PrinterComboBox->AddItem(printer.Name);
    }
    // With no default printer in the list either, selected stays -1 and WriteBack stores an empty
    // name.
    if (selected < 0 && PrinterComboBox->count() > 0) {
        const std::string current = DefaultPrinterName();
        for (int i = 0; i < PrinterComboBox->count(); ++i)
            if (PrinterComboBox->ItemText(i) == current)
                selected = i;
    }
    PrinterComboBox->SetItemIndex(selected);
}

void TMiscPage::UpdateEnablings() {
    PrinterComboBox->setEnabled(rbSofortDruckAlways->Checked());
}

void TMiscPage::WriteBack(TOptionsChanges&) {
    TZeqAppSettings& s = *Settings;
    s.AskDirectPrint = rbSofortDruckAsk->Checked();
    s.AutoDirectPrint = rbSofortDruckAlways->Checked();
    const int index = PrinterComboBox->ItemIndex();
    // Stored even while the box is disabled, so the printer survives a switch to "never" or "ask".
    s.DirectPrinter = index >= 0 ? PrinterComboBox->ItemText(index) : std::string();
}

} // namespace qelm
