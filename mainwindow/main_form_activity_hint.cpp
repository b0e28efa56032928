// The one hint panel of the activity views: a view asks for it at a point of
// its own, and the panel moves into that view's scroll box and stands where it
// fits. The main loop hides it once the mouse has left the views.
#include "controls/fovu_panel.h"
#include "controls/xelt_x_label.h"
#include "driverviews/drv_cal_list.h"
#include "driverviews/drv_log_list.h"
#include "driverviews/drv_shift_list.h"
#include "driverviews/drv_use_list.h"
#include "mainwindow/activity_hint_position.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "vehicleviews/veh_cal_list.h"
#include "vehicleviews/veh_log_list.h"
#include "vehicleviews/veh_use_list.h"

#include <QApplication>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>

namespace qelm {

namespace {

THintArea HintAreaOf(const QScrollArea& box) {
    const QWidget* content = box.widget();
    return {box.width(),
            box.height(),
            box.horizontalScrollBar()->value(),
            box.verticalScrollBar()->value(),
            content ? content->width() : 0,
            content ? content->height() : 0};
}

bool Within(const QWidget* widget, const QWidget* ancestor) {
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

void THobixMainForm_2934::WireActivityHint() {
    auto show = [this](QWidget* box, int x, int y, const std::string& hint) {
        ShowActivityHint(box, x, y, hint);
    };
    auto hide = [this](QObject*) { HideActivityHint(); };
    FDriverLogList->OnShowHint = FDriverUseList->OnShowHint = FDriverCalList->OnShowHint = show;
    FDriverShiftList->OnShowHint = VehicleViews().LogList->OnShowHint = VehicleViews().UseList->OnShowHint =
        show;
    VehicleViews().CalList->OnShowHint = show;
    FDriverLogList->OnHideHint = FDriverUseList->OnHideHint = FDriverCalList->OnHideHint = hide;
    FDriverShiftList->OnHideHint = VehicleViews().LogList->OnHideHint = VehicleViews().UseList->OnHideHint =
        hide;
    VehicleViews().CalList->OnHideHint = FRemTimesList->OnHideHint = hide;
    FRemTimesList->OnShowHint = [this](QWidget* box, int x, int yBelow, int yAbove, const std::string& hint) {
        ShowRemTimesHint(box, x, yBelow, yAbove, hint);
    };
}

void THobixMainForm_2934::ShowActivityHint(QWidget* scrollBox, int x, int y, const std::string& hint) {
    PlaceActivityHint(scrollBox, x, y, y, hint);
}

void THobixMainForm_2934::ShowRemTimesHint(QWidget* scrollBox, int x, int yBelow, int yAbove,
                                           const std::string& hint) {
    PlaceActivityHint(scrollBox, x, yBelow, yAbove, hint);
}

void THobixMainForm_2934::PlaceActivityHint(QWidget* scrollBox, int x, int yBelow, int yAbove,
                                            const std::string& hint) {
    auto* box = qobject_cast<QScrollArea*>(scrollBox);
    if (!box)
        return;
    FActivityHintLabelX->SetCaptionUTF8(hint);
    FActivityHintPanel->resize(2 * FActivityHintLabelX->x() + FActivityHintLabelX->width(),
                               2 * FActivityHintLabelX->y() + FActivityHintLabelX->height());
    if (FActivityHintPanel->parentWidget() != box->viewport())
        FActivityHintPanel->setParent(box->viewport());
    const TPoint at = ActivityHintPosition(HintAreaOf(*box), x, yBelow, yAbove, FActivityHintPanel->width(),
                                           FActivityHintPanel->height());
    FActivityHintPanel->move(at.X, at.Y);
    FActivityHintPanel->show();
    FActivityHintPanel->raise();
}

void THobixMainForm_2934::HideActivityHint() {
    if (FActivityHintPanel && !FActivityHintPanel->isHidden())
        FActivityHintPanel->hide();
}

void THobixMainForm_2934::HideIdleActivityHint() {
    if (!FActivityHintPanel || FActivityHintPanel->isHidden())
        return;
    const QWidget* under = QApplication::widgetAt(QCursor::pos());
    if (Within(under, FActivityHintPanel))
        return;
    const TFormScrollBoxes& b = FScrollBoxes;
    for (const QWidget* box : {b.VehicleHigh, b.DriverHigh, b.VehicleMedium, b.DriverMedium, b.VehicleLow,
                               b.DriverLow, b.DriverShifts, b.DriverRemTimes})
        if (Within(under, box))
            return;
    HideActivityHint();
}

} // namespace qelm
