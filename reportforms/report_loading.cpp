/*
 * Walks the chosen drivers or vehicles of a job, asks a count source about each for the job's
 * dates and folds the answers into one result code. Both loops have the same shape: give up when
 * the cache or the selection is missing, install a progress hook, then for each record announce
 * it, count, look for cancelling and report 100 percent. The driver loop also sums a page estimate
 * that depends on the report kind. TCacheCountSource answers from the global details lists, whose
 * pointers can be null, so HasDrivers or HasVehicles has to be asked before counting.
 */
#include "reportforms/report_loading.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "evaluation/driver_details_list.h"
#include "evaluation/vehicle_details.h"
#include "reports/report_data.h"

namespace qelm {

namespace {

// Sets the hook for the loop and removes it on every way out.
class TProgressGuard {
public:
    // The hook holds the observer by reference, so the observer must outlive the guard. The setter
    // is kept because the destructor needs it again.
    TProgressGuard(std::function<void(std::function<void(int)>)> set, const TLoadObserver& observer)
        : FSet(std::move(set)) {
        FSet([&observer](int percent) {
            if (observer.OnRecordProgress)
                observer.OnRecordProgress(percent);
        });
    }
    // The null pointer arrives as an empty function, which the setters take as the order to remove
    // the hook.
    ~TProgressGuard() { FSet(nullptr); }
    // A copy would remove the hook when it dies, while the first guard still needs it.
    TProgressGuard(const TProgressGuard&) = delete;
    TProgressGuard& operator=(const TProgressGuard&) = delete;

private:
    std::function<void(std::function<void(int)>)> FSet;
};

// Each callback of the observer is optional; without this one the loading cannot be cancelled.
bool Cancelled(const TLoadObserver& observer) {
    return observer.Cancelled && observer.Cancelled();
}

void Start(const TLoadObserver& observer, int index, int count, const std::string& name) {
    if (observer.OnRecordStart)
        observer.OnRecordStart(index, count, name);
}

void Done(const TLoadObserver& observer) {
    if (observer.OnRecordProgress)
        observer.OnRecordProgress(100);
}

// An entry without a data object is still counted by its key and only shows an empty name.
std::string DriverName(const TDriverData* driver) {
    return driver ? driver->FirstNames + " " + driver->Surname : std::string();
}

// Whether the driver counts as with data; adds its pages.
bool CountDriver(const TReportData& job, TReportCountSource& source, const std::string& key, int& pages) {
    int days = 0, activeDays = 0, extraPages = 0, weeks = 0, months = 0;
    source.CountInPeriod(key, job.FromDate, job.ToDate, days, activeDays, extraPages, weeks, months);
    // Without days in the period the driver adds no pages, whatever the kind.
    if (days <= 0)
        return false;
    const std::string& kind = job.ReportKey;
    // With 28 days, 20 of them active, and 3 extra pages, the estimate grows by 31 when empty days
    // are printed and by 23 when they are skipped.
    if (kind == "DrvActDay") {
        const bool skipEmptyDays = !job.PrintEmptyDays;
        pages += (skipEmptyDays ? activeDays : days) + extraPages;
        return !skipEmptyDays || activeDays > 0;
    }
    // One page for each week or month. Kinds not named in this function add nothing, so their
    // estimate stays 0.
    if (kind == "DrvSumWek")
        pages += weeks;
    else if (kind == "DrvSumMon" || kind == "DrvShifts")
        pages += months;
    else if (kind == "DrvInf" && job.SkipNoInfringements)
        return source.CountEvents(key, job.FromDate, job.ToDate, job.ListCardEvents, job.ListEC561,
                                  job.ListWorkingTimeAct, job.ListDir2002_15) > 0;
    return true;
}

// The full case is tested first, so the callers must rule out a count of 0, which would otherwise
// pass as complete. For drivers, 5 of 5 gives 0, 2 of 5 gives 3 and 0 of 5 gives -1.
int Outcome(int withData, int count, int partly) {
    if (withData == count)
        return 0;
    return withData == 0 ? -1 : partly;
}

} // namespace

int LoadDriversData(const TReportData& job, TReportCountSource& source, const TLoadObserver& observer,
                    int& pages) {
    // Reset before the early return, so the caller does not keep an older estimate when nothing
    // can be loaded.
    pages = 0;
    const int count = job.Drivers.Count();
    if (!source.HasDrivers() || count == 0)
        return -1;
    // Created after the checks, when the source is known to have a driver list to hang the hook
    // on.
    TProgressGuard guard(
        [&source](std::function<void(int)> hook) { source.SetDriverProgress(std::move(hook)); }, observer);
    int withData = 0;
    for (int i = 0; i < count; ++i) {
        Start(observer, i, count, DriverName(job.Drivers.Objects(i)));
        const bool hasData = CountDriver(job, source, job.Drivers[i], pages);
        // Looked at after the count, so a record that has begun is finished first. A cancelled run
        // leaves a partial sum in pages, which must not be used as an estimate.
        if (Cancelled(observer))
            return -1;
        withData += hasData ? 1 : 0;
        Done(observer);
    }
    return Outcome(withData, count, 3);
}

int LoadVehiclesData(const TReportData& job, TReportCountSource& source, const TLoadObserver& observer) {
    const int count = job.Vehicles.Count();
    if (!source.HasVehicles() || count == 0)
        return -1;
    TProgressGuard guard(
        [&source](std::function<void(int)> hook) { source.SetVehicleProgress(std::move(hook)); }, observer);
    int withData = 0;
    for (int i = 0; i < count; ++i) {
        const TVehicleData* vehicle = job.Vehicles.Objects(i);
        Start(observer, i, count, vehicle ? vehicle->DisplayName() : std::string());
        const int days = source.CountDays(job.Vehicles[i], job.FromDate, job.ToDate);
        if (Cancelled(observer))
            return -1;
        withData += days > 0 ? 1 : 0;
        Done(observer);
    }
    // Partial data is 1 here but 3 for drivers, so the two results cannot be read by the same
    // table.
    return Outcome(withData, count, 1);
}

bool TCacheCountSource::HasDrivers() const {
    return DriverDetailsList != nullptr;
}

bool TCacheCountSource::HasVehicles() const {
    return VehicleDetailsList != nullptr;
}

void TCacheCountSource::CountInPeriod(const std::string& driverKey, int fromDay, int toDay, int& days,
                                      int& activeDays, int& extraPages, int& weeks, int& months) {
    // The pointer is used unchecked here and in the other counting calls; the loaders keep to this
    // by asking HasDrivers first.
    DriverDetailsList->CountInPeriod(driverKey, fromDay, toDay, days, activeDays, extraPages, weeks, months);
}

int TCacheCountSource::CountEvents(const std::string& driverKey, int fromDay, int toDay, bool cardEvents,
                                   bool ec561, bool workingTimeAct, bool dir2002_15) {
    return DriverDetailsList->CountEvents(driverKey, fromDay, toDay, cardEvents, ec561, workingTimeAct,
                                          dir2002_15);
}

int TCacheCountSource::CountDays(const std::string& vehicleKey, int fromDay, int toDay) {
    // The list reports through the last argument, so the count starts from a defined value.
    int count = 0;
    VehicleDetailsList->CountDays(vehicleKey, fromDay, toDay, count);
    return count;
}

bool TCacheCountSource::HasDataInDays(const std::string& driverKey, int fromDay, int toDay) {
    return DriverDetailsList->HasDataInDays(driverKey, fromDay, toDay);
}

bool TCacheCountSource::HasDataInPeriod(const std::string& driverKey, double from, double to) {
    return DriverDetailsList->HasDataInPeriod(driverKey, from, to);
}

void TCacheCountSource::SetDriverProgress(std::function<void(int percent)> hook) {
    if (!DriverDetailsList)
        return;
    // An empty hook must not be wrapped: the list would then see a handler that is set, and
    // calling the empty function inside it would throw. The wrapper also drops the list's string
    // argument, which the loading page does not need.
    if (hook)
        DriverDetailsList->OnReportProgress = [hook](const std::string&, int percent) { hook(percent); };
    else
        DriverDetailsList->OnReportProgress = nullptr;
}

void TCacheCountSource::SetVehicleProgress(std::function<void(int percent)> hook) {
    if (!VehicleDetailsList)
        return;
    // Empty and set hooks are kept apart for the same reason as with the drivers.
    if (hook)
        VehicleDetailsList->OnReportProgress = [hook](const std::string&, int percent) { hook(percent); };
    else
        VehicleDetailsList->OnReportProgress = nullptr;
}

} // namespace qelm
