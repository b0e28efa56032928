// The two panels floating in the middle of the main window, shown and hidden by their own class.
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"

namespace qelm {

void THobixMainForm_2934::TParts::CenterPanel(QWidget* panel) {
    FFloatingPanels.Center(panel);
}

void THobixMainForm_2934::ShowProgressPanel(const std::string& caption) {
    FParts->FFloatingPanels.ShowProgress(caption);
}

void THobixMainForm_2934::HideProgressPanel() {
    FParts->FFloatingPanels.HideProgress();
}

void THobixMainForm_2934::ShowNoDataPanel(int kind) {
    FParts->FFloatingPanels.ShowNoData(kind);
}

void THobixMainForm_2934::HideNoDataPanel() {
    FParts->FFloatingPanels.HideNoData();
}

void THobixMainForm_2934::UpdateNoDataPanel() {
    if (FParts->FLoop->State().ListsLoaded)
        FParts->FFloatingPanels.UpdateNoData(FParts->MainPage());
}

} // namespace qelm
