#pragma once
// The progress panel while the detail caches load a driver's or a vehicle's files, and the error
// box naming the files they had to leave out. The caches fire the end before the rejected files,
// also after a failed load, so the window is enabled again in every case.

#include <cstdint>
#include <string>
#include <vector>

namespace qelm {

class TDriverDetailsDataList;
class TVehicleDetailsDataList;

// The window's progress panel and boxes as the load shows them.
class TDetailLoadProgressUi {
public:
    virtual ~TDetailLoadProgressUi() = default;
    // True while a dialog or box is open: the window then keeps its enabled state, so the dialog
    // is not cut off from it.
    virtual bool DialogOpen() = 0;
    virtual void EnableWindow(bool enabled) = 0;
    virtual void ShowProgressPanel(const std::string& caption) = 0;
    // The panel's bar at that position, painted at once.
    virtual void SetProgress(std::uint16_t position) = 0;
    virtual void HideProgressPanel() = 0;
    virtual void ShowError(const std::string& text) = 0;
};

class TDetailLoadProgress {
public:
    explicit TDetailLoadProgress(TDetailLoadProgressUi& ui) : FUi(ui) {}

    // The caches' load events come here while both live.
    void Wire(TDriverDetailsDataList& drivers, TVehicleDetailsDataList& vehicles);

    void Started(int captionText);
    void Progress(int percent);
    void Finished();
    void FilesRejected(const std::vector<std::string>& files);

private:
    TDetailLoadProgressUi& FUi;
};

} // namespace qelm
