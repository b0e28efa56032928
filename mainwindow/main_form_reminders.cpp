// The reminders of downloads due and the lists of due dates and anniversaries, opened after the
// first load and from the status bar's counts.
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/jubel_driver_form.h"
#include "reportforms/termin_list_form.h"
#include "reportforms/warn_c_form.h"
#include "reportforms/warn_m_form.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

namespace qelm {

namespace {

// One window of the class at a time, its mail handed to the main window's composition.
template <class TListForm> void RunListWindow(THobixMainForm_2934* main, const char* className) {
    RunDialogOnce<TListForm>(
        className, main, [] { return std::make_unique<TListForm>(); },
        [](TListForm& form) { form.CloseButtonClick(); },
        [main](TListForm& form) {
            form.OnSendMail = [main](const std::vector<std::string>& recipients, const std::string& subject,
                                     const std::vector<std::string>& bodyLines) {
                main->ComposeMail(recipients, subject, bodyLines);
            };
            form.Execute(main);
        });
}

template <class TListForm> bool RunReminder(THobixMainForm_2934* main, const char* className, int due) {
    if (due <= 0)
        return false;
    if (!TOpenDialogs::Instance().IsOpen(className))
        RunListWindow<TListForm>(main, className);
    return true;
}

} // namespace

bool THobixMainForm_2934::ShowCardDownloadReminder() {
    const int due = DriversTable && Settings ? DriversTable->CountDownloadsDue(Settings->CRemindAfter) : 0;
    return RunReminder<TWarnCForm>(this, "TWarnCForm", due);
}

bool THobixMainForm_2934::ShowVehicleDownloadReminder() {
    const int due = VehiclesTable && Settings ? VehiclesTable->CountDownloadsDue(Settings->MRemindAfter) : 0;
    return RunReminder<TWarnMForm>(this, "TWarnMForm", due);
}

void THobixMainForm_2934::ShowCardDownloadReminderNow() {
    if (!ShowCardDownloadReminder())
        MsgBox.ShowInfo(LangText(1409), this);
}

void THobixMainForm_2934::ShowVehicleDownloadReminderNow() {
    if (!ShowVehicleDownloadReminder())
        MsgBox.ShowInfo(LangText(1410), this);
}

void THobixMainForm_2934::ShowDueDateList() {
    RunListWindow<TTerminListForm>(this, "TTerminListForm");
}

void THobixMainForm_2934::ShowAnniversaryList() {
    RunListWindow<TJubelDriverForm>(this, "TJubelDriverForm");
}

} // namespace qelm
