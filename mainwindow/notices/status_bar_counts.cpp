/*
 * Pulls fresh counts out of the archive's global tables and pushes them into the bar. The three
 * functions share no state and can run in any order, as each asks its tables anew. Their null
 * checks let them be called before the tables exist.
 */
#include "mainwindow/notices/status_bar_counts.h"

#include "archive/drivers_table.h"
#include "archive/jubel_table.h"
#include "archive/termin_table.h"
#include "archive/vehicles_table.h"
#include "chrome/xelt_status_bar.h"
#include "platform/rtl/date_time.h"
#include "startup/settings.h"

#include <vector>

namespace qelm {

namespace {

// The status bar counts the due dates and anniversaries of the coming days.
constexpr int CountDaysAhead = 30;

} // namespace

void UpdateStatusBarCounts(TXeltStatusBar& bar, const TZeqAppSettings& settings) {
    if (DriversTable) {
        bar.SetDriversCount(DriversTable->CountDownloadsDue(settings.CRemindAfter));
        bar.SetLicensesCount(DriversTable->CountLicenceChecksDue(settings.DrvLicenseControlInterval));
    }
    if (VehiclesTable)
        bar.SetVehiclesCount(VehiclesTable->CountDownloadsDue(settings.MRemindAfter));
}

void UpdateDueDatesCount(TXeltStatusBar& bar) {
    if (!TerminTable)
        return;
    // One reading of the date serves both ends of the range: from day 46000 it runs to 46030.
    const double today = Date();
    std::vector<TTerminEvent*> due;
    // Only the returned count is used; the vector of pointers goes with the function, which
    // deletes none of the events.
    bar.SetDatesCount(TerminTable->DueUntil(&due, today, today + CountDaysAhead));
}

void UpdateAnniversariesCount(TXeltStatusBar& bar) {
    if (!JubelTable)
        return;
    const double today = Date();
    std::vector<TJubelEvent*> anniversaries;
    bar.SetAnniesCount(JubelTable->ListBetween(&anniversaries, today, today + CountDaysAhead));
}

} // namespace qelm
