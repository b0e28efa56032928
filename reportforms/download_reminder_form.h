#pragma once
// What the card and the vehicle download reminders share: the days limit from the settings, the
// start-up switch stored when the window closes, the note, and the print button that shows only
// while a printer is installed.
#include "reportforms/people_list_form.h"
#include "reportforms/people_list_print.h"

#include <functional>
#include <string>

namespace qelm {

class TListViewTexts;
class TZeqAppSettings;

struct TDownloadReminderSpec {
    TPeopleListSpec List;
    int TZeqAppSettings::*DaysLimit;
    bool TZeqAppSettings::*ShowAtStart;
    std::string ShowAtStartValue;
    int InitialContactText = 0;
};

class TDownloadReminderForm : public TPeopleListForm {
public:
    // True when closed through CloseButtonClick; then the start-up switch is stored.
    bool Execute(QWidget* owner);
    void PrintButtonClick() { PrintList(); }
    int DaysLimit() const { return FDaysLimit; }

    // Whether a printer is installed; the print button shows only then.
    std::function<bool()> HasPrinter;

    TZeqCheckBox* DontShowCheckBox;
    TZeqLabel* NoteLabel;
    TZeqButton* PrintButton;

protected:
    explicit TDownloadReminderForm(TDownloadReminderSpec spec);
    void ApplyLanguage() override;
    void LayOutButtons() override;
    // The caption above the list and on the printout.
    virtual std::string CaptionText() const = 0;
    // Refills the list, in one update, with the active drivers that `add` takes.
    void FillFromActiveDrivers(const std::function<void(TDriverData&)>& add);
    // A row of the driver: surname, first names, branch, `identity` (its card or licence number) and
    // telephone; the caller adds the rest.
    TListViewTexts& AddDriverRow(TDriverData& driver, const std::string& identity);
    // The drivers of the rows, in list order.
    std::vector<const TDriverData*> ListedDrivers() const;
    // The printed driver list: number, name, telephone, the number column given, and the days of
    // column `daysColumn`; `number` gives the number's cell, "(not set)" is centred.
    TPrintedList DriverPrintedList(const std::string& title, int numberCaption,
                                   const std::function<std::string(const TDriverData&)>& number,
                                   int daysColumn, const std::string& daysSample) const;

private:
    TDownloadReminderSpec FSpec;
    int FDaysLimit = 0;
};

} // namespace qelm
