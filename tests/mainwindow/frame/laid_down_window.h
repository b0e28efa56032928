#pragma once
// The main window's controls laid down and built on a bare widget by the window's layout, in the
// window's order, with the master lists and activity pages on them but no window around them.

#include "mainwindow/frame/main_window_controls.h"
#include "mainwindow/frame/main_window_layout.h"
#include "mainwindow/lists/master_lists_page.h"
#include "startup/settings.h"
#include "tests/mainwindow/activity_pages/activity_page_parts.h"
#include "tests/support/config_sandbox.h"

#include <QWidget>
#include <memory>
#include <string>

namespace qelm::test {

// The lists are laid down and built here but never selected in.
class TIdleListsHost : public TMasterListsHost {
public:
    void ShowDriverDetails(const std::string&) override {}
    void ShowVehicleDetails(const std::string&) override {}
    void ShowBranchDetails(const std::string&) override {}
    void EditSelectedDriver() override {}
    void EditSelectedVehicle() override {}
    void EditSelectedBranch() override {}
    std::string ShownDriverKey() override { return {}; }
    std::string ShownVehicleKey() override { return {}; }
    void DriverDataChanged(const std::string&) override {}
    void VehicleDataChanged(const std::string&) override {}
    void DriverWithoutBranch(const std::string&, bool) override {}
    void VehicleWithoutBranch(const std::string&, bool) override {}
    int MainPage() override { return 0; }
    bool MainPageTakesInput() override { return true; }
    void ShowMainPage(int) override {}
    void UpdateNoDataPanel() override {}
};

// Every step the window takes, in its order, on a bare widget of the window's size.
class TLaidDownWindow : public TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        FForm.resize(1280, 800);
        FPages = FLayout.LayDown(FMasters, FDriverHost, FVehicleHost);
        FLayout.BuildActionImages();
        FLayout.BuildTitleBar();
        FMasters.Build();
        FLayout.BuildStatusBar();
        FLayout.BuildDetailPages();
        FLayout.BuildToolBarEntries();
        FLayout.BuildCompanyLists();
        FLayout.BuildMessagePage();
        FLayout.BuildPopupMenus();
        FLayout.BuildPanels();
    }
    void TearDown() override {
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    QWidget FForm;
    TMainWindowControls C;
    TIdleListsHost FListsHost;
    TIdleDriverHost FDriverHost;
    TIdleVehicleHost FVehicleHost;
    TMasterListsPage FMasters{&FForm, FListsHost};
    TMainWindowLayout FLayout{FForm, C};
    TActivityPages FPages;
};

} // namespace qelm::test
