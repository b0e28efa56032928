/*
 * Carries the check marks of the driver options menu into the log, use, calendar and shift views,
 * in two ways. When one item changes, its row in SectionRows names the setter for each view and
 * ApplyDriverSection calls those that exist. When a view is refilled, one of the four functions at
 * the end passes it all its marks in a single call. No state is kept here; the marks live in the
 * menu items. A new section therefore needs a row as well as an argument in each view's function.
 */
#include "mainwindow/activity_pages/driver_view_sections.h"

#include "controls/menu_item.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/activity_pages/view_menu_specs.h"

namespace qelm {

namespace {

using L = TDrvLogList;
using U = TDrvUseList;
using C = TDrvCalList;
using S = TDrvShiftList;
using M = TDriverViewMenu;

// The attestations reach the shift list only through SetAllSections.
constexpr TDriverSectionItem SectionRows[] = {
    {&M::MenuDUseDriveTime, &L::SetShowDriveTime, &U::SetShowDriveTime, nullptr, nullptr},
    {&M::MenuDUseBreakTime, &L::SetShowBreakTime, &U::SetShowBreakTime, nullptr, nullptr},
    {&M::MenuDUseWorkTime, &L::SetShowWorkTime, &U::SetShowWorkTime, nullptr, nullptr},
    {&M::MenuDUseAvailTime, &L::SetShowAvailTime, &U::SetShowAvailTime, nullptr, nullptr},
    {&M::MenuDUseUnknownTime, &L::SetShowUnknownTime, &U::SetShowUnknownTime, nullptr, nullptr},
    {&M::MenuDUseSymbols, &L::SetShowSymbols, nullptr, nullptr, nullptr},
    {&M::MenuDUseOutOfScope, nullptr, &U::SetShowOutOfScope, nullptr, nullptr},
    {&M::MenuDUseFaults, &L::SetShowFaults, &U::SetShowFaults, &C::SetShowFaults, &S::SetShowFaults},
    {&M::MenuDUseEvents, &L::SetShowEvents, &U::SetShowEvents, &C::SetShowEvents, &S::SetShowEvents},
    {&M::MenuDUseCardEvents, &L::SetShowCardEvents, &U::SetShowCardEvents, nullptr, &S::SetShowCardEvents},
    {&M::MenuDUseFerryTrain, &L::SetShowFerryTrain, &U::SetShowFerryTrain, &C::SetShowFerryTrain,
     &S::SetShowFerryTrain},
    {&M::MenuDUseCountries, nullptr, &U::SetShowCountries, nullptr, &S::SetShowCountries},
    {&M::MenuDUseControls, &L::SetShowControls, &U::SetShowControls, &C::SetShowControls,
     &S::SetShowControls},
    {&M::MenuDUseDiagrams, &L::SetShowDiagrams, nullptr, nullptr, nullptr},
    {&M::MenuDUseOdometers, &L::SetShowOdometers, nullptr, nullptr, nullptr},
    {&M::MenuDUseDistances, &L::SetShowDistances, nullptr, nullptr, nullptr},
    {&M::MenuDUseAttests, &L::SetShowAttests, &U::SetShowAttests, &C::SetShowAttests, nullptr},
    {&M::MenuDUseSingleDriver, nullptr, nullptr, nullptr, &S::SetShowSingleDriver},
    {&M::MenuDUseMultiDriver, nullptr, nullptr, nullptr, &S::SetShowMultiDriver},
    {&M::MenuDUseFullTRZ, nullptr, nullptr, nullptr, &S::SetShowFullTRZ},
    {&M::MenuDUseFullWRZ, nullptr, nullptr, nullptr, &S::SetShowFullWRZ},
    {&M::MenuDUseCompensation, nullptr, nullptr, nullptr, &S::SetShowCompensation},
    {&M::MenuDUseReducedTRZ, nullptr, nullptr, nullptr, &S::SetShowReducedTRZ},
    {&M::MenuDUseReducedWRZ, nullptr, nullptr, nullptr, &S::SetShowReducedWRZ},
    {&M::MenuDUseComments, &L::SetShowComments, nullptr, nullptr, nullptr},
    {&M::MenuDUseInfringements, &L::SetShowInfringements, &U::SetShowInfringements, &C::SetShowInfringements,
     &S::SetShowInfringements},
    {&M::MenuDUseInfringementDetails, &L::SetShowInfringementDetails, nullptr, nullptr, nullptr},
};

// Does nothing if the view is absent or the section has no setter for it, so callers need no
// checks of their own. Both pointers must name the same view class, or the template does not
// compile.
template <class TView> void Apply(TView* view, void (TView::*setter)(bool), bool value) {
    if (view && setter)
        (view->*setter)(value);
}

} // namespace

// The rows themselves are private to this file. The header's extern declaration gives this
// constant external linkage, which a const at namespace scope would otherwise lack.
const std::span<const TDriverSectionItem> DriverSectionItems = SectionRows;

// Passes on the value it is given and neither reads nor changes the item's own mark. For
// MenuDUseCountries, the use list and the shift list are set, while the null log and calendar
// setters are skipped.
void ApplyDriverSection(const TDriverSectionItem& item, bool value, const TDriverViews& views) {
    Apply(views.Use, item.Use, value);
    Apply(views.Log, item.Log, value);
    Apply(views.Cal, item.Cal, value);
    Apply(views.Shift, item.Shift, value);
}

// The arguments are all plain bools matched by position, so two swapped marks would still compile
// and show the wrong sections. The menu's items must already exist, as every pointer is followed
// unchecked.
void SetLogSections(TDrvLogList& view, const TDriverViewMenu& m) {
    // Eighteen marks, one for each row with a log setter. The infringement details mark is passed
    // as it stands, even while infringements are unticked.
    view.SetAllSections(m.MenuDUseDriveTime->Checked, m.MenuDUseBreakTime->Checked,
                        m.MenuDUseWorkTime->Checked, m.MenuDUseAvailTime->Checked,
                        m.MenuDUseUnknownTime->Checked, m.MenuDUseFaults->Checked, m.MenuDUseEvents->Checked,
                        m.MenuDUseCardEvents->Checked, m.MenuDUseFerryTrain->Checked,
                        m.MenuDUseControls->Checked, m.MenuDUseDiagrams->Checked,
                        m.MenuDUseOdometers->Checked, m.MenuDUseDistances->Checked,
                        m.MenuDUseInfringements->Checked, m.MenuDUseInfringementDetails->Checked,
                        m.MenuDUseAttests->Checked, m.MenuDUseComments->Checked, m.MenuDUseSymbols->Checked);
}

void SetUseSections(TDrvUseList& view, const TDriverViewMenu& m) {
    // Fourteen marks, one for each row with a use list setter; countries come last here, unlike in
    // the table.
    view.SetAllSections(
        m.MenuDUseDriveTime->Checked, m.MenuDUseBreakTime->Checked, m.MenuDUseWorkTime->Checked,
        m.MenuDUseAvailTime->Checked, m.MenuDUseUnknownTime->Checked, m.MenuDUseOutOfScope->Checked,
        m.MenuDUseFaults->Checked, m.MenuDUseEvents->Checked, m.MenuDUseCardEvents->Checked,
        m.MenuDUseFerryTrain->Checked, m.MenuDUseControls->Checked, m.MenuDUseInfringements->Checked,
        m.MenuDUseAttests->Checked, m.MenuDUseCountries->Checked);
}

void SetCalSections(TDrvCalList& view, const TDriverViewMenu& m) {
    // Infringements come before controls in this call, while the other three views take controls
    // first, so the argument order cannot be copied from them.
    view.SetAllSections(m.MenuDUseFaults->Checked, m.MenuDUseEvents->Checked, m.MenuDUseFerryTrain->Checked,
                        m.MenuDUseInfringements->Checked, m.MenuDUseControls->Checked,
                        m.MenuDUseAttests->Checked);
}

void SetShiftSections(TDrvShiftList& view, const TDriverViewMenu& m) {
    // Fifteen marks against fourteen rows with a shift setter; the extra one is the attestations.
    // The WRZ pair comes before the TRZ pair, an order that differs from the rows of the table.
    view.SetAllSections(
        m.MenuDUseSingleDriver->Checked, m.MenuDUseMultiDriver->Checked, m.MenuDUseFullWRZ->Checked,
        m.MenuDUseReducedWRZ->Checked, m.MenuDUseFullTRZ->Checked, m.MenuDUseReducedTRZ->Checked,
        m.MenuDUseCompensation->Checked, m.MenuDUseFaults->Checked, m.MenuDUseEvents->Checked,
        m.MenuDUseCardEvents->Checked, m.MenuDUseFerryTrain->Checked, m.MenuDUseControls->Checked,
        m.MenuDUseInfringements->Checked, m.MenuDUseAttests->Checked, m.MenuDUseCountries->Checked);
}

} // namespace qelm
