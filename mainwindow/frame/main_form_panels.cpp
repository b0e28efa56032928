// The two panels floating in the middle of the main window, shown and hidden by their own class.
#include "mainwindow/activity_pages/no_data_views.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/lists/master_lists_page.h"

namespace qelm {

// Handed to FFloatingPanels as a callback. The master lists page supplies the state of the lists,
// and only the field Views is filled in here, from the page that vehicles selects: true reads the
// vehicle views, false the driver views.
TNoDataListState THobixMainForm_2934::TParts::NoDataState(bool vehicles) const {
    TNoDataListState state = FMasterLists->NoDataState(vehicles);
    state.Views = vehicles ? NoDataViewsOf(VehicleViews()) : NoDataViewsOf(DriverViews());
    return state;
}

void THobixMainForm_2934::TParts::CenterPanel(QWidget* panel) {
    FFloatingPanels.Center(panel);
}

void THobixMainForm_2934::ShowProgressPanel(const std::string& caption) {
    FParts->FFloatingPanels.ShowProgressPanel(caption);
}

void THobixMainForm_2934::HideProgressPanel() {
    FParts->FFloatingPanels.HideProgressPanel();
}

// ApplyMainWindowLanguage also calls this for a panel already visible, with its current kind, to
// show it again after a change of language.
void THobixMainForm_2934::ShowNoDataPanel(int kind) {
    FParts->FFloatingPanels.ShowNoData(kind);
}

void THobixMainForm_2934::HideNoDataPanel() {
    FParts->FFloatingPanels.HideNoDataPanel();
}

// The panels fetch what they need through the callbacks they were built with: NoDataState, and the
// main page, which is nullopt until the loop's state has ListsLoaded set.
void THobixMainForm_2934::UpdateNoDataPanel() {
    FParts->FFloatingPanels.UpdateNoDataPanel();
}

} // namespace qelm
