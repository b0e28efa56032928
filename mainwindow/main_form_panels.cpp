// The two panels floating in the middle of the main window: the progress of file work and the
// hint why the right-hand side of the driver or vehicle page is empty.
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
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

void THobixMainForm_2934::TParts::BuildPanels() {
    FInitPanel = new TZeqBluePanel(&Form);
    FInitPanel->setObjectName("InitPanel");
    FInitPanel->resize(241, PanelHeight);
    FInitCaptionLabel = PanelLabel(FInitPanel, "InitCaptionLabel", 16);
    FInitProgressLabel = PanelLabel(FInitPanel, "InitProgressLabel", 36);
    FInitProgressBar = new TZeqProgressBar(FInitPanel);
    FInitProgressBar->setObjectName("InitProgressBar");
    FInitProgressBar->setGeometry(24, 60, 193, 14);
    FInitPanel->hide();
    FNoDataPanel = new TZeqBluePanel(&Form);
    FNoDataPanel->setObjectName("NoDataPanel");
    FNoDataPanel->resize(400, 60);
    FNoDataLabel = PanelLabel(FNoDataPanel, "NoDataLabel", 22);
    FNoDataPanel->hide();
}

void THobixMainForm_2934::TParts::CenterPanel(QWidget* panel) {
    panel->move((Form.width() - panel->width()) / 2, (Form.height() - panel->height()) / 2);
}

void THobixMainForm_2934::ShowProgressPanel(const std::string& caption) {
    FParts->FInitProgressBar->SetMax(100);
    FParts->FInitProgressBar->SetPosition(0);
    FParts->FInitProgressLabel->SetCaption("");
    FParts->FInitCaptionLabel->SetCaption(caption);
    const TProgressPanelWidths widths = ProgressPanelWidthsFor(FParts->FInitCaptionLabel->width());
    FParts->FInitPanel->resize(widths.Panel, FParts->FInitPanel->height());
    FParts->FInitProgressBar->resize(widths.Bar, FParts->FInitProgressBar->height());
    FParts->CenterPanel(FParts->FInitPanel);
    FParts->FInitPanel->show();
    FParts->FInitPanel->raise();
}

void THobixMainForm_2934::HideProgressPanel() {
    FParts->FInitPanel->hide();
    FParts->FInitProgressBar->SetPosition(0);
    FParts->FInitCaptionLabel->SetCaption("");
    FParts->FInitProgressLabel->SetCaption("");
}

void THobixMainForm_2934::ShowNoDataPanel(int kind) {
    if (FParts->FInitPanel->isVisible())
        return;
    FParts->FNoDataKind = kind;
    if (const std::string text = NoDataText(kind); !text.empty())
        FParts->FNoDataLabel->SetCaption(text);
    FParts->FNoDataPanel->resize(std::max(FParts->FNoDataPanel->width(), FParts->FNoDataLabel->width() + 48),
                                 FParts->FNoDataPanel->height());
    FParts->CenterPanel(FParts->FNoDataPanel);
    FParts->FNoDataPanel->show();
    FParts->FNoDataPanel->raise();
}

void THobixMainForm_2934::HideNoDataPanel() {
    FParts->FNoDataPanel->hide();
    QApplication::processEvents();
}

int THobixMainForm_2934::TParts::NoDataKindOfPage(int page) {
    const bool vehicles = page == 1;
    TNoDataListState state = FMasterLists->NoDataState(vehicles);
    state.DetailsTab = (vehicles ? FNotebooks.VehicleDetails : FNotebooks.DriverDetails)->GetPageIndex();
    return NoDataKindFor(state);
}

void THobixMainForm_2934::UpdateNoDataPanel() {
    if (!FParts->FLoop->State().ListsLoaded || !FParts->FNoDataPanel)
        return;
    const int page = FParts->MainPage();
    // The calendar page has no text of its own and shows the panel as it was.
    const int kind = page == 3 ? 6 : page == 2 ? NoDataHidden : FParts->NoDataKindOfPage(page);
    if (kind == NoDataHidden)
        HideNoDataPanel();
    else
        ShowNoDataPanel(kind);
}

} // namespace qelm
