/*
 * Connects the check items of the driver views' menu with the sections shown by the log, use,
 * calendar and shift lists. A click on one section item applies that single mark, while show all
 * and hide all set every section mark first and then pass them to the four lists. The marks
 * themselves are the shared state: the handlers read them back from the menu and keep no copy. Two
 * further items switch the colour mode of the use list, and oldest-on-top refills all four lists
 * for the driver shown.
 */
#include "mainwindow/hobix_main_form_2934.h"

#include "chrome/xelt_color_list.h"
#include "controls/menu_item.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/driver_view_sections.h"

#include <string_view>

namespace qelm {

// The check marks flip before these handlers run (AutoCheck); each reads the new mark.
void THobixMainForm_2934::WireDriverMenus() {
    // The handler captures a reference to the table's own element, not to a copy in the loop, so
    // DriverSectionItems must outlive the menu items.
    for (const TDriverSectionItem& item : DriverSectionItems)
        MenuItem(item.Item)->OnClick = [this, &item] { DriverSectionClick(item); };
    MenuItem("MenuDUseOldestTop")->OnClick = [this] { MenuDUseOldestTopClick(); };
    MenuItem("MenuDUseActivities")->OnClick = [this] { MenuDUseActivitiesClick(); };
    MenuItem("MenuDUseDrivers")->OnClick = [this] { MenuDUseDriversClick(); };
    MenuItem("MenuDUseShowAll")->OnClick = [this] { SetAllDriverSections(true); };
    MenuItem("MenuDUseHideAll")->OnClick = [this] { SetAllDriverSections(false); };
    for (auto [item, hint] : {std::pair{"MenuDUseDriveTime", "DT"}, std::pair{"MenuDUseBreakTime", "RT"},
                              std::pair{"MenuDUseWorkTime", "WT"}, std::pair{"MenuDUseAvailTime", "AT"},
                              std::pair{"MenuDUseUnknownTime", "UT"}})
        MenuItem(item)->Hint = hint;
}

TDriverViews THobixMainForm_2934::DriverViews() const {
    return {FDriverLogList, FDriverUseList, FDriverCalList, FDriverShiftList};
}

void THobixMainForm_2934::DriverSectionClick(const TDriverSectionItem& item) {
    const bool value = MenuChecked(item.Item);
    ApplyDriverSection(item, value, DriverViews());
    // Comparing through string_view compares the characters; two plain const char pointers would
    // compare addresses. The details item can be used only while infringements are shown.
    if (std::string_view(item.Item) == "MenuDUseInfringements")
        MenuItem("MenuDUseInfringementDetails")->setEnabled(value);
}

// Unlike a section mark this needs the rows built anew, so all four lists are refilled. With no
// driver shown there is nothing to refill.
void THobixMainForm_2934::MenuDUseOldestTopClick() {
    TDriverData* driver = ShownDriver();
    if (!driver)
        return;
    RefreshDriverCalList(driver);
    RefreshDriverUseList(driver);
    RefreshDriverLogList(driver);
    RefreshDriverShiftList(driver);
}

// The mark is set to true explicitly because AutoCheck has already flipped it: a second click on
// the active mode would otherwise leave it unchecked. The colour list accepts a selection only in
// the other mode, set by MenuDUseDriversClick.
void THobixMainForm_2934::MenuDUseActivitiesClick() {
    MenuItem("MenuDUseActivities")->SetChecked(true);
    FDriverVehicleColors->SetColorSelectable(false);
    FDriverUseList->SetColorActivities(true);
}

void THobixMainForm_2934::MenuDUseDriversClick() {
    MenuItem("MenuDUseDrivers")->SetChecked(true);
    FDriverVehicleColors->SetColorSelectable(true);
    FDriverUseList->SetColorActivities(false);
}

// Show all and hide all leave oldest-on-top and the colour mode alone and refill nothing.
void THobixMainForm_2934::SetAllDriverSections(bool value) {
    // All marks have to be written before the lists are updated, because the four calls below read
    // them back through MenuChecked.
    for (const TDriverSectionItem& item : DriverSectionItems)
        MenuItem(item.Item)->Checked = value;
    MenuItem("MenuDUseInfringementDetails")->setEnabled(value);
    const TItemChecked checked = [this](const char* item) { return MenuChecked(item); };
    SetUseSections(*FDriverUseList, checked);
    SetLogSections(*FDriverLogList, checked);
    SetCalSections(*FDriverCalList, checked);
    SetShiftSections(*FDriverShiftList, checked);
}

} // namespace qelm
