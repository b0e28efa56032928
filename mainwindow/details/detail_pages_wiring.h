#pragma once
// The details pages of the driver and vehicle lists over the main window's controls: the tool
// entries and menu items that follow the record on show, its caption bar, master data and
// activity page, and the driver's messages that follow it.

#include "mainwindow/common/main_window_services.h"
#include "mainwindow/details/detail_entries.h"
#include "mainwindow/details/detail_pages.h"

#include <functional>
#include <string>

namespace qelm {

class TMainServices;
struct TMainWindowControls;
struct TMasterListControls;

// The driver page's message tab as the details follow the record.
struct TDetailMessages {
    std::function<void()> Clear;
    std::function<void(const std::string& driverKey)> Load;
};

// The messages of the active driver on show, with its folder watched once the monitors run.
class TDetailMessagesWindow final : public TDetailEntriesUi {
public:
    TDetailMessagesWindow(TMainServices& services, TDetailMessages messages)
        : FServices(services), F(std::move(messages)) {}

    void ClearDriverMessages() override { F.Clear(); }
    void ShowDriverMessages(const std::string& driverKey) override;

private:
    TMainServices& FServices;
    TDetailMessages F;
};

class TDetailPagesWiring {
public:
    // What the pages show goes to the window's no-data panel.
    TDetailPagesWiring(const TMainWindowServices& window, const TMainWindowControls& controls,
                       const TMasterListControls& lists, TDriverActivityPage& driverPage,
                       TVehicleActivityPage& vehiclePage, TMainServices& services, TDetailMessages messages);
    TDetailPagesWiring(const TDetailPagesWiring&) = delete;
    TDetailPagesWiring& operator=(const TDetailPagesWiring&) = delete;

    TDetailPages& Pages() { return FPages; }

private:
    TDetailMessagesWindow FMessages;
    TDetailEntries FEntries;
    TDetailPages FPages;
};

} // namespace qelm
