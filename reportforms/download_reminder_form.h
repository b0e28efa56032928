#pragma once
// What the card and the vehicle download reminders share: the days limit from the settings, the
// start-up switch stored when the window closes, the note, and the print button that shows only
// while a printer is installed.
#include "reportforms/people_list_form.h"

namespace qelm {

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

private:
    TDownloadReminderSpec FSpec;
    int FDaysLimit = 0;
};

} // namespace qelm
