#pragma once
// What the activity pages' own tests build in place of the window: a host that records what the
// page asks, the view-option menus, toolbar entries and notebooks.
#include "chrome/tool_bar_s.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_hint.h"
#include "mainwindow/activity_page_host.h"
#include "mainwindow/driver_activity_page.h"
#include "mainwindow/vehicle_activity_page.h"
#include "mainwindow/view_menu_specs.h"

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <span>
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

    // The menu items of the specs in their menus, each in its field.
    template <class TMenu> TMenu Menu(std::span<const TViewMenuItemSpec<TMenu>> specs) {
        TMenu items;
        for (const TViewMenuItemSpec<TMenu>& spec : specs) {
            TXPExActionMenu*& menu = Menus[spec.Menu];
            if (!menu)
                menu = new TXPExActionMenu(FOwner);
            auto* item = new TMenuItem(menu);
            item->setObjectName(spec.Item);
            item->AutoCheck = spec.AutoCheck;
            item->RadioItem = spec.Group != 0;
            item->GroupIndex = spec.Group;
            item->Tag = spec.Tag;
            item->Checked = spec.Checked;
            menu->addAction(item);
            items.*spec.Slot = item;
        }
        return items;
    }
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
    std::map<std::string, TXPExActionMenu*> Menus;

private:
    std::vector<std::unique_ptr<TEntryS>> FEntries;
};

} // namespace qelm::test
