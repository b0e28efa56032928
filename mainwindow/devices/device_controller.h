#pragma once
// The main window's devices: the smart-card readers, the device-event queue, the volume monitor and
// the download key scan, the card state and the status bar's device texts. A reader thread's card
// change reaches it as one queued event; an inserted driver card is connected once, and that
// connection is handed to the card archiver. One card, one key and one download device are
// handled at a time. A drive is a mount point.

#include "mainwindow/card_archiving/card_archive_result.h"

#include <QObject>
#include <memory>
#include <string>

namespace qelm {

class TCardArchiveUi;
class TCardArchiver;
class TComponentUSB;
class TDeviceControllerUi;
class TDownLoadKey;
class TPCSC;
class TPCSCCard;
class TPCSCReader;
class TXeltEventList;
class TXeltStatusBar;
class TZeqAppSettings;
struct TDriveSource;

class TDeviceController : public QObject {
    Q_OBJECT
public:
    // Builds the producers and scans for keys; the readers are watched from Start on.
    TDeviceController(TDeviceControllerUi& ui, TZeqAppSettings& settings, TDriveSource& drives);
    // The producers stop first, so that no report of theirs reaches a queue that is gone.
    ~TDeviceController() override;

    void Start();
    void SetStatusBar(TXeltStatusBar* bar) { FStatusBar = bar; }
    // The device texts anew, in the current language.
    void UpdateStatusBarTexts();
    void Reset();

    // Card states 1-5 show their text (2738-2742) in the status bar.
    void SetCardState(int state);
    int CardState() const { return FCardState; }
    // Archives the driver card waiting on that reader; nothing when it was pulled meanwhile.
    TCardArchiveResult ArchiveCard(const std::string& reader, TCardArchiveUi& ui);

    // The device events the loop hands over one per tick.
    void ProcessNextEvent(bool keyEventsAllowed);
    void UsbVolumeArrived(const std::string& drive, bool network);
    void UsbVolumeRemoved(const std::string& drive);
    void DownloadKeyInserted(const std::string& drive, bool atStart);
    // The key poll of the loop.
    void ScanKeys();
    bool DrivePresent(const std::string& drive);
    void KeyDriveGone(const std::string& drive);
    void QuilloInserted(const std::string& drive);
    void QuilloSyncProgress(int percent);
    void CardInserted(const std::string& reader, const std::string& atr);
    void CardRemoved(const std::string& reader);
    void CardError(const std::string& reader);
    void ReaderFound(const std::string& reader);
    void ReaderRemoved(const std::string& reader);
    void EjectDrive(const std::string& drive);

    bool SmartCardServiceAvailable();
    // The start's warning that cards cannot be read without the smart-card service.
    void WarnOfMissingSmartCardService();
    TPCSC* PCSC() const { return FPCSC.get(); }
    TXeltEventList* EventList() const { return FEventList.get(); }
    const std::string& KeyDrive() const { return FKeyDrive; }
    const std::string& QuilloDrive() const { return FQuilloDrive; }
    // The reader whose card is handled or blocked; empty when none.
    const std::string& CardReader() const { return FCardReader; }
    // The reader and answer-to-reset of the licence token lying on a reader; empty when none.
    const std::string& TokenReader() const { return FTokenReader; }
    const std::string& TokenAtr() const { return FTokenAtr; }

protected:
    bool event(QEvent* event) override;

private:
    void CreateReaders();
    void ImportKeyFiles(const std::string& drive);
    void ShowEmptyKeyProgress();
    bool SyncQuillo(const std::string& drive);
    // Connects to the card in shared mode, three tries 500 ms apart.
    bool ConnectCard(TPCSCReader& reader);
    // True when the card stays connected for its archiving.
    bool HandleInsertedCard(const std::string& reader, const std::string& atr);
    void TokenCardInserted(const std::string& reader, const std::string& atr, TPCSCCard& card);
    void ForgetTokenCard(const std::string& reader);

    TDeviceControllerUi& FUi;
    TZeqAppSettings& FSettings;
    TDriveSource& FDrives;
    TXeltStatusBar* FStatusBar = nullptr;
    std::unique_ptr<TXeltEventList> FEventList;
    std::unique_ptr<TComponentUSB> FComponentUSB;
    std::unique_ptr<TDownLoadKey> FDownLoadKey;
    std::unique_ptr<TPCSC> FPCSC;
    std::unique_ptr<TCardArchiver> FArchiver;
    int FCardState = 2;
    std::string FCardReader;
    std::string FKeyDrive;
    std::string FQuilloDrive;
    std::string FTokenReader;
    std::string FTokenAtr;
};

} // namespace qelm
