#pragma once
// What the activity pages' own tests build in place of the window: a host that records what the
// page asks, toolbar entries and notebooks.
#include "chrome/tool_bar_s.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/activity_pages/activity_page_host.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm::test {

// The window side both pages share: prints are counted, the colour dialog and the tip do nothing.
template <class THost> class TRecordingPageHost : public THost {
public:
    std::string BranchName(const std::string&) const override { return "North"; }
    void PrintView(int level, bool canPrint, const TViewPages& pages) override {
        PrintedLevels.push_back(canPrint ? level : -1);
        Printed = bool(pages);
    }
    void PrintPages(const TViewPages& pages, std::uint8_t orientation) override {
        Orientations.push_back(orientation);
        Printed = bool(pages);
    }
    void ChooseListColor(int, TColorPalette&, TColor&) override {}
    void ShowSelectionTip() override {}

    // The level of each view print; -1 for one with nothing to print.
    std::vector<int> PrintedLevels;
    std::vector<std::uint8_t> Orientations;
    bool Printed = false;
};

// Hosts of pages that are only built and shown: no record is selected or shown, and the list of
// inactive records is on screen while InactiveShown says so.
class TIdleDriverHost : public TRecordingPageHost<TDriverActivityPageHost> {
public:
    bool EditDriverInterval(TIntervalChoice&) override { return false; }
    TDriverData* SelectedDriver() override { return nullptr; }
    TDriverData* ShownDriver() const override { return nullptr; }
    bool InactiveDriversShown() override { return InactiveShown && InactiveShown(); }
    void DriverViewsRefilled() override {}
    void RemainingTimesComputed() override {}
    void ShowDriverActivitiesTab() override {}

    std::function<bool()> InactiveShown;
};

class TIdleVehicleHost : public TRecordingPageHost<TVehicleActivityPageHost> {
public:
    bool EditVehicleInterval(TIntervalChoice&) override { return false; }
    TVehicleData* SelectedVehicle() override { return nullptr; }
    TVehicleData* ShownVehicle() override { return nullptr; }
    bool InactiveVehiclesShown() override { return InactiveShown && InactiveShown(); }
    void VehicleViewsRefilled() override {}
    void ShowVehicleActivitiesTab() override {}

    std::function<bool()> InactiveShown;
};

// The parts of a page's controls that are the same for both pages.
class TActivityPageParts {
public:
    explicit TActivityPageParts(QWidget* owner) : FOwner(owner), Hint(owner) {}

    template <class TEntry> TEntry* Entry(TToolBarS* bar) {
        FEntries.push_back(std::make_unique<TEntry>("x"));
        bar->AddEntry(FEntries.back().get());
        return static_cast<TEntry*>(FEntries.back().get());
    }
    TZeqNotebook* Notebook() {
        auto* notebook = new TZeqNotebook(FOwner);
        for (int i = 0; i < 3; ++i)
            notebook->addWidget(new QWidget(notebook));
        return notebook;
    }

private:
    QWidget* FOwner;

public:
    TActivityHint Hint;

private:
    std::vector<std::unique_ptr<TEntryS>> FEntries;
};

} // namespace qelm::test
