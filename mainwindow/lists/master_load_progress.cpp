/*
 * Drives the progress panel through one load: LoadStarted resets and shows it, LoadProgress moves
 * the bar and names the stage, and LoadFinished hands over the data and hides it. Messages are
 * processed at each step so the panel repaints during the load.
 */
#include "mainwindow/lists/master_load_progress.h"

#include "controls/flat_progress_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "startup/languages.h"

namespace qelm {

namespace {

constexpr int LoadCaption = 2587;
// The full bar stays on screen this long after a load.
constexpr int FullBarShownMs = 200;

// Stage 1 gives 2581 and stage 7 gives 2870; any other stage gives 0, which LoadProgress shows as
// an empty caption.
int StageText(int stage) {
    static const int texts[] = {2581, 2582, 2583, 2584, 2585, 2586, 2870};
    return stage >= 1 && stage <= 7 ? texts[stage - 1] : 0;
}

} // namespace

void TMasterLoadProgress::LoadStarted() {
    if (!FUi.IsAnyDialogOpen())
        FUi.SetWindowEnabled(false);
    FUi.CenterPanel(FPanel.Panel);
    FPanel.Panel->show();
    FPanel.Panel->raise();
    FPanel.Bar->SetMax(100);
    FPanel.Bar->SetPosition(0);
    FPanel.Stage->SetCaption("");
    FPanel.Caption->SetCaption(LangText(LoadCaption) + "...");
    FUi.ProcessMessages();
}

void TMasterLoadProgress::LoadProgress(int value, int stage) {
    FPanel.Bar->SetPosition(ProgressValue(value));
    if (stage > 0)
        FPanel.Stage->SetCaption(StageText(stage) ? LangText(StageText(stage)) : std::string());
    FUi.ProcessMessages();
}

void TMasterLoadProgress::LoadFinished() {
    // The data is taken up while the window is still disabled; MasterDataReady waits until the
    // panel is hidden.
    FUi.MasterDataLoaded();
    Delay(FullBarShownMs);
    if (!FUi.IsAnyDialogOpen())
        FUi.SetWindowEnabled(true);
    FUi.HideProgressPanel();
    FUi.MasterDataReady();
    FUi.ProcessMessages();
}

} // namespace qelm
