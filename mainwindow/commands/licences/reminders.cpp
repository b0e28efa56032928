/*
 * Opens the reminder windows for overdue downloads and licence checks, and the due date and
 * anniversary lists. A reminder counts what is due and passes the number to RunReminder, which
 * opens a window through RunListWindow only for a count above zero. The methods ending in Now use
 * the returned bool to tell the user when there was nothing to show.
 */
#include "mainwindow/commands/licences/reminders.h"

#include "archive/drivers_table.h"
#include "archive/vehicles_table.h"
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

// A reminder or list window that needs nothing beyond its mail.
constexpr auto NoWiring = [](auto&) {};

} // namespace

// One window of the class at a time, its mail handed to the window's composition.
template <class TListForm, class TWire>
void TReminders::RunListWindow(const char* className, const TWire& wire) {
    QWidget* owner = FUi.Owner();
    // The wiring is captured by reference, so it is usable only until this call returns. Handlers
    // kept by the form capture the reminders object, which must outlive the form.
    RunDialogOnce<TListForm>(
        className, owner, [] { return std::make_unique<TListForm>(); },
        [](TListForm& form) { form.CloseButtonClick(); },
        [this, owner, &wire](TListForm& form) {
            form.OnSendMail = [this](const std::vector<std::string>& recipients, const std::string& subject,
                                     const std::vector<std::string>& bodyLines) {
                FUi.ComposeMail(recipients, subject, bodyLines);
            };
            // Handlers have to be attached before Execute, which runs the form.
            wire(form);
            form.Execute(owner);
        });
}

// True means that something is due, not that a window was opened: with 3 due and the window
// already open, nothing new starts and the result is still true.
template <class TListForm, class TWire>
bool TReminders::RunReminder(const char* className, int due, const TWire& wire) {
    if (due <= 0)
        return false;
    if (!TOpenDialogs::Instance().IsOpen(className))
        RunListWindow<TListForm>(className, wire);
    return true;
}

bool TReminders::ShowCardDownloadReminder() {
    // A missing table or missing settings count as nothing due, so the automatic reminder stays
    // silent.
    const int due = DriversTable && Settings ? DriversTable->CountDownloadsDue(Settings->CRemindAfter) : 0;
    return RunReminder<TWarnCForm>("TWarnCForm", due, NoWiring);
}

bool TReminders::ShowVehicleDownloadReminder() {
    const int due = VehiclesTable && Settings ? VehiclesTable->CountDownloadsDue(Settings->MRemindAfter) : 0;
    return RunReminder<TWarnMForm>("TWarnMForm", due, NoWiring);
}

void TReminders::ShowCardDownloadReminderNow() {
    // The box appears only for a count of zero; a reminder that is already open does not bring it
    // up.
    if (!ShowCardDownloadReminder())
        MsgBox.ShowInfo(LangText(1409), FUi.Owner());
}

void TReminders::ShowVehicleDownloadReminderNow() {
    if (!ShowVehicleDownloadReminder())
        MsgBox.ShowInfo(LangText(1410), FUi.Owner());
}

bool TReminders::RunLicenceCheckReminder() {
    const int due = DriversTable && Settings
                        ? DriversTable->CountLicenceChecksDue(Settings->DrvLicenseControlInterval)
                        : 0;
    // This window alone gets a second handler, because it can leave messages for drivers as well
    // as send mail.
    return RunReminder<TWarnLForm>("TWarnLForm", due, [this](TWarnLForm& form) {
        form.OnCreateDriverMessage = [this](const std::string& key, const std::string& name,
                                            const std::string& subject, const std::string& body) {
            FUi.SendDriverMessage(key, name, subject, body);
        };
    });
}

void TReminders::ShowLicenseCheckReminderNow() {
    if (!RunLicenceCheckReminder())
        MsgBox.ShowInfo(LangText(2592), FUi.Owner());
}

void TReminders::ShowDueDateList() {
    // The lists skip RunReminder, as they open whatever is due; a window already open is left to
    // RunDialogOnce.
    RunListWindow<TTerminListForm>("TTerminListForm", NoWiring);
}

void TReminders::ShowAnniversaryList() {
    RunListWindow<TJubelDriverForm>("TJubelDriverForm", NoWiring);
}

} // namespace qelm
