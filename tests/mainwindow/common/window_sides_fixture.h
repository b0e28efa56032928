#pragma once
// The parts the controllers' window sides work on, built without the main window: the scripted
// window, a loop over recording tasks, the master lists on bare pages and a sending controller
// over a sending window of the same scripted window.

#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/options_opener.h"
#include "mainwindow/lists/master_lists_page.h"
#include "mainwindow/loop/main_loop.h"
#include "mainwindow/sending/sending_controller.h"
#include "mainwindow/sending/sending_window.h"
#include "tests/mainwindow/common/fake_main_window.h"
#include "tests/mainwindow/frame/laid_down_window.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/loop/recording_tasks.h"

#include <memory>
#include <string>

namespace qelm::test {

class TNotedOptions : public TOptionsOpener {
public:
    bool ShowOptions(int category) override {
        Shown.push_back(category);
        return Confirm;
    }
    std::vector<int> Shown;
    bool Confirm = true;
};

class TWindowSidesSandbox : public TMainFormSandbox {
protected:
    void SetUp() override {
        TMainFormSandbox::SetUp();
        FLoop = std::make_unique<TMainLoop>(
            FTasks, *Settings, FSends, [this] { return FTick; }, [] { return 46000.5; });
        FLists = new TMasterListsPage(&FPages, FListsHost);
        for (TMasterList list : {TMasterList::Drivers, TMasterList::Vehicles, TMasterList::Branches}) {
            auto* page = new QWidget(&FPages);
            page->resize(1000, 700);
            FLists->LayDownLeftPanel(page, list);
        }
        FLists->Build();
        FSendingWindow = std::make_unique<TSendingWindow>(FWindow.Services(), FOptions);
        FSending =
            std::make_unique<TSendingController>(*FSendingWindow, (FRoot.Path() / "temp").string() + "/");
        DriversTable = std::make_unique<TDriversTable>();
    }
    void TearDown() override {
        DriversTable.reset();
        FSending.reset();
        TMainFormSandbox::TearDown();
    }

    // The loop past its start-up tasks, with nothing recorded yet.
    void StartLoop() {
        FLoop->Reset(true, false, false, false);
        FLoop->FirstActivation("");
        for (int i = 0; i < 8; ++i)
            Tick();
        FLoop->StateForTests().LicenseCheckResultsCountdown = -1;
        FTasks.Calls.clear();
    }
    void Tick() {
        FTick += 100;
        FLoop->Tick();
    }
    // Ticks until the task shows; false when it never did.
    bool TaskRuns(const std::string& call) {
        for (int i = 0; i < 40; ++i) {
            Tick();
            if (FTasks.Count(call) > 0)
                return true;
        }
        return false;
    }

    // A driver of the archive with its row in the list, selected there.
    TDriverData& SelectedDriverRow(TKuvoListView& list, const std::string& key) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->SetActive(1);
        TDriverData& added = *DriversTable->Add(std::move(driver));
        list.AddItem()->Key = key;
        list.SetItemIndex(list.GetItemCount() - 1);
        return added;
    }

    TFakeMainWindow FWindow;
    std::uint32_t FTick = 1000000;
    TRecordingTasks FTasks;
    TSendQueue FSends;
    std::unique_ptr<TMainLoop> FLoop;
    QWidget FPages;
    TIdleListsHost FListsHost;
    TMasterListsPage* FLists = nullptr;
    TNotedOptions FOptions;
    std::unique_ptr<TSendingWindow> FSendingWindow;
    std::unique_ptr<TSendingController> FSending;
};

} // namespace qelm::test
