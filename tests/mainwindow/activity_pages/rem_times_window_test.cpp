/*
 * Drives the loaded main window as a user would, through menu items, bar entries, mouse, wheel and
 * keys, and checks what the panel, scroll boxes, period bars and calculator show afterwards. The
 * panel tests start from CurrentStatus, which loads the window, goes to the card's driver and
 * turns the details to page 3; the period and calculator tests only load the window. A modal
 * dialog blocks its caller, so the step that answers it is registered before the call that opens
 * it.
 */
#include "chrome/entry_s.h"
#include "chrome/xelt_main_menu.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "controls/interval_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_radio_button.h"
#include "dialogs/calc_form.h"
#include "dialogs/interval_form.h"
#include "driverviews/drv_log_list.h"
#include "evaluation/driver_event.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "tests/controls/render.h"
#include "tests/mainwindow/activity_pages/activity_form_sandbox.h"
#include "tests/support/modal_steps.h"

#include <QApplication>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

class RemTimesWindow : public test::TActivityFormSandbox {
protected:
    THobixMainForm_2934& CurrentStatus() {
        THobixMainForm_2934& form = Loaded();
        form.GoToDriver(CardDriverKey);
        Child<TXeltPageControlTabsHeader>("FDriverDetailsTabs").SetActivePage(3);
        // Lets the events posted by the tab change run, so that a test reads heights and rows only
        // after them.
        QApplication::processEvents();
        return form;
    }
    TDrvRemTimesList& Panel() { return Child<TDrvRemTimesList>("FRemTimesList"); }
    TScrollBox& Box() { return Child<TScrollBox>("DriverDetailsRemTimesScrollBox"); }
    // The first point of the infringement chart whose bar holds events.
    std::optional<QPoint> InfringementBar() {
        const TRemTimesRows& rows = Panel().Rows();
        // Probes every second pixel, row by row from the top, so a bar only one pixel wide could
        // be missed. The point is in the panel's coordinates and can be used for a click as it is.
        for (int y = 0; y < rows.TotalHeight(); y += 2)
            for (int x = 0; x < 800; x += 2)
                if (rows.HintAt(x, y).Event)
                    return QPoint(x, y);
        return std::nullopt;
    }
};

TEST_F(RemTimesWindow, CurrentStatusShowsThePanelAtItsFullHeight) {
    CurrentStatus();
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_EQ(Panel().Rows().Rows().size(), 19u);
    EXPECT_EQ(Panel().height(), 797);
    EXPECT_EQ(Box().VertScrollBar.Range(), 797);
    // The click takes 84 pixels off the panel, 797 down to 713. The scroll range has to follow, or
    // the box would scroll past the panel's end.
    test::MenuItem(Form(), "DRemShowLegend")->Click();
    EXPECT_EQ(Panel().height(), 713);
    EXPECT_EQ(Box().VertScrollBar.Range(), 713);
    test::MenuItem(Form(), "DRemCalcActivity")->Click();
    EXPECT_EQ(Panel().Rows().SecondLabel(), "Last shift was: ");
    EXPECT_FALSE(Panel().Rows().CalculatedNow());
}

TEST_F(RemTimesWindow, PrintEntryPreviewsOnePortraitStatisticsPage) {
    CurrentStatus();
    int orientation = -1;
    TPrintPreview preview;
    // Stands in for the print window: it notes the orientation and builds the pages into the local
    // preview, so that title and page count can be read after the click.
    RunPrintFormRunner = [&](QWidget*, const TPrintRequest& request) {
        orientation = request.Orientation;
        preview.BeginDoc();
        request.BuildPages(preview);
        preview.EndDoc();
        return true;
    };
    Form().Entry("FRemTimesPrintEntry")->OnClick(Form().Entry("FRemTimesPrintEntry"));
    EXPECT_EQ(orientation, 0);
    EXPECT_EQ(preview.PrintJobTitle, "Statistics");
    EXPECT_EQ(preview.TotalPages(), 1);
}

TEST_F(RemTimesWindow, InfringementBarLeadsToItsDayAndTheWheelScrolls) {
    CurrentStatus();
    test::MenuItem(Form(), "DRemCalcActivity")->Click();
    const std::optional<QPoint> bar = InfringementBar();
    ASSERT_TRUE(bar) << "the card's five-hour drive is an infringement";
    // Fetched before the click, which turns the details to another page.
    const TDriverEventData* event = Panel().Rows().HintAt(bar->x(), bar->y()).Event;
    test::SendMouse(&Panel(), QEvent::MouseMove, *bar);
    test::Click(&Panel(), *bar);
    auto& tabs = Child<TXeltPageControlTabsHeader>("FDriverDetailsTabs");
    EXPECT_EQ(tabs.GetActivePage(), 1);
    TDrvLogList& log = Child<TDrvLogList>("FDriverLogList");
    ASSERT_NE(event, nullptr);
    const int day = int(event->InfringementStart);
    const int top = log.ScrollBox->VertScrollBar.Position();
    // Scrolls to the event's day a second time, from the top. Equal positions show that the click
    // on the bar went to that same day.
    log.ScrollBox->VertScrollBar.SetPosition(0);
    ASSERT_TRUE(log.ScrollToDay(day));
    EXPECT_EQ(log.ScrollBox->VertScrollBar.Position(), top) << "the log list stood at the bar's day";

    tabs.SetActivePage(3);
    QApplication::processEvents();
    Box().VertScrollBar.SetPosition(0);
    // An angle delta of -120 is one notch of a usual wheel, turned down. It is sent to the panel
    // and not to the box, so the box moves by 48 only if the panel's wheel events reach it.
    QWheelEvent down(QPointF(50, 50), Panel().mapToGlobal(QPointF(50, 50)), {}, {0, -120}, Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&Panel(), &down);
    EXPECT_EQ(Box().VertScrollBar.Position(), 48);
}

TEST_F(RemTimesWindow, PeriodDialogFromTheDriverBarSetsTheYear) {
    THobixMainForm_2934& form = Loaded();
    auto& activities = Child<TIntervalPanel>("FDriverIntervalPanel");
    auto& shifts = Child<TIntervalPanel>("FShiftsIntervalPanel");
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    // Cancelling comes first: the bars must still show the unlimited period then, which could not
    // be checked once a year had been confirmed.
    for (const bool confirm : {false, true}) {
        bool opened = false;
        test::WhenReady(
            [] { return dynamic_cast<TIntervalForm*>(QApplication::activeModalWidget()) != nullptr; },
            [&] {
                auto* dialog = dynamic_cast<TIntervalForm*>(QApplication::activeModalWidget());
                opened = true;
                dialog->rbYear->SetChecked(true);
                // Steps forward until the dialog shows the current year. The visibility check ends
                // the loop when the button is hidden.
                while (dialog->PlusYear2Button->isVisible() && dialog->ShownYear() < year)
                    dialog->PlusYear2Button->OnClick();
                (confirm ? dialog->OKKnopf : dialog->AbbruchKnopf)->OnClick();
            });
        activities.OnIntervalClick();
        EXPECT_TRUE(opened);
        const std::string shown = confirm ? Format("01.01.%d - 31.12.%d", year, year) : "All available data";
        for (TIntervalPanel* bar : {&activities, &shifts}) {
            EXPECT_EQ(bar->IntervalText(), shown) << confirm;
            EXPECT_EQ(bar->ShowAllLink(), confirm);
        }
    }
    EXPECT_EQ(form.DriverInterval().Kind, 4);
}

TEST_F(RemTimesWindow, MainMenuAndF2ToggleTheCalculator) {
    THobixMainForm_2934& form = Loaded();
    TCalcForm calculator;
    // The global points at a local form, so it is set back to null before the form goes out of
    // scope.
    CalcForm = &calculator;
    form.findChild<TXeltMainMenu*>("FMainMenu")->OnTimeCalculator();
    EXPECT_TRUE(calculator.isVisible());
    form.findChild<TXeltMainMenu*>("FMainMenu")->OnTimeCalculator();
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_TRUE(form.FormShortCut(Qt::Key_F2, {}));
    EXPECT_TRUE(calculator.isVisible());
    calculator.hide();
    CalcForm = nullptr;
}

} // namespace
} // namespace qelm
