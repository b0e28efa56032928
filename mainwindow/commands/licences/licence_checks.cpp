/*
 * Keeps the drivers' licence checks in step with the terminal that shares the message folder, and
 * with tokens read at this program. Check files go out per driver; results come back as driver key
 * and time. Both a terminal result and a matching token tag end in RecordCheckDay, which saves the
 * driver, and then in RefreshLicenceCheckViews. DriversTable may be null and is tested before a
 * lookup, while Settings is used directly and has to exist before these methods are called.
 */
#include "mainwindow/commands/licences/licence_checks.h"

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/mime_message.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "mainwindow/commands/licences/licence_check_files.h"
#include "mainwindow/commands/messages/message_rows.h"
#include "mainwindow/lists/master_list_rows.h"
#include "mainwindow/notices/status_bar_counts.h"
#include "platform/rtl/date_time.h"
#include "startup/atomic_file.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/settings.h"
#include "startup/tone_player.h"
#include "ui/xelt_message.h"

#include <cmath>
#include <utility>

namespace qelm {

namespace {

// The whole part of the clock value is the day, its fraction the time: 45210.73 gives 45210.
int TodayNumber() {
    return int(std::floor(Now()));
}

// A day later than the last check is recorded; a day after today is refused by the record
// itself, which is saved all the same.
void RecordCheckDay(TDriverData& driver, int day) {
    // With a last check on 45210, the days 45209 and 45210 stop here and 45211 goes on. So
    // repeated or unordered result lines cost no extra save.
    if (day <= driver.LastLicenceCheck())
        return;
    driver.AddLicenceCheck(day);
    driver.Modified = true;
    driver.Save();
}

} // namespace

void TLicenceChecks::WriteDriverCheckFile(const std::string& driverId) {
    if (Settings->MessageFolder.empty())
        return;
    if (MakeDriverMessageFolder(Settings->MessageFolder, driverId).empty())
        return;
    if (const TDriverData* driver = DriversTable ? DriversTable->Find(driverId) : nullptr)
        WriteDriverCheckFileIn(Settings->MessageFolder, *driver);
}

void TLicenceChecks::WriteDriverCheckFiles(const std::string& driverId) {
    if (Settings->MessageFolder.empty() || !DriversTable)
        return;
    // A named driver gets its file with or without a token; the token test below applies to the
    // full walk only. A driver whose tag was just cleared therefore has its file written anew.
    if (!driverId.empty()) {
        WriteDriverCheckFile(driverId);
        return;
    }
    // The table has one enumeration handler, so it is borrowed for this walk.
    auto previous = std::exchange(DriversTable->OnEnumerate, [this](TDriverData& driver) {
        if (!driver.LicenceTokenId.empty())
            WriteDriverCheckFile(driver.Key);
    });
    DriversTable->ForEachActive();
    // Without this the next enumeration by another user of the table would write check files
    // instead of reaching its own handler.
    DriversTable->OnEnumerate = std::move(previous);
}

void TLicenceChecks::ReadLicenseCheckResults() {
    if (Settings->MessageFolder.empty())
        return;
    std::vector<TLicenseCheckResult> results;
    // Missing and Busy both end here, and a busy file waits for a later read. After Taken the file
    // is empty and the results exist only in this vector, so they must be applied now.
    if (TakeLicenseCheckResults(Settings->MessageFolder, results) != TResultFileTake::Taken)
        return;
    for (const TLicenseCheckResult& result : results)
        ApplyLicenseCheckResult(result.DriverId, result.CheckTime);
}

bool TLicenceChecks::ApplyLicenseCheckResult(const std::string& driverId, double checkTime) {
    // The limit is tested again because callers may pass a time that no line parser has seen. A
    // valid time on an already recorded day still gives true.
    TDriverData* driver =
        driverId.empty() || checkTime < 40000 || !DriversTable ? nullptr : DriversTable->Find(driverId);
    if (!driver)
        return false;
    RecordCheckDay(*driver, int(std::floor(checkTime)));
    RefreshLicenceCheckViews(*driver);
    return true;
}

bool TLicenceChecks::RecordTokenLicenseCheck(const std::string& driverId, const std::string& tokenTag) {
    TDriverData* driver =
        driverId.empty() || tokenTag.empty() || !DriversTable ? nullptr : DriversTable->Find(driverId);
    if (!driver)
        return false;
    const bool messages = Settings->ShowLicenseTokenMessages;
    // The token carries the driver's key, but the record names another tag, as after a
    // replacement. No check is recorded.
    if (driver->LicenceTokenId != tokenTag) {
        if (messages)
            MsgBox.ShowError(LangText(2976), FUi.Owner());
        else
            BeepSingle();
        return false;
    }
    // Recorded and shown before the box or tone, so the answer to the user follows a finished
    // check.
    RecordCheckDay(*driver, TodayNumber());
    RefreshLicenceCheckViews(*driver);
    if (messages)
        MsgBox.ShowInfo(LangText(2974) + "|<b><u8>" +
                            LabelLiteral(driver->FirstNames + " " + driver->Surname) + "||" + LangText(2975),
                        FUi.Owner());
    else
        BeepDouble();
    return true;
}

void TLicenceChecks::RefreshLicenceCheckViews(TDriverData& driver) {
    const int today = TodayNumber();
    // The loop goes on after a match, so a driver listed in more than one row is refreshed in
    // each.
    for (int i = 0; i < FViews.BranchDrivers->GetItemCount(); ++i)
        if (TListViewItem* row = FViews.BranchDrivers->GetItem(i); row->Key == driver.Key)
            FillDriverRow(*row, driver, FUi.BranchName(driver.CompanyId()), today);
    // Compared by address, not by key: the bar is refreshed only if it holds this same record.
    if (FViews.DriverBar->Driver() == &driver)
        FViews.DriverBar->SetDriver(&driver);
    if (FViews.StatusBar)
        UpdateStatusBarCounts(*FViews.StatusBar, *Settings);
}

bool TLicenceChecks::SendDriverMessage(const std::string& driverKey, const std::string& recipientName,
                                       const std::string& subject, const std::string& body) {
    // Tested first because MakeDriverMessageFolder creates missing parents and would otherwise
    // bring an absent message folder into being.
    if (!DirectoryExists(Settings->MessageFolder))
        return false;
    const std::string folder = MakeDriverMessageFolder(Settings->MessageFolder, driverKey);
    if (folder.empty())
        return false;
    WriteDriverCheckFile(driverKey);
    if (!DriversTable || !DriversTable->Find(driverKey))
        return false;
    // One clock reading serves both the message and its file, so the two cannot disagree.
    const double now = Now();
    const std::string mime = BuildDriverMessageMime(recipientName, driverKey, subject, now, body);
    if (!WriteDriverMessageFile(folder, now, mime))
        return false;
    FUi.DriverMessagesChanged(driverKey);
    return true;
}

void TLicenceChecks::FolderChanged() {
    // Does nothing without a message folder; the read is still asked for, and
    // ReadLicenseCheckResults then returns at once.
    WriteDriverCheckFiles("");
    FUi.ResultsWanted();
}

} // namespace qelm
