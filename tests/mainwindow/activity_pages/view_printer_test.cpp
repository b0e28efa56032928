/*
 * Checks in which orientation views and branch lists are printed, and which message appears when a
 * view has nothing expanded. No real preview opens: the fixture puts its own function into
 * RunPrintFormRunner, which notes each request. BoxOf catches the message box by reading and
 * closing it from a timer. Both runners are globals, so TearDown resets them before the fixture
 * goes.
 */
#include "mainwindow/activity_pages/view_printer.h"

#include "controls/zeq_label.h"
#include "mainwindow/activity_pages/activity_view_rules.h"
#include "reports/company_list_print.h"
#include "reports/page_builder.h"
#include "reports/print_form.h"
#include "tests/mainwindow/frame/window_runners.h"
#include "tests/support/config_sandbox.h"
#include "ui/xelt_message.h"

#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// The preview answered in its place, noting the owner and orientation of every request.
class ViewPrinter : public test::TConfigSandbox {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        RunPrintFormRunner = [this](QWidget* owner, const TPrintRequest& request) {
            EXPECT_EQ(owner, &FWindow);
            FOrientations.push_back(request.Orientation);
            return true;
        };
    }
    void TearDown() override {
        // The installed runner holds a pointer to this fixture and must not outlive it.
        test::ResetWindowRunners();
        TConfigSandbox::TearDown();
    }
    // The lines of the box the call shows, "|"-separated; empty when it shows none.
    static std::string BoxOf(const std::function<void()>& call) {
        std::string shown;
        QTimer answer;
        answer.setSingleShot(true);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (!MsgBox.Form)
                return;
            // Unused label slots, hidden labels and blank ones are left out, so the text holds
            // just what a user would read.
            for (const TZeqLabel* label : MsgBox.Form->Labels)
                if (label && label->isVisibleTo(MsgBox.Form) && !label->Caption().empty())
                    shown += (shown.empty() ? "" : "|") + label->Caption();
            // Closing the box is what lets the blocked call return.
            MsgBox.CloseCurrent();
        });
        // Started before the call because a modal box blocks inside it; the timer then fires from
        // the box's own event loop. Without a box the call returns, the timer dies unfired and the
        // text stays empty.
        answer.start(100);
        call();
        return shown;
    }

    // Must be declared before FPrinter, which is built from it.
    QWidget FWindow;
    TViewPrinter FPrinter{FWindow};
    std::vector<int> FOrientations;
};

TEST_F(ViewPrinter, AViewPrintsInItsLevelsOrientationOrSaysNothingIsExpanded) {
    // With nothing to print, medium and low explain themselves in a box, while high stays silent;
    // neither case reaches the preview.
    const struct {
        TDetailLevel level;
        bool canPrint;
        std::vector<int> orientations;
        std::string box;
    } cases[] = {
        {dlHigh, true, {PrintLandscape}, ""},
        {dlMedium, true, {PrintLandscape}, ""},
        {dlLow, true, {PrintPortrait}, ""},
        {dlMedium, false, {}, NothingExpandedMessage(dlMedium)},
        {dlLow, false, {}, NothingExpandedMessage(dlLow)},
        {dlHigh, false, {}, ""},
    };
    for (const auto& c : cases) {
        FOrientations.clear();
        const std::string box =
            BoxOf([&] { FPrinter.PrintView(c.level, c.canPrint, [](TPrintPreview&) {}); });
        EXPECT_EQ(FOrientations, c.orientations) << c.level << " " << c.canPrint;
        EXPECT_EQ(box, c.box) << c.level << " " << c.canPrint;
    }
}

TEST_F(ViewPrinter, BranchListsPrintPortraitOnlyWithAnId) {
    std::vector<std::string> lists;
    CompanyListPagesRunner = [&](int kind, const std::string& id) {
        lists.push_back(std::to_string(kind) + " " + id);
        return TPageBuilder([](TPrintPreview&) {});
    };
    FPrinter.PrintBranchList(5, "013_DRIVER");
    FPrinter.PrintBranchList(6, "");
    FPrinter.PrintBranchList(0, "7");
    // Kind 6 had an empty id, so its pages were not even requested. Kind 0 is a valid kind: the id
    // alone decides.
    EXPECT_EQ(lists, (std::vector<std::string>{"5 013_DRIVER", "0 7"}));
    EXPECT_EQ(FOrientations, (std::vector<int>{PrintPortrait, PrintPortrait}));
}

} // namespace
} // namespace qelm
