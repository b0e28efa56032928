/*
 * Drives the card read progress through the main form and reads the result from the widgets of its
 * init panel. One test feeds part starts and percentages and follows the bar; the other sends a
 * single percentage and looks at the caption.
 */
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/languages.h"
#include "tests/mainwindow/main_form_sandbox.h"

namespace qelm {
namespace {

class CardReadProgress : public test::TMainFormSandbox {};

TEST_F(CardReadProgress, PartsPlaceTheBarAndItNeverRunsBackwards) {
    THobixMainForm_2934& form = Form();
    form.ShowProgressPanel(LangText(1134));
    auto* bar = form.InitPanel()->findChild<TZeqProgressBar*>("InitProgressBar");
    ASSERT_TRUE(bar);
    struct TStep {
        int Done, Size, Total; // a part starts; else Percent of the part
        int Percent;
        int Position;
    };
    // The second part starts at 100 of 200, which is 50, and half of its own 100 adds 50 more, so
    // the bar shows 75.
    const TStep steps[] = {
        {50, 50, 200, -1, 25}, {-1, -1, -1, 50, 37},    {-1, -1, -1, 100, 50},
        {-1, -1, -1, 0, 50},   {100, 100, 200, -1, 50}, {-1, -1, -1, 50, 75},
    };
    for (const TStep& step : steps) {
        // A row with a negative Percent starts a part, and the others report progress within the
        // part started last.
        if (step.Percent < 0)
            form.CardReadPartStarted(step.Done, step.Size, step.Total);
        else
            form.CardReadProgress(step.Percent);
        EXPECT_EQ(bar->Position(), step.Position) << step.Done << " " << step.Percent;
    }
}

TEST_F(CardReadProgress, AHiddenPanelGetsTheReadingCaption) {
    THobixMainForm_2934& form = Form();
    auto* caption = form.InitPanel()->findChild<TZeqLabel*>("InitCaptionLabel");
    ASSERT_TRUE(caption);
    // No progress panel was opened before this call, so the caption has to come from the
    // percentage report itself.
    form.CardReadProgress(10);
    EXPECT_EQ(caption->Caption(), "Reading card data ...");
}

} // namespace
} // namespace qelm
