#pragma once
// The view-option pop-up menus of the activity pages, item by item in menu order. Their check
// marks are the one store of the view options; the option lists beside the views show the same
// items. An item's caption is the text of its number in the current language, followed by its
// Caption; an item without a number (0) keeps Caption alone.

#include <span>
#include <string>

namespace qelm {

class TMenuItem;

// The vehicle page's items, each field named as its item.
struct TVehicleViewMenu {
    TMenuItem* MenuVUseOldestTop = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* MenuVUsePaintDrivers = nullptr;
    TMenuItem* MenuVUsePaintCoDrivers = nullptr;
    TMenuItem* N14 = nullptr;
    TMenuItem* MenuVUseActivities = nullptr;
    TMenuItem* MenuVUseDrivers = nullptr;
    TMenuItem* MenuVUseCoDrivers = nullptr;
    TMenuItem* N12 = nullptr;
    TMenuItem* MenuVUseDriveTime = nullptr;
    TMenuItem* MenuVUseBreakTime = nullptr;
    TMenuItem* MenuVUseWorkTime = nullptr;
    TMenuItem* MenuVUseAvailTime = nullptr;
    TMenuItem* MenuVUseUnknownTime = nullptr;
    TMenuItem* MenuVUseSymbols = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* MenuVUseOutOfScope = nullptr;
    TMenuItem* MenuVUseDiagrams = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* MenuVUseFaults = nullptr;
    TMenuItem* MenuVUseEvents = nullptr;
    TMenuItem* MenuVUseCardEvents = nullptr;
    TMenuItem* MenuVUseOverspeedings = nullptr;
    TMenuItem* MenuVUseFerryTrain = nullptr;
    TMenuItem* MenuVUseControls = nullptr;
    TMenuItem* MenuVUseDownloads = nullptr;
    TMenuItem* MenuVUseLocks = nullptr;
    TMenuItem* MenuVUseOdometers = nullptr;
    TMenuItem* MenuVUseDistances = nullptr;
    TMenuItem* MenuVUseCountries = nullptr;
    TMenuItem* MenuVUseComments = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* MenuVUseShowAll = nullptr;
    TMenuItem* MenuVUseHideAll = nullptr;
    TMenuItem* N5 = nullptr;
    TMenuItem* MenuVUsageDrive = nullptr;
    TMenuItem* MenuVUsageWork = nullptr;
    TMenuItem* MenuVUsageAvail = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* MenuVUsageBreak0 = nullptr;
    TMenuItem* MenuVUsageBreak15 = nullptr;
    TMenuItem* MenuVUsageBreak30 = nullptr;
    TMenuItem* MenuVUsageBreak45 = nullptr;
    TMenuItem* MenuVUsageBreak60 = nullptr;
    TMenuItem* VZoomMenu1x = nullptr;
    TMenuItem* VZoomMenu15x = nullptr;
    TMenuItem* VZoomMenu2x = nullptr;
    TMenuItem* VZoomMenu25x = nullptr;
    TMenuItem* VZoomMenu3x = nullptr;
    TMenuItem* VZoomMenu35x = nullptr;
    TMenuItem* VZoomMenu4x = nullptr;
    TMenuItem* VZoomMenu45x = nullptr;
    TMenuItem* VZoomMenu5x = nullptr;
    TMenuItem* VSpeedMenuVehicle = nullptr;
    TMenuItem* VSpeedMenu20 = nullptr;
    TMenuItem* VSpeedMenu30 = nullptr;
    TMenuItem* VSpeedMenu40 = nullptr;
    TMenuItem* VSpeedMenu50 = nullptr;
    TMenuItem* VSpeedMenu60 = nullptr;
    TMenuItem* VSpeedMenu70 = nullptr;
    TMenuItem* VSpeedMenu80 = nullptr;
    TMenuItem* VSpeedMenu85 = nullptr;
    TMenuItem* VSpeedMenu90 = nullptr;
    TMenuItem* VSpeedMenu100 = nullptr;
    TMenuItem* VSpeedMenu110 = nullptr;
    TMenuItem* VSpeedMenu120 = nullptr;
    TMenuItem* VSpeedMenu130 = nullptr;
    TMenuItem* VSpeedMenu140 = nullptr;
    TMenuItem* VSpeedMenu150 = nullptr;
    TMenuItem* VSpeedMenu160 = nullptr;
};

// The driver page's items, each field named as its item.
struct TDriverViewMenu {
    TMenuItem* MenuDUseOldestTop = nullptr;
    TMenuItem* N1_ = nullptr;
    TMenuItem* MenuDUseActivities = nullptr;
    TMenuItem* MenuDUseDrivers = nullptr;
    TMenuItem* N12_ = nullptr;
    TMenuItem* MenuDUseDriveTime = nullptr;
    TMenuItem* MenuDUseBreakTime = nullptr;
    TMenuItem* MenuDUseWorkTime = nullptr;
    TMenuItem* MenuDUseAvailTime = nullptr;
    TMenuItem* MenuDUseUnknownTime = nullptr;
    TMenuItem* MenuDUseSymbols = nullptr;
    TMenuItem* N3_ = nullptr;
    TMenuItem* MenuDUseOutOfScope = nullptr;
    TMenuItem* MenuDUseDiagrams = nullptr;
    TMenuItem* N2_ = nullptr;
    TMenuItem* MenuDUseFaults = nullptr;
    TMenuItem* MenuDUseEvents = nullptr;
    TMenuItem* MenuDUseCardEvents = nullptr;
    TMenuItem* MenuDUseFerryTrain = nullptr;
    TMenuItem* MenuDUseControls = nullptr;
    TMenuItem* MenuDUseCountries = nullptr;
    TMenuItem* MenuDUseOdometers = nullptr;
    TMenuItem* MenuDUseDistances = nullptr;
    TMenuItem* N7 = nullptr;
    TMenuItem* MenuDUseInfringements = nullptr;
    TMenuItem* MenuDUseInfringementDetails = nullptr;
    TMenuItem* MenuDUseAttests = nullptr;
    TMenuItem* MenuDUseComments = nullptr;
    TMenuItem* N4_ = nullptr;
    TMenuItem* MenuDUseShowAll = nullptr;
    TMenuItem* MenuDUseHideAll = nullptr;
    TMenuItem* N5_ = nullptr;
    TMenuItem* MenuDUseSingleDriver = nullptr;
    TMenuItem* MenuDUseMultiDriver = nullptr;
    TMenuItem* MenuDUseFullWRZ = nullptr;
    TMenuItem* MenuDUseReducedWRZ = nullptr;
    TMenuItem* MenuDUseFullTRZ = nullptr;
    TMenuItem* MenuDUseReducedTRZ = nullptr;
    TMenuItem* MenuDUseCompensation = nullptr;
    TMenuItem* DRemShowLegend = nullptr;
    TMenuItem* DRemN1 = nullptr;
    TMenuItem* DRemCalcCaption = nullptr;
    TMenuItem* DRemCalcNow = nullptr;
    TMenuItem* DRemCalcActivity = nullptr;
};

// Group 0: no radio item; a radio item shares its mark with the items of its group in its menu.
// A caption "-" is a separator. Slot is the field of the page's menu that holds the item.
template <class TMenu> struct TViewMenuItemSpec {
    const char* Menu;
    TMenuItem* TMenu::*Slot;
    const char* Item;
    int Text;
    const char* Caption;
    bool AutoCheck = false;
    int Group = 0;
    int Tag = 0;
    int ImageIndex = -1;
    bool Checked = false;
};

// VUseViewOptionsPopupActionBar, VUsageViewOptionsPopupActionBar, VZoomPopupActionBar and
// VSpeedPopupActionBar.
std::span<const TViewMenuItemSpec<TVehicleViewMenu>> VehicleViewMenuItems();
// DUseViewOptionsPopupActionBar and DRemViewOptionsPopupActionBar.
std::span<const TViewMenuItemSpec<TDriverViewMenu>> DriverViewMenuItems();

std::string ViewMenuCaption(int text, const char* caption);
template <class TMenu> std::string ViewMenuCaption(const TViewMenuItemSpec<TMenu>& spec) {
    return ViewMenuCaption(spec.Text, spec.Caption);
}

} // namespace qelm
