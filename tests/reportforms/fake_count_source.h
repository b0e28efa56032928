/*
 * Answers the report count queries from numbers a test sets per record key, ignoring the period
 * and the flags. Period and day counts first pass through one private step that logs the key,
 * reports progress, calls the test's callback and may throw; event counts and the recorded-data
 * queries skip it. A test fills the public members first and reads the log afterwards.
 */
#pragma once
// Counts of a report's loading given per record, so a test shows which driver has what.
#include "reportforms/report_loading.h"
#include <map>
#include <set>
#include <stdexcept>

namespace qelm::test {

struct TFakeCounts {
    int Days = 0;
    int ActiveDays = 0;
    int ExtraPages = 0;
    int Weeks = 0;
    int Months = 0;
    int Events = 0;
};

class TFakeCountSource : public TReportCountSource {
public:
    bool HasDrivers() const override { return true; }
    bool HasVehicles() const override { return true; }
    void CountInPeriod(const std::string& key, int, int, int& days, int& activeDays, int& extraPages,
                       int& weeks, int& months) override {
        // Comes before the counts are read, so a change OnVisit makes to Counts still reaches this
        // answer, and a throw leaves the output arguments untouched.
        Visit(key);
        // An unknown key gets an all-zero entry here, so Counts can grow just by being asked.
        const TFakeCounts c = Counts[key];
        days = c.Days, activeDays = c.ActiveDays, extraPages = c.ExtraPages, weeks = c.Weeks,
        months = c.Months;
    }
    int CountEvents(const std::string& key, int, int, bool, bool, bool, bool) override {
        return Counts[key].Events;
    }
    int CountDays(const std::string& key, int, int) override {
        Visit(key);
        return Counts[key].Days;
    }
    bool HasDataInDays(const std::string& key, int, int) override { return Recorded.contains(key); }
    bool HasDataInPeriod(const std::string& key, double, double) override { return Recorded.contains(key); }
    void SetDriverProgress(std::function<void(int)> hook) override { DriverHook = std::move(hook); }
    void SetVehicleProgress(std::function<void(int)> hook) override { VehicleHook = std::move(hook); }

    std::map<std::string, TFakeCounts> Counts;
    // Drivers with recorded activities in any period.
    std::set<std::string> Recorded;
    std::vector<std::string> Visited;
    std::function<void(const std::string& key)> OnVisit;
    std::string Throws;
    std::function<void(int)> DriverHook, VehicleHook;

private:
    // Logs the key before anything can throw, so Visited also holds the one that failed.
    void Visit(const std::string& key) {
        Visited.push_back(key);
        if (DriverHook)
            DriverHook(50);
        if (OnVisit)
            OnVisit(key);
        if (key == Throws)
            throw std::runtime_error("unreadable");
    }
};

} // namespace qelm::test
