#pragma once
// Loading the chosen drivers or vehicles of a job for its period before the preview: which have
// data, and how many pages the driver reports will roughly take.
#include <functional>
#include <string>

namespace qelm {

class TReportData;

// What the loading asks of the caches; the progress hook is the wizard's only for the loop.
class TReportCountSource {
public:
    virtual ~TReportCountSource() = default;
    virtual bool HasDrivers() const = 0;
    virtual bool HasVehicles() const = 0;
    virtual void CountInPeriod(const std::string& driverKey, int fromDay, int toDay, int& days,
                               int& activeDays, int& extraPages, int& weeks, int& months) = 0;
    virtual int CountEvents(const std::string& driverKey, int fromDay, int toDay, bool cardEvents, bool ec561,
                            bool workingTimeAct, bool dir2002_15) = 0;
    virtual int CountDays(const std::string& vehicleKey, int fromDay, int toDay) = 0;
    // Recorded activities of the driver on the days, or in the period between the moments.
    virtual bool HasDataInDays(const std::string& driverKey, int fromDay, int toDay) = 0;
    virtual bool HasDataInPeriod(const std::string& driverKey, double from, double to) = 0;
    // An empty hook removes the wizard's.
    virtual void SetDriverProgress(std::function<void(int percent)> hook) = 0;
    virtual void SetVehicleProgress(std::function<void(int percent)> hook) = 0;
};

// The program's driver and vehicle caches.
class TCacheCountSource : public TReportCountSource {
public:
    bool HasDrivers() const override;
    bool HasVehicles() const override;
    void CountInPeriod(const std::string& driverKey, int fromDay, int toDay, int& days, int& activeDays,
                       int& extraPages, int& weeks, int& months) override;
    int CountEvents(const std::string& driverKey, int fromDay, int toDay, bool cardEvents, bool ec561,
                    bool workingTimeAct, bool dir2002_15) override;
    int CountDays(const std::string& vehicleKey, int fromDay, int toDay) override;
    bool HasDataInDays(const std::string& driverKey, int fromDay, int toDay) override;
    bool HasDataInPeriod(const std::string& driverKey, double from, double to) override;
    void SetDriverProgress(std::function<void(int percent)> hook) override;
    void SetVehicleProgress(std::function<void(int percent)> hook) override;
};

// What the loading page shows while the loop runs, and whether to stop.
struct TLoadObserver {
    std::function<void(int index, int count, const std::string& name)> OnRecordStart;
    std::function<void(int percent)> OnRecordProgress;
    std::function<bool()> Cancelled;
};

// 0 all drivers have data, 3 some, -1 none or cancelled; pages gets the estimate.
// Days without known activity count as no data for "DrvActDay" unless the job prints empty days;
// drivers without infringements of the chosen kinds for "DrvInf" unless the job keeps them.
int LoadDriversData(const TReportData& job, TReportCountSource& source, const TLoadObserver& observer,
                    int& pages);
// 0 all vehicles have data, 1 some, -1 none or cancelled.
int LoadVehiclesData(const TReportData& job, TReportCountSource& source, const TLoadObserver& observer);

} // namespace qelm
