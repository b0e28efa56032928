#pragma once
// What the device controller asks of the window around it: the progress panel, the blocked window,
// boxes, the import of a download key's files and the archive request for a driver card.

#include <string>
#include <vector>

namespace qelm {

class TPCSCCard;

class TDeviceControllerUi {
public:
    virtual ~TDeviceControllerUi() = default;

    // The progress panel with the caption of that number and "Please wait.".
    virtual void ShowWaitingPanel(int caption) = 0;
    virtual void SetProgressMax(int max) = 0;
    virtual void SetProgressPosition(int position) = 0;
    virtual void HideProgressPanel() = 0;
    // The no-data panel goes while a device is read and comes back as the page needs it.
    virtual void HideNoDataPanel() = 0;
    virtual void UpdateNoDataPanel() = 0;
    virtual bool WindowEnabled() = 0;
    virtual void SetWindowEnabled(bool enabled) = 0;
    virtual void ProcessMessages() = 0;

    virtual bool AskYesNo(const std::string& text) = 0;
    virtual void ShowInfo(const std::string& text) = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowWarning(const std::string& text) = 0;

    virtual void ImportKeyFiles(const std::vector<std::string>& files) = 0;
    // The master data are loaded: a licence token may be handled.
    virtual bool MasterDataLoaded() = 0;
    // A driver card waits connected on that reader; the loop archives it when it may.
    virtual void RequestCardArchive(const std::string& reader) = 0;
    virtual bool SendingBusy() = 0;
    // A licence token lies connected on that reader while the master data are loaded.
    virtual void TokenCardInserted(const std::string& reader, const std::string& atr, TPCSCCard& card) = 0;
    // Readers came or went, or a card failed: an open token window follows.
    virtual void TokenReadersChanged() = 0;
    virtual void TokenCardFailed() = 0;
};

} // namespace qelm
