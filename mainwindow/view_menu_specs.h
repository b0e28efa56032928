#pragma once
// The view-option pop-up menus of the activity pages, item by item in menu order. Their check
// marks are the one store of the view options; the option lists beside the views show the same
// items. An item's caption is the text of its number in the current language, followed by its
// Caption; an item without a number (0) keeps Caption alone.

#include <span>
#include <string>

namespace qelm {

// Group 0: no radio item; a radio item shares its mark with the items of its group in its menu.
// A caption "-" is a separator.
struct TViewMenuItemSpec {
    const char* Menu;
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
std::span<const TViewMenuItemSpec> VehicleViewMenuItems();
// DUseViewOptionsPopupActionBar and DRemViewOptionsPopupActionBar.
std::span<const TViewMenuItemSpec> DriverViewMenuItems();

std::string ViewMenuCaption(const TViewMenuItemSpec& spec);

} // namespace qelm
