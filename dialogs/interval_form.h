#pragma once
// The period dialog of the driver and vehicle pages: all data, the last N months, a from-month with
// an optional to-month, one year or one single month. Months step between January 2005 and
// today's month; the record changes only on OK.
#include "chrome/dialog_form.h"
#include "dialogs/interval_choice.h"
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace qelm {

class TJaqoEdit;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqGroupBox;
class TZeqLabel;
class TZeqRadioButton;
class TZeqSimpleTitlePanel;

// A month as the dialog steps it.
struct TYearMonth {
    int Year = 2005;
    int Month = 1;

    auto operator<=>(const TYearMonth&) const = default;
};

class TIntervalForm : public TDialogForm {
public:
    TIntervalForm();

    // True after OK, with the choice rewritten as a whole; today bounds every month.
    bool Execute(QWidget* owner, TIntervalChoice& choice, double today);

    void OKKnopfClick();
    void AbbruchKnopfClick();
    // Every option button and the to-month box: which controls show.
    void rbAllDataClick();
    void MonthsEditChange();
    void MonthsEditExit();
    void MinusMonthButtonClick();
    void PlusMonthButtonClick();
    void MinusYearButtonClick();
    void PlusYearButtonClick();
    void MinusYear2ButtonClick();
    void PlusYear2ButtonClick();
    void MinusMonthFromButtonClick();
    void PlusMonthFromButtonClick();
    void MinusYearFromButtonClick();
    void PlusYearFromButtonClick();
    void MinusMonthToButtonClick();
    void PlusMonthToButtonClick();
    void MinusYearToButtonClick();
    void PlusYearToButtonClick();

    TYearMonth SingleMonth() const { return FSingle; }
    TYearMonth FromMonth() const { return FFrom; }
    TYearMonth ToMonth() const { return FTo; }
    int ShownYear() const { return FShownYear; }

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqGroupBox* ZeitraumGroupBox;
    TZeqLabel* CaptionLabel;
    TZeqRadioButton* rbAllData;
    TZeqRadioButton* rbMonths;
    TZeqRadioButton* rbMonthYear;
    TZeqRadioButton* rbYear;
    TZeqRadioButton* rbFromDate;
    TJaqoEdit* MonthsEdit;
    TZeqCheckBox* cbToDate;
    TZeqLabel* MonthYearLabel;
    TZeqLabel* YearLabel;
    TZeqLabel* MonthYearFromLabel;
    TZeqLabel* MonthYearToLabel;
    TZeqButton* MinusMonthButton;
    TZeqButton* PlusMonthButton;
    TZeqButton* MinusYearButton;
    TZeqButton* PlusYearButton;
    TZeqButton* MinusYear2Button;
    TZeqButton* PlusYear2Button;
    TZeqButton* MinusMonthFromButton;
    TZeqButton* PlusMonthFromButton;
    TZeqButton* MinusYearFromButton;
    TZeqButton* PlusYearFromButton;
    TZeqButton* MinusMonthToButton;
    TZeqButton* PlusMonthToButton;
    TZeqButton* MinusYearToButton;
    TZeqButton* PlusYearToButton;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton* OKKnopf;
    TZeqButton* AbbruchKnopf;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TStepRow {
        TZeqLabel* Label;
        TZeqButton *MinusYear, *MinusMonth, *PlusMonth, *PlusYear;
    };
    // "<<", "<", the month label, ">" and ">>" with their handlers in that order.
    TStepRow NewStepRow(int top, std::array<std::function<void()>, 4> clicks);
    void ApplyLanguage();
    void LoadChoice(const TIntervalChoice& choice, double today);
    std::vector<QWidget*> DependentControls() const;
    void StoreChoice(TIntervalChoice& choice) const;
    void ShowSingleMonth();
    void ShowYear();
    void ShowFromMonth();
    void ShowToMonth();
    std::string MonthText(TYearMonth month) const;
    void SetSlotCaption(TZeqLabel* label, const std::string& text);

    bool FAccepted = false;
    TYearMonth FSingle, FFrom, FTo;
    // Today's month: no month steps past it.
    TYearMonth FLast;
    int FShownYear = 2005;
};

// The dialog over the choice, once at a time (Cancel when close-all runs); true after OK.
bool ExecuteIntervalForm(QWidget* owner, TIntervalChoice& choice, double today);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteIntervalForm)> ExecuteIntervalFormRunner;

} // namespace qelm
