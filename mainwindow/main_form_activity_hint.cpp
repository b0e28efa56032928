// The window's names for the one hint panel of the activity views; the main loop hides it once
// the mouse has left the views.
#include "mainwindow/activity_hint.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/ui/scroll_box.h"

namespace qelm {

void THobixMainForm_2934::ShowActivityHint(QWidget* scrollBox, int x, int y, const std::string& hint) {
    FActivityHint->Show(scrollBox, x, y, y, hint);
}

void THobixMainForm_2934::ShowRemTimesHint(QWidget* scrollBox, int x, int yBelow, int yAbove,
                                           const std::string& hint) {
    FActivityHint->Show(scrollBox, x, yBelow, yAbove, hint);
}

void THobixMainForm_2934::HideActivityHint() {
    if (FActivityHint)
        FActivityHint->Hide();
}

void THobixMainForm_2934::HideIdleActivityHint() {
    if (!FActivityHint)
        return;
    const TFormScrollBoxes& b = FScrollBoxes;
    FActivityHint->HideIdle({b.VehicleHigh, b.DriverHigh, b.VehicleMedium, b.DriverMedium, b.VehicleLow,
                             b.DriverLow, b.DriverShifts, b.DriverRemTimes});
}

} // namespace qelm
