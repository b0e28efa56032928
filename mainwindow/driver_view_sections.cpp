/*
 * Connects the section items of the driver view menu with the setters of the four driver views. A
 * single changed item goes through its table row and ApplyDriverSection, which calls one setter
 * per view concerned. A refill instead reads the check marks by name and passes them to the view
 * in one SetAllSections call. The two paths are kept apart by hand, so a new section needs both a
 * setter in its row and an argument in the function of each view that shows it.
 */
#include "mainwindow/driver_view_sections.h"

#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"

namespace qelm {

namespace {

using L = TDrvLogList;
using U = TDrvUseList;
using C = TDrvCalList;
using S = TDrvShiftList;

// The attestations reach the shift list only through SetAllSections.
constexpr TDriverSectionItem Items[] = {
    {"MenuDUseDriveTime", &L::SetShowDriveTime, &U::SetShowDriveTime, nullptr, nullptr},
    {"MenuDUseBreakTime", &L::SetShowBreakTime, &U::SetShowBreakTime, nullptr, nullptr},
    {"MenuDUseWorkTime", &L::SetShowWorkTime, &U::SetShowWorkTime, nullptr, nullptr},
    {"MenuDUseAvailTime", &L::SetShowAvailTime, &U::SetShowAvailTime, nullptr, nullptr},
    {"MenuDUseUnknownTime", &L::SetShowUnknownTime, &U::SetShowUnknownTime, nullptr, nullptr},
    {"MenuDUseSymbols", &L::SetShowSymbols, nullptr, nullptr, nullptr},
    {"MenuDUseOutOfScope", nullptr, &U::SetShowOutOfScope, nullptr, nullptr},
    {"MenuDUseFaults", &L::SetShowFaults, &U::SetShowFaults, &C::SetShowFaults, &S::SetShowFaults},
    {"MenuDUseEvents", &L::SetShowEvents, &U::SetShowEvents, &C::SetShowEvents, &S::SetShowEvents},
    {"MenuDUseCardEvents", &L::SetShowCardEvents, &U::SetShowCardEvents, nullptr, &S::SetShowCardEvents},
    {"MenuDUseFerryTrain", &L::SetShowFerryTrain, &U::SetShowFerryTrain, &C::SetShowFerryTrain,
     &S::SetShowFerryTrain},
    {"MenuDUseCountries", nullptr, &U::SetShowCountries, nullptr, &S::SetShowCountries},
    {"MenuDUseControls", &L::SetShowControls, &U::SetShowControls, &C::SetShowControls, &S::SetShowControls},
    {"MenuDUseDiagrams", &L::SetShowDiagrams, nullptr, nullptr, nullptr},
    {"MenuDUseOdometers", &L::SetShowOdometers, nullptr, nullptr, nullptr},
    {"MenuDUseDistances", &L::SetShowDistances, nullptr, nullptr, nullptr},
    {"MenuDUseAttests", &L::SetShowAttests, &U::SetShowAttests, &C::SetShowAttests, nullptr},
    {"MenuDUseSingleDriver", nullptr, nullptr, nullptr, &S::SetShowSingleDriver},
    {"MenuDUseMultiDriver", nullptr, nullptr, nullptr, &S::SetShowMultiDriver},
    {"MenuDUseFullTRZ", nullptr, nullptr, nullptr, &S::SetShowFullTRZ},
    {"MenuDUseFullWRZ", nullptr, nullptr, nullptr, &S::SetShowFullWRZ},
    {"MenuDUseCompensation", nullptr, nullptr, nullptr, &S::SetShowCompensation},
    {"MenuDUseReducedTRZ", nullptr, nullptr, nullptr, &S::SetShowReducedTRZ},
    {"MenuDUseReducedWRZ", nullptr, nullptr, nullptr, &S::SetShowReducedWRZ},
    {"MenuDUseComments", &L::SetShowComments, nullptr, nullptr, nullptr},
    {"MenuDUseInfringements", &L::SetShowInfringements, &U::SetShowInfringements, &C::SetShowInfringements,
     &S::SetShowInfringements},
    {"MenuDUseInfringementDetails", &L::SetShowInfringementDetails, nullptr, nullptr, nullptr},
};

// Skips a view that is null and a section that the view has no setter for, so callers need not
// test either. The setter is called even when the value is unchanged.
template <class TView> void Apply(TView* view, void (TView::*setter)(bool), bool value) {
    if (view && setter)
        (view->*setter)(value);
}

} // namespace

// The header's extern declaration gives this constant external linkage; without it, a const at
// namespace scope would be visible in this file only. The span refers to Items and follows its
// order.
const std::span<const TDriverSectionItem> DriverSectionItems = Items;

// The number of calls depends on the row and on the views present. MenuDUseOutOfScope has a setter
// for the use list only and makes one call; MenuDUseFaults has all four, but makes three when
// views.Log is null.
void ApplyDriverSection(const TDriverSectionItem& item, bool value, const TDriverViews& views) {
    Apply(views.Use, item.Use, value);
    Apply(views.Log, item.Log, value);
    Apply(views.Cal, item.Cal, value);
    Apply(views.Shift, item.Shift, value);
}

// The 18 check marks are matched by position alone, and since all are plain truth values, two
// swapped arguments would still compile and switch the wrong sections. The order is not that of
// Items: the symbols come last here but sixth there. The arguments may be evaluated in any order,
// so the function passed in should only read; an empty one throws std::bad_function_call.
void SetLogSections(TDrvLogList& view, const TItemChecked& c) {
    view.SetAllSections(c("MenuDUseDriveTime"), c("MenuDUseBreakTime"), c("MenuDUseWorkTime"),
                        c("MenuDUseAvailTime"), c("MenuDUseUnknownTime"), c("MenuDUseFaults"),
                        c("MenuDUseEvents"), c("MenuDUseCardEvents"), c("MenuDUseFerryTrain"),
                        c("MenuDUseControls"), c("MenuDUseDiagrams"), c("MenuDUseOdometers"),
                        c("MenuDUseDistances"), c("MenuDUseInfringements"), c("MenuDUseInfringementDetails"),
                        c("MenuDUseAttests"), c("MenuDUseComments"), c("MenuDUseSymbols"));
}

// Takes 14 marks in an order of its own: the out-of-scope mark sits between unknown time and
// faults, and the countries come last.
void SetUseSections(TDrvUseList& view, const TItemChecked& c) {
    view.SetAllSections(c("MenuDUseDriveTime"), c("MenuDUseBreakTime"), c("MenuDUseWorkTime"),
                        c("MenuDUseAvailTime"), c("MenuDUseUnknownTime"), c("MenuDUseOutOfScope"),
                        c("MenuDUseFaults"), c("MenuDUseEvents"), c("MenuDUseCardEvents"),
                        c("MenuDUseFerryTrain"), c("MenuDUseControls"), c("MenuDUseInfringements"),
                        c("MenuDUseAttests"), c("MenuDUseCountries"));
}

// The infringements come before the controls here, while the other three views take the controls
// first, so an argument list cannot be copied over from them.
void SetCalSections(TDrvCalList& view, const TItemChecked& c) {
    view.SetAllSections(c("MenuDUseFaults"), c("MenuDUseEvents"), c("MenuDUseFerryTrain"),
                        c("MenuDUseInfringements"), c("MenuDUseControls"), c("MenuDUseAttests"));
}

// Both WRZ marks come before both TRZ marks, unlike in Items, where MenuDUseFullTRZ precedes
// MenuDUseFullWRZ. Of the 15 marks, the one for the attestations has no shift setter in the table,
// so a change made through ApplyDriverSection leaves the shift list as it was until this function
// runs again.
void SetShiftSections(TDrvShiftList& view, const TItemChecked& c) {
    view.SetAllSections(c("MenuDUseSingleDriver"), c("MenuDUseMultiDriver"), c("MenuDUseFullWRZ"),
                        c("MenuDUseReducedWRZ"), c("MenuDUseFullTRZ"), c("MenuDUseReducedTRZ"),
                        c("MenuDUseCompensation"), c("MenuDUseFaults"), c("MenuDUseEvents"),
                        c("MenuDUseCardEvents"), c("MenuDUseFerryTrain"), c("MenuDUseControls"),
                        c("MenuDUseInfringements"), c("MenuDUseAttests"), c("MenuDUseCountries"));
}

} // namespace qelm
