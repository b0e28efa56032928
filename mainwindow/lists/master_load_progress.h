#pragma once
// The progress panel while the data provider loads the master data: the window is disabled
// meanwhile unless a dialog is open, each stage names itself, and the full bar stays a moment
// before the load's end reaches the rest of the window.

class QWidget;

namespace qelm {

class TZeqBluePanel;
class TZeqLabel;
class TZeqProgressBar;

// The progress panel's controls, as the window lays them down.
struct TLoadPanelControls {
    TZeqBluePanel* Panel = nullptr;
    TZeqProgressBar* Bar = nullptr;
    TZeqLabel* Caption = nullptr;
    TZeqLabel* Stage = nullptr;
};

// What the load asks of the window.
class TMasterLoadProgressUi {
public:
    virtual ~TMasterLoadProgressUi() = default;
    virtual bool IsAnyDialogOpen() = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual void CenterPanel(QWidget* panel) = 0;
    virtual void HideProgressPanel() = 0;
    virtual void ProcessMessages() = 0;
    // The loop, the lists and the status bar take up the loaded data, before the full bar's pause.
    virtual void MasterDataLoaded() = 0;
    // Once the panel is gone.
    virtual void MasterDataReady() = 0;
};

class TMasterLoadProgress {
public:
    TMasterLoadProgress(TMasterLoadProgressUi& ui, const TLoadPanelControls& panel)
        : FUi(ui), FPanel(panel) {}

    void LoadStarted();
    // Stages 1 to 7 name themselves; stage 0 keeps the last name.
    void LoadProgress(int value, int stage);
    void LoadFinished();

private:
    TMasterLoadProgressUi& FUi;
    TLoadPanelControls FPanel;
};

} // namespace qelm
