// The window's progress panel as the controllers' window sides drive it.
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"

namespace qelm {

// Qt's isVisible is also false while a parent is hidden, so false does not prove that the panel
// itself was hidden.
bool THobixMainForm_2934::TParts::ProgressPanelShown() {
    return FInitPanel->isVisible();
}

void THobixMainForm_2934::TParts::SetProgressCaption(const std::string& caption) {
    FInitCaptionLabel->SetCaption(caption);
}

void THobixMainForm_2934::TParts::SetProgressText(const std::string& text) {
    FInitProgressLabel->SetCaption(text);
}

// Asks the bar itself; no second copy of the position is kept here that could drift.
int THobixMainForm_2934::TParts::ProgressPosition() {
    return FInitProgressBar->Position();
}

// The 16-bit parameter ends at 65535: a count of 65536 would arrive as 0, so larger totals must be
// scaled first.
void THobixMainForm_2934::TParts::SetProgressMax(std::uint16_t max) {
    FInitProgressBar->SetMax(max);
}

void THobixMainForm_2934::TParts::SetProgressPosition(std::uint16_t position) {
    FInitProgressBar->SetPosition(position);
}

bool THobixMainForm_2934::TParts::NoDataPanelShown() {
    return FNoDataPanel->isVisible();
}

} // namespace qelm
