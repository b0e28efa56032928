#pragma once
// The main window's pages as the controllers' window sides move between them: the page on
// screen, the records shown, and the lists and counts that follow a change.

#include <string>

namespace qelm {

class TWindowPages {
public:
    virtual ~TWindowPages() = default;
    // 0 drivers, 1 vehicles, 2 branches, 3 calendar.
    virtual int MainPage() = 0;
    virtual std::string ShownDriverKey() = 0;
    virtual std::string ShownVehicleKey() = 0;
    // The record's details, from the cache where it holds them.
    virtual void ShowDriverDetails(const std::string& key) = 0;
    virtual void ShowVehicleDetails(const std::string& key) = 0;
    // The branch's details and lists, "x" for none.
    virtual void ShowBranchDetails(const std::string& id) = 0;
    // The record's page with its row selected.
    virtual void GoToDriver(const std::string& key) = 0;
    virtual void GoToVehicle(const std::string& key) = 0;
    virtual void RefreshListPages() = 0;
    virtual void UpdateStatusBarCounts() = 0;
};

} // namespace qelm
