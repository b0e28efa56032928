/*
 * Checks the arithmetic that turns a card read in several parts into one bar position, and the
 * panel that shows it. The first test needs no form and works on the progress object alone; the
 * second goes through the main form and looks at the caption and the bar.
 */
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/card_archiving/card_read_progress.h"
#include "startup/languages.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(CardReadProgress, PartsPlaceTheBarAndItNeverRunsBackwards) {
    TCardReadProgress progress;
    struct TStep {
        int Done, Size, Total; // a part starts; else Percent of the part
        int Percent;
        int Position;
    };
    // Positions are whole percents of Total, cut down: half of a part of 50 after 50 done is 75 of
    // 200, so 37.5 gives 37. Falling back to 0 percent would mean 25, but the bar stays at 50.
    const TStep steps[] = {
        {50, 50, 200, -1, 25}, {-1, -1, -1, 50, 37},    {-1, -1, -1, 100, 50},
        {-1, -1, -1, 0, 50},   {100, 100, 200, -1, 50}, {-1, -1, -1, 50, 75},
    };
    for (const TStep& step : steps) {
        // A negative Percent marks a row that starts a part.
        const int position = step.Percent < 0 ? progress.PartStarted(step.Done, step.Size, step.Total)
                                              : progress.Progress(step.Percent);
        EXPECT_EQ(position, step.Position) << step.Done << " " << step.Percent;
    }
}

class CardReadPanel : public test::TMainFormSandbox {};

TEST_F(CardReadPanel, AHiddenPanelGetsTheReadingCaption) {
    THobixMainForm_2934& form = Form();
    auto* caption = form.InitPanel()->findChild<TZeqLabel*>("InitCaptionLabel");
    auto* bar = form.InitPanel()->findChild<TZeqProgressBar*>("InitProgressBar");
    ASSERT_TRUE(caption && bar);
    form.ShowCardReadProgress(10);
    EXPECT_EQ(caption->Caption(), "Reading card data ...");
    EXPECT_EQ(bar->Position(), 10);
}

} // namespace
} // namespace qelm
