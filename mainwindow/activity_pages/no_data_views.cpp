/*
 * Condenses a page's controls into a few plain values: whether the period is limited, which
 * activity tab is in front, and how many rows that view and the second tab hold. Both overloads go
 * through ViewsOf and differ in the second tab, the shift list for drivers and the speed list for
 * vehicles. Controls are only read, and a missing one is tolerated.
 */
#include "mainwindow/activity_pages/no_data_views.h"

#include "activityviews/activity_view.h"
#include "controls/interval_panel.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/activity_pages/driver_activity_page.h"
#include "mainwindow/activity_pages/vehicle_activity_page.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"
#include "vehicleviews/xelt_speed_list.h"

#include <array>

namespace qelm {

namespace {

TNoDataViews ViewsOf(const TIntervalPanel* bar, const TZeqNotebook* levels,
                     const std::array<const TActivityView*, 3>& levelViews, const TActivityView* secondTab) {
    TNoDataViews views;
    // ShowIntervalChoice turns the link on while the choice leaves data out, so the link doubles
    // as the mark of a limited period.
    views.LimitedPeriod = bar && bar->ShowAllLink();
    views.ActivitiesPage = levels ? levels->GetPageIndex() : 0;
    // The array follows the order of the notebook's pages. An index outside 0 to 2, such as -1,
    // leaves ActivityRows at its default instead of reading beyond the array.
    if (views.ActivitiesPage >= 0 && views.ActivitiesPage < int(levelViews.size()))
        if (const TActivityView* view = levelViews[std::size_t(views.ActivitiesPage)])
            views.ActivityRows = view->RowCount();
    views.SecondTabRows = secondTab ? secondTab->RowCount() : 0;
    return views;
}

} // namespace

TNoDataViews NoDataViewsOf(const TDriverActivityControls& page) {
    return ViewsOf(page.IntervalBar, page.Views, {page.LogList, page.UseList, page.CalList}, page.ShiftList);
}

TNoDataViews NoDataViewsOf(const TVehicleActivityControls& page) {
    return ViewsOf(page.IntervalBar, page.Views, {page.LogList, page.UseList, page.CalList}, page.SpeedList);
}

} // namespace qelm
