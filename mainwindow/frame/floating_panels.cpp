/*
 * Drives the two panels that float centred over the form: one shows the progress of longer work,
 * the other tells why a page is empty. Progress has precedence, as the hint is not brought up
 * while that panel is visible. UpdateNoDataPanel asks a callback for the page on screen, derives a
 * hint kind from the page and the list state, and then shows or hides the hint.
 */
#include "mainwindow/frame/floating_panels.h"

#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "driverviews/zeq_notebook.h"
#include "mainwindow/frame/main_window_controls.h"
#include "startup/languages.h"

#include <QApplication>
#include <algorithm>

namespace qelm {

namespace {

constexpr int CalendarPage = 3;
constexpr int BranchPage = 2;
// The calendar page has no text of its own.
constexpr int CalendarNoDataKind = 6;
constexpr int PleaseWaitText = 1758;
constexpr int NoDataLabelMargins = 48;

} // namespace

TFloatingPanels::TFloatingPanels(QWidget& form, const TMainWindowControls& controls, TListState listState,
                                 TPageOnScreen pageOnScreen)
    : FForm(form), F(controls), FListState(std::move(listState)), FPageOnScreen(std::move(pageOnScreen)) {}

void TFloatingPanels::Center(QWidget* panel) const {
    // A panel of 400 by 100 in a form of 1000 by 600 goes to (300, 250). One larger than the form
    // gets a negative offset and sticks out on both sides.
    panel->move((FForm.width() - panel->width()) / 2, (FForm.height() - panel->height()) / 2);
}

void TFloatingPanels::ShowProgressPanel(const std::string& caption) {
    F.FInitProgressBar->SetMax(100);
    F.FInitProgressBar->SetPosition(0);
    F.FInitProgressLabel->SetCaption("");
    F.FInitCaptionLabel->SetCaption(caption);
    // The widths follow the caption label, so its text is set before this; centring comes after
    // the resize because Center works with the panel's current width.
    const TProgressPanelWidths widths = ProgressPanelWidthsFor(F.FInitCaptionLabel->width());
    F.FInitPanel->resize(widths.Panel, F.FInitPanel->height());
    F.FInitProgressBar->resize(widths.Bar, F.FInitProgressBar->height());
    Center(F.FInitPanel);
    F.FInitPanel->show();
    F.FInitPanel->raise();
}

void TFloatingPanels::ShowWaitingPanel(int caption) {
    ShowProgressPanel(LangText(caption));
    // Has to follow ShowProgressPanel, which empties this label.
    F.FInitProgressLabel->SetCaption(LangText(PleaseWaitText));
}

bool TFloatingPanels::ProgressPanelShown() {
    return F.FInitPanel->isVisible();
}

void TFloatingPanels::SetProgressCaption(const std::string& caption) {
    F.FInitCaptionLabel->SetCaption(caption);
}

void TFloatingPanels::SetProgressText(const std::string& text) {
    F.FInitProgressLabel->SetCaption(text);
}

int TFloatingPanels::ProgressPosition() {
    return F.FInitProgressBar->Position();
}

void TFloatingPanels::SetProgressMax(std::uint16_t max) {
    F.FInitProgressBar->SetMax(max);
}

void TFloatingPanels::SetProgressPosition(std::uint16_t position) {
    F.FInitProgressBar->SetPosition(position);
}

void TFloatingPanels::HideProgressPanel() {
    F.FInitPanel->hide();
    F.FInitProgressBar->SetPosition(0);
    F.FInitCaptionLabel->SetCaption("");
    F.FInitProgressLabel->SetCaption("");
}

void TFloatingPanels::ShowNoData(int kind) {
    // Returning here leaves FNoDataKind alone too, so it keeps the kind of the last hint really
    // shown.
    if (F.FInitPanel->isVisible())
        return;
    FNoDataKind = kind;
    if (const std::string text = NoDataText(kind); !text.empty())
        F.FNoDataLabel->SetCaption(text);
    // The panel only grows: a label 300 wide asks for 348, and a shorter text later does not
    // shrink it again.
    F.FNoDataPanel->resize(std::max(F.FNoDataPanel->width(), F.FNoDataLabel->width() + NoDataLabelMargins),
                           F.FNoDataPanel->height());
    Center(F.FNoDataPanel);
    F.FNoDataPanel->show();
    F.FNoDataPanel->raise();
}

bool TFloatingPanels::NoDataPanelShown() {
    return F.FNoDataPanel->isVisible();
}

// Pending paints and timers run; keys and clicks wait, since this runs inside the search box's
// and the lists' own handlers, and a key handled in there would come before the one still running.
void TFloatingPanels::HideNoDataPanel() {
    F.FNoDataPanel->hide();
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TFloatingPanels::UpdateNoDataPanel() {
    if (const std::optional<int> page = FPageOnScreen())
        UpdateNoData(*page);
}

void TFloatingPanels::UpdateNoData(int mainPage) {
    if (!F.FNoDataPanel)
        return;
    const int kind = mainPage == CalendarPage ? CalendarNoDataKind
                     : mainPage == BranchPage ? NoDataHidden
                                              : NoDataKindOfPage(mainPage);
    // Hiding runs pending events even when the panel was hidden already, so timers can fire inside
    // this call.
    if (kind == NoDataHidden)
        HideNoDataPanel();
    else
        ShowNoData(kind);
}

int TFloatingPanels::NoDataKindOfPage(int mainPage) const {
    // Page 1 takes the vehicle list and notebook; every other page that gets here is treated as
    // the driver page.
    const bool vehicles = mainPage == 1;
    TNoDataListState state = FListState(vehicles);
    state.DetailsTab = (vehicles ? F.FNotebooks.VehicleDetails : F.FNotebooks.DriverDetails)->GetPageIndex();
    return NoDataKindFor(state);
}

} // namespace qelm
