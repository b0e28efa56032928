#pragma once
// What the import controller asks of the window around it: the progress panel, the blocked
// window, the catalogues and lists that follow new archive files, and its modal windows.

#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TImportControllerUi {
public:
    virtual ~TImportControllerUi() = default;

    // The owner of the questions and notices.
    virtual QWidget* Owner() = 0;
    // A dialog or box is open, so no import may start now.
    virtual bool IsBusy() = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;

    // The progress panel: shown with a caption, the line under it, its bar and the waiting form
    // with the caption of that number and "Please wait.".
    virtual void ShowProgressPanel(const std::string& caption) = 0;
    virtual void ShowWaitingPanel(int caption) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual int ProgressPosition() = 0;
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void HideProgressPanel() = 0;
    // The no-data panel goes while an import runs and comes back as the page needs it.
    virtual void HideNoDataPanel() = 0;
    virtual void UpdateNoDataPanel() = 0;
    virtual void ProcessMessages() = 0;

    // The archive's catalogues read from the archive folders again.
    virtual void ScanCardCatalogue() = 0;
    virtual void ScanVuCatalogue() = 0;
    // After new files: the active list of drivers (or vehicles) re-sorted and its shown record
    // captioned again.
    virtual void ResortAndReshow(bool drivers) = 0;
    virtual void RefreshListPages() = 0;
    virtual void UpdateStatusBarCounts() = 0;
    // The active drivers re-sorted and the driver of that key selected; nothing for an empty key.
    virtual void GoToDriver(const std::string& key) = 0;
    virtual void SetMonitoredFolders() = 0;
    // The archive's folders made sure of; false while a gone data drive waits for another folder.
    virtual bool EnsureDataFolders() = 0;

    // Runs a modal window of that class unless one runs already; false then.
    virtual bool RunDialog(const std::string& className, const std::function<void()>& run) = 0;
    // The window takes the focus back after a modal window.
    virtual void Reactivate() = 0;
};

} // namespace qelm
