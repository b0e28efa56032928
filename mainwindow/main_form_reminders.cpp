// The reminders of downloads due and the lists of due dates and anniversaries, opened after the
// first load and from the status bar's counts.
#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/jubel_driver_form.h"
#include "reportforms/termin_list_form.h"
#include "reportforms/warn_c_form.h"
#include "reportforms/warn_l_form.h"
#include "reportforms/warn_m_form.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

namespace qelm {

namespace {

// One window of the class at a time, its mail handed to the main window's composition.
template <class TListForm>
void RunListWindow(THobixMainForm_2934* main, const char* className,
                   const std::function<void(TListForm&)>& wire = {}) {
    RunDialogOnce<TListForm>(
        className, main, [] { return std::make_unique<TListForm>(); },
        [](TListForm& form) { form.CloseButtonClick(); },
        [main, &wire](TListForm& form) {
            form.OnSendMail = [main](const std::vector<std::string>& recipients, const std::string& subject,
                                     const std::vector<std::string>& bodyLines) {
                main->ComposeMail(recipients, subject, bodyLines);
            };
            if (wire)
                wire(form);
            form.Execute(main);
        });
}

template <class TListForm>
bool RunReminder(THobixMainForm_2934* main, const char* className, int due,
                 const std::function<void(TListForm&)>& wire = {}) {
    if (due <= 0)
        return false;
    if (!TOpenDialogs::Instance().IsOpen(className))
        RunListWindow<TListForm>(main, className, wire);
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

bool THobixMainForm_2934::RunLicenceCheckReminder() {
    const int due = DriversTable && Settings
                        ? DriversTable->CountLicenceChecksDue(Settings->DrvLicenseControlInterval)
                        : 0;
    return RunReminder<TWarnLForm>(this, "TWarnLForm", due, [this](TWarnLForm& form) {
        form.OnCreateDriverMessage = [this](const std::string& key, const std::string& name,
                                            const std::string& subject, const std::string& body) {
            SendDriverMessage(key, name, subject, body);
        };
    });
}

void THobixMainForm_2934::ShowLicenseCheckReminder() {
    RunLicenceCheckReminder();
}

void THobixMainForm_2934::ShowLicenseCheckReminderNow() {
    if (!RunLicenceCheckReminder())
        MsgBox.ShowInfo(LangText(2592), this);
}

void THobixMainForm_2934::ShowDueDateList() {
    RunListWindow<TTerminListForm>(this, "TTerminListForm");
}

void THobixMainForm_2934::ShowAnniversaryList() {
    RunListWindow<TJubelDriverForm>(this, "TJubelDriverForm");
}

} // namespace qelm
