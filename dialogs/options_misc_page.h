#pragma once
// The options dialog's miscellaneous page: printing the summary of a card right after reading it,
// and on which printer.
#include "dialogs/options_page.h"

namespace qelm {

class TMiscPage : public TOptionsPage {
public:
    explicit TMiscPage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;
    // One entry per installed printer; `name` selected ignoring case, else the default printer.
    void FillPrinters(const std::string& name);
    void UpdateEnablings();

    TZeqGroupBox* SummaryGroup;
    TZeqRadioButton* rbSofortDruckAlways;
    TZeqRadioButton* rbSofortDruckNever;
    TZeqRadioButton* rbSofortDruckAsk;
    TZeqLabel* PrinterLabel;
    TZeqComboBox* PrinterComboBox;
};

} // namespace qelm
