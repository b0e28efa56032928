/*
 * Builds the driver report menu and carries out its four commands. A command finds its driver's
 * key, fills a TReportData job from that driver's details and passes it to RunReportJob along with
 * a callback that reloads the shown driver. Run takes the key from the list of active drivers,
 * RunAttestation from the driver shown on the page. An empty key or an absent DriverDetailsList
 * ends either command without a message.
 */
#include "mainwindow/activity_pages/driver_report_menu.h"

#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/menu_entry_s.h"
#include "evaluation/driver_act_list.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/lists/master_lists_page.h"
#include "platform/rtl/date_time.h"
#include "reportforms/driver_report_menu.h"
#include "reportforms/report_form.h"
#include "reports/driver_report_jobs.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"

#include <exception>

namespace qelm {

TDriverReportMenu::TDriverReportMenu(const TMainWindowServices& window, TMasterListsPage& lists,
                                     const TDriverActivityControls& page, TDriverReportCalls calls)
    : FWindow(window), FLists(lists), FCalls(std::move(calls)) {
    // The callbacks are matched by position and capture this, so the object must outlive any use
    // of the menu.
    FMenu = CreateDriverReportMenu(FWindow.Boxes.Owner(),
                                   {[this] { Run(TDriverReportCommand::Week); },
                                    [this] { Run(TDriverReportCommand::Month); },
                                    [this] { PrintRecentInfringements(); }, [this] { RunAttestation(); }});
    // The cast is unchecked: all three entries must really be TMenuEntryS objects.
    for (TEntryS* entry : {static_cast<TEntryS*>(page.Report), page.ShiftsReport, page.RemTimesReport})
        BindDriverReportEntry(static_cast<TMenuEntryS&>(*entry), *FMenu);
}

void TDriverReportMenu::Run(TDriverReportCommand command) {
    const std::string key = FLists.Controls().ActiveDrivers->SelectedKey();
    if (key.empty() || !DriverDetailsList)
        return;
    TReportData job;
    std::string noDataText;
    // A false result means there is nothing to print, and noDataText then holds the message to
    // show.
    if (MakeDriverReportJob(command, key, DriverDetailsList->Get(key), int(Date()), job, noDataText))
        RunReportJob(FWindow.Boxes.Owner(), job, ShownDriver());
    else
        FWindow.Boxes.ShowInfo(noDataText);
}

void TDriverReportMenu::PrintRecentInfringements() {
    try {
        Run(TDriverReportCommand::RecentInfringements);
    } catch (const std::exception& error) {
        FWindow.Boxes.ShowError(LabelLiteral(error.what()));
    }
}

void TDriverReportMenu::RunAttestation() {
    if (NoBranch()) {
        if (!FWindow.Boxes.Confirm(LangText(2921) + "|" + LangText(2922)))
            return;
        // The call returns nothing, so the branches are counted again afterwards; with still none,
        // the command ends before the wizard.
        FCalls.EnsureBranchExists();
        if (NoBranch())
            return;
    }
    const std::string key = FWindow.Pages.ShownDriverKey();
    if (key.empty() || !DriverDetailsList)
        return;
    TDriverDetailsData& details = DriverDetailsList->Get(key);
    // Stays empty if the driver has no activity tree; the wizard is run all the same.
    TIntervalList intervals;
    if (details.ActivityTree)
        details.ActivityTree->SelectionToIntervals(intervals);
    TReportData job;
    MakeAttestationJob(key, DriversTable ? DriversTable->Find(key) : nullptr, std::move(intervals), job);
    if (RunAttestationWizard(FWindow.Boxes.Owner(), job))
        RunReportJob(FWindow.Boxes.Owner(), job, ShownDriver());
}

TShownDriver TDriverReportMenu::ShownDriver() {
    const std::string key = FWindow.Pages.ShownDriverKey();
    // Key and function are captured by value, so the callback still reloads the driver of this
    // report after another one has been shown.
    return {key, [reload = FCalls.ReloadDriverDetails, key] { reload(key); }};
}

void TDriverReportMenu::ApplyLanguage() {
    ApplyDriverReportMenuLanguage(*FMenu);
}

bool TDriverReportMenu::NoBranch() const {
    return FLists.Controls().Branches->GetItemCount() == 0;
}

} // namespace qelm
