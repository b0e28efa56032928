// The two panels floating in the middle of the main window: the progress of file work and the
// hint why the right-hand side of the driver or vehicle page is empty.
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/no_data_kind.h"

#include <QApplication>

namespace qelm {

namespace {

constexpr int PanelHeight = 97;

TZeqLabel* PanelLabel(QWidget* panel, const char* name, int top) {
    auto* label = new TZeqLabel(panel);
    label->setObjectName(name);
    label->SetTransparent(true);
    label->SetAutoSize(true);
    label->move(24, top);
    return label;
}

} // namespace

void THobixMainForm_2934::BuildPanels() {
    FInitPanel = new TZeqBluePanel(this);
    FInitPanel->setObjectName("InitPanel");
    FInitPanel->resize(241, PanelHeight);
    FInitCaptionLabel = PanelLabel(FInitPanel, "InitCaptionLabel", 16);
    FInitProgressLabel = PanelLabel(FInitPanel, "InitProgressLabel", 36);
    FInitProgressBar = new TZeqProgressBar(FInitPanel);
    FInitProgressBar->setObjectName("InitProgressBar");
    FInitProgressBar->setGeometry(24, 60, 193, 14);
    FInitPanel->hide();
    FNoDataPanel = new TZeqBluePanel(this);
    FNoDataPanel->setObjectName("NoDataPanel");
    FNoDataPanel->resize(400, 60);
    FNoDataLabel = PanelLabel(FNoDataPanel, "NoDataLabel", 22);
    FNoDataPanel->hide();
}

void THobixMainForm_2934::CenterPanel(QWidget* panel) {
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
}

void THobixMainForm_2934::ShowProgressPanel(const std::string& caption) {
    FInitProgressBar->SetMax(100);
    FInitProgressBar->SetPosition(0);
    FInitProgressLabel->SetCaption("");
    FInitCaptionLabel->SetCaption(caption);
    const TProgressPanelWidths widths = ProgressPanelWidthsFor(FInitCaptionLabel->width());
    FInitPanel->resize(widths.Panel, FInitPanel->height());
    FInitProgressBar->resize(widths.Bar, FInitProgressBar->height());
    CenterPanel(FInitPanel);
    FInitPanel->show();
    FInitPanel->raise();
}

void THobixMainForm_2934::HideProgressPanel() {
    FInitPanel->hide();
    FInitProgressBar->SetPosition(0);
    FInitCaptionLabel->SetCaption("");
    FInitProgressLabel->SetCaption("");
}

void THobixMainForm_2934::ShowNoDataPanel(int kind) {
    if (FInitPanel->isVisible())
        return;
    FNoDataKind = kind;
    if (const std::string text = NoDataText(kind); !text.empty())
        FNoDataLabel->SetCaption(text);
    FNoDataPanel->resize(std::max(FNoDataPanel->width(), FNoDataLabel->width() + 48), FNoDataPanel->height());
    CenterPanel(FNoDataPanel);
    FNoDataPanel->show();
    FNoDataPanel->raise();
}

void THobixMainForm_2934::HideNoDataPanel() {
    FNoDataPanel->hide();
    QApplication::processEvents();
}

int THobixMainForm_2934::NoDataKindOfPage(int page) {
    const bool vehicles = page == 1;
    TNoDataListState state = FMasterLists->NoDataState(vehicles);
    state.DetailsTab = (vehicles ? FNotebooks.VehicleDetails : FNotebooks.DriverDetails)->GetPageIndex();
    return NoDataKindFor(state);
}

void THobixMainForm_2934::UpdateNoDataPanel() {
    if (!FLoop->State().ListsLoaded || !FNoDataPanel)
        return;
    const int page = MainPage();
    // The calendar page has no text of its own and shows the panel as it was.
    const int kind = page == 3 ? 6 : page == 2 ? NoDataHidden : NoDataKindOfPage(page);
    if (kind == NoDataHidden)
        HideNoDataPanel();
    else
        ShowNoDataPanel(kind);
}

} // namespace qelm
