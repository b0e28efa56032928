#pragma once
// The toolbars, toolbar entries and pop-up menu items that the builder creates, with their texts
// by number: the language routine takes the captions from the same tables. Each row names the
// member that holds its object; the names in the rows are the objects' names, which the trace and
// the tests see.

#include "platform/ui/color.h"

#include <memory>
#include <string>

class QWidget;

namespace qelm {

class TEntryS;
class TMenuEntryS;
class TMenuItem;
class TToolBarS;
class TXPExActionMenu;

struct TMainToolBar {
    QWidget* Panel = nullptr;
    TToolBarS* Bar = nullptr;
};

// The toolbars with the panels they lie on; a panel is kept as it is laid down.
struct TMainToolBars {
    TMainToolBar DriverActive;
    TMainToolBar DriverInactive;
    TMainToolBar VehicleActive;
    TMainToolBar VehicleInactive;
    TMainToolBar Company;
    TMainToolBar RemTimes;
    TMainToolBar Shifts;
    TMainToolBar DrvOverview;
    TMainToolBar VehOverview;
    TMainToolBar CmpDrivers;
    TMainToolBar CmpVehicles;
    TMainToolBar Message;
};

// The window's toolbar entries, owned here.
struct TMainEntries {
    std::unique_ptr<TEntryS> DrvDeactivate;
    std::unique_ptr<TEntryS> DrvSignature;
    std::unique_ptr<TEntryS> DrvFindVehicles;
    std::unique_ptr<TEntryS> DrvArchived;
    std::unique_ptr<TEntryS> DrvActivate;
    std::unique_ptr<TEntryS> DrvDelete;
    std::unique_ptr<TEntryS> VehDeactivate;
    std::unique_ptr<TEntryS> VehSignature;
    std::unique_ptr<TEntryS> VehFindDrivers;
    std::unique_ptr<TEntryS> VehActivate;
    std::unique_ptr<TEntryS> VehDelete;
    std::unique_ptr<TEntryS> CmpAdd;
    std::unique_ptr<TEntryS> CmpEdit;
    std::unique_ptr<TEntryS> CmpDelete;
    std::unique_ptr<TEntryS> RemTimesPrint;
    std::unique_ptr<TEntryS> RemTimesReport;
    std::unique_ptr<TEntryS> RemTimesView;
    std::unique_ptr<TEntryS> ShiftsExpand;
    std::unique_ptr<TEntryS> ShiftsCollapse;
    std::unique_ptr<TEntryS> ShiftsZoomIn;
    std::unique_ptr<TEntryS> ShiftsZoomOut;
    std::unique_ptr<TEntryS> ShiftsPrint;
    std::unique_ptr<TEntryS> ShiftsReport;
    std::unique_ptr<TEntryS> ShiftsView;
    std::unique_ptr<TEntryS> DrvOvExpand;
    std::unique_ptr<TEntryS> DrvOvCollapse;
    std::unique_ptr<TEntryS> DrvOvEdit;
    std::unique_ptr<TEntryS> DrvOvPrint;
    std::unique_ptr<TEntryS> DrvOvToken;
    std::unique_ptr<TEntryS> VehOvExpand;
    std::unique_ptr<TEntryS> VehOvCollapse;
    std::unique_ptr<TEntryS> VehOvEdit;
    std::unique_ptr<TEntryS> VehOvPrint;
    std::unique_ptr<TEntryS> CmpDrvAdd;
    std::unique_ptr<TEntryS> CmpDrvEdit;
    std::unique_ptr<TEntryS> CmpDrvDelete;
    std::unique_ptr<TEntryS> CmpDrvPrint;
    std::unique_ptr<TEntryS> CmpDrvExport;
    std::unique_ptr<TEntryS> CmpDrvActivities;
    std::unique_ptr<TEntryS> CmpDrvToken;
    std::unique_ptr<TEntryS> CmpDrvAttests;
    std::unique_ptr<TEntryS> CmpVehAdd;
    std::unique_ptr<TEntryS> CmpVehEdit;
    std::unique_ptr<TEntryS> CmpVehDelete;
    std::unique_ptr<TEntryS> CmpVehPrint;
    std::unique_ptr<TEntryS> CmpVehExport;
    std::unique_ptr<TEntryS> CmpVehActivities;
    std::unique_ptr<TEntryS> MsgCreate;
    std::unique_ptr<TEntryS> MsgEdit;
    std::unique_ptr<TEntryS> MsgDelete;
    TMainEntries();
    ~TMainEntries();
};

struct TMainMenus {
    TXPExActionMenu* DrvDisable = nullptr;
    TXPExActionMenu* VehDisable = nullptr;
    TXPExActionMenu* DrvSignature = nullptr;
    TXPExActionMenu* VehSignature = nullptr;
    TXPExActionMenu* CmpAddDrv = nullptr;
    TXPExActionMenu* CmpPrintDrv = nullptr;
    TXPExActionMenu* CmpAddVeh = nullptr;
    TXPExActionMenu* CmpPrintVeh = nullptr;
};

struct TMainMenuItems {
    TMenuItem* DrvDisableSelected = nullptr;
    TMenuItem* DrvDisableAllImplicite = nullptr;
    TMenuItem* DrvDisableInterval = nullptr;
    TMenuItem* VehDisableSelected = nullptr;
    TMenuItem* VehDisableAllImplicite = nullptr;
    TMenuItem* DrvCheckSignatureSelected = nullptr;
    TMenuItem* DrvCheckSignatureAll = nullptr;
    TMenuItem* DrvCheckSignatureAnyFile = nullptr;
    TMenuItem* VehCheckSignatureSelected = nullptr;
    TMenuItem* VehCheckSignatureAll = nullptr;
    TMenuItem* VehCheckSignatureAnyFile = nullptr;
    TMenuItem* CmpAddExistingDriver = nullptr;
    TMenuItem* CmpAddNewDriver = nullptr;
    TMenuItem* CmpPrintDrvList = nullptr;
    TMenuItem* CmpPrintDrvBirthday = nullptr;
    TMenuItem* CmpPrintDrvStamm = nullptr;
    TMenuItem* CmpPrintDrvLicense = nullptr;
    TMenuItem* CmpAddExistingVehicle = nullptr;
    TMenuItem* CmpAddNewVehicle = nullptr;
    TMenuItem* CmpPrintVehList = nullptr;
    TMenuItem* CmpPrintVehStammAll = nullptr;
    TMenuItem* CmpPrintVehStammSelected = nullptr;
};

struct TMainToolBarSpec {
    TMainToolBar TMainToolBars::*Slot;
    const char* Field;
};

// Kind 'E' a command entry, 'M' a menu entry; a short caption 0 keeps none. Each concern of the
// window binds the clicks of its own entries.
struct TMainEntrySpec {
    TMainToolBar TMainToolBars::*ToolBar;
    const char* Field;
    std::unique_ptr<TEntryS> TMainEntries::*Slot;
    char Kind;
    int Image;
    int HotImage;
    bool Right;
    int Caption;
    int Short;
    bool Enabled;
    // The caption's accelerator marks are removed.
    bool StripAccelerators = false;
};

struct TMainMenuSpec {
    TXPExActionMenu* TMainMenus::*MenuSlot;
    const char* Menu;
    TMenuItem* TMainMenuItems::*Slot;
    const char* Item;
    int Caption;
    // When set, its text follows the caption in brackets.
    int Detail = 0;
};

extern const TMainToolBarSpec MainToolBars[12];
extern const TMainEntrySpec MainEntries[50];
extern const TMainMenuSpec MainMenus[22];

// The item's caption in the current language.
std::string MenuCaption(const TMainMenuSpec& spec);
// An entry of kind 'M', which the builder makes as a menu entry.
TMenuEntryS* MenuEntry(const std::unique_ptr<TEntryS>& entry);

void FillBackground(QWidget* widget, TColor color);

} // namespace qelm
