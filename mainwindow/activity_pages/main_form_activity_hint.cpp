// The window's names for the one hint panel of the activity views; the main loop hides it once
// the mouse has left the views.
#include "mainwindow/activity_pages/activity_hint.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "platform/ui/scroll_box.h"

namespace qelm {

void THobixMainForm_2934::ShowActivityHint(QWidget* scrollBox, int x, int y, const std::string& hint) {
    FParts->FActivityHint->Show(scrollBox, x, y, y, hint);
}

void THobixMainForm_2934::ShowRemTimesHint(QWidget* scrollBox, int x, int yBelow, int yAbove,
                                           const std::string& hint) {
    FParts->FActivityHint->Show(scrollBox, x, yBelow, yAbove, hint);
}

void THobixMainForm_2934::HideActivityHint() {
    if (FParts->FActivityHint)
        FParts->FActivityHint->Hide();
}

void THobixMainForm_2934::TParts::HideIdleActivityHint() {
    if (!FActivityHint)
        return;
    const TActivityTabLayout& v = FVehiclePage->Tab();
    const TDriverActivityControls& d = DriverViews();
    FActivityHint->HideIdle(
        {v.High, d.HighBox, v.Medium, d.MediumBox, v.Low, d.LowBox, d.ShiftsBox, d.RemTimesBox});
}

} // namespace qelm
