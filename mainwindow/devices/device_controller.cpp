/*
 * Turns card, reader and drive events into key imports, Quillo syncs, card archiving and status
 * bar texts. The card service and the drive scan put their findings into FEventList, and
 * ProcessNextEvent passes them on to the handlers bound in the constructor. FKeyDrive,
 * FQuilloDrive and FCardReader record the device in use and also act as locks: while one is set, a
 * further insertion of its kind is ignored. Start has to be called after construction to set the
 * card service going.
 */
#include "mainwindow/devices/device_controller.h"

#include "acquisition/device_events.h"
#include "acquisition/download_key.h"
#include "acquisition/pcsc.h"
#include "acquisition/pcsc_card.h"
#include "acquisition/quillo_sync.h"
#include "archive/drivers_table.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "mainwindow/card_archiving/card_archiver.h"
#include "mainwindow/common/test_trace.h"
#include "mainwindow/devices/device_controller_ui.h"
#include "mainwindow/devices/status_bar_texts.h"
#include "mainwindow/devices/volume_arrival.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/threads/call_queue.h"
#include "platform/ui/window_messages.h"
#include "startup/entry/program_entry.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "ui/xelt_message.h"

#include <chrono>
#include <future>
#include <thread>

namespace qelm {

namespace {

// "The drive %s could not be ejected. ..."
constexpr int NotEjectedText = 3800;

void Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The future's get rethrows here what the eject call threw on its own thread. Such an exception
// counts as a failed eject.
bool Ejected(std::future<bool>& ejecting) {
    try {
        return ejecting.get();
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

TDeviceController::TDeviceController(TDeviceControllerUi& ui, TZeqAppSettings& settings, TDriveSource& drives)
    : FUi(ui), FSettings(settings), FDrives(drives) {
    // The event list comes first because the objects created below push their findings into it.
    FEventList = std::make_unique<TXeltEventList>();
    FEventList->OnCardInsert = [this](const std::string& reader, const std::string& atr) {
        CardInserted(reader, atr);
    };
    FEventList->OnCardRemove = [this](const std::string& reader) { CardRemoved(reader); };
    FEventList->OnCardError = [this](const std::string& reader) { CardError(reader); };
    FEventList->OnReaderFound = [this](const std::string& reader) { ReaderFound(reader); };
    FEventList->OnReaderRemoved = [this](const std::string& reader) { ReaderRemoved(reader); };
    FEventList->OnKeyInserted = [this](const std::string& drive, bool atStart) {
        DownloadKeyInserted(drive, atStart);
    };
    FEventList->OnQuilloInserted = [this](const std::string& drive, const std::string&, const std::string&) {
        QuilloInserted(drive);
    };
    // The volume monitor only wakes us; the comparison of the volumes runs on the main thread.
    FComponentUSB = std::make_unique<TComponentUSB>(
        [this] {
            // The call is posted under this object as its key, which lets the destructor discard
            // it. FComponentUSB is tested again inside because the call runs later than the
            // notification that caused it.
            MainThreadCalls().Post(this, [this] {
                if (FComponentUSB)
                    FComponentUSB->HandleDeviceChange();
            });
        },
        FDrives);
    FComponentUSB->OnVolumeArrival = [this](TComponentUSB*, const std::string& drive, bool network) {
        UsbVolumeArrived(drive, network);
    };
    FComponentUSB->OnVolumeRemoval = [this](TComponentUSB*, const std::string& drive, bool) {
        UsbVolumeRemoved(drive);
    };
    FDownLoadKey = std::make_unique<TDownLoadKey>(FDrives);
    FDownLoadKey->OnKeyFound = [this](TDownLoadKey* sender, const std::string& drive, bool atStartUp) {
        FEventList->AddKeyInserted(sender, drive, atStartUp);
    };
    FDownLoadKey->OnQuilloFound = [this](TDownLoadKey* sender, const std::string& drive,
                                         const std::string& product, const std::string& text,
                                         const std::string& serial) {
        FEventList->AddQuilloInserted(sender, drive, product, text, serial);
    };
    // The scan comes after both callbacks are set, so that a key or Quillo already plugged in
    // reaches the event list.
    FDownLoadKey->ScanAll();
    CreateReaders();
}

void TDeviceController::CreateReaders() {
    FPCSC = std::make_unique<TPCSC>();
    // Card events are posted to this object and applied in event(), so the reader state changes on
    // the thread this object lives in.
    FPCSC->PostCardEvent = [this](TCardEvent event) { PostValue(this, std::move(event)); };
    FPCSC->OnReaderFound = [this](void* sender, const std::string& reader) {
        FEventList->AddReaderFound(sender, reader);
    };
    FPCSC->OnReaderRemoved = [this](void* sender, const std::string& reader) {
        FEventList->AddReaderRemoved(sender, reader);
    };
    FPCSC->OnCardInsert = [this](void* sender, const std::string& reader, const std::string& atr) {
        FEventList->AddCardInsert(sender, reader, atr);
    };
    FPCSC->OnCardRemove = [this](void* sender, const std::string& reader) {
        FEventList->AddCardRemove(sender, reader);
    };
    FPCSC->OnCardError = [this](void* sender, const std::string& reader) {
        FEventList->AddCardError(sender, reader);
    };
    // The archiver keeps working with *FPCSC, so the card service must be created before it. The
    // drivers table is fetched through a function, so a table created or replaced later is the one
    // used.
    FArchiver = std::make_unique<TCardArchiver>(
        *FPCSC, FSettings, [] { return DriversTable.get(); }, [] { return Now(); });
}

// Users go before what they use: the archiver before the card service, and the event list last,
// because the callbacks of the others push into it.
TDeviceController::~TDeviceController() {
    FArchiver.reset();
    FPCSC.reset();
    MainThreadCalls().Discard(this);
    FComponentUSB.reset();
    FDownLoadKey.reset();
    FEventList.reset();
}

void TDeviceController::Start() {
    FPCSC->Start();
}

bool TDeviceController::event(QEvent* event) {
    // Events that do not carry a TCardEvent go on to QObject.
    if (const TCardEvent* card = PostedValueOf<TCardEvent>(event)) {
        FPCSC->ApplyCardEvent(*card);
        return true;
    }
    return QObject::event(event);
}

// Changes the remembered state without writing to the status bar. UpdateStatusBarTexts brings the
// texts in line with it.
void TDeviceController::Reset() {
    FQuilloDrive.clear();
    FCardState = 2;
}

void TDeviceController::SetCardState(int state) {
    TestTrace("card state " + std::to_string(state));
    FCardState = state;
    // States 1 to 5 map to texts 2738 to 2742, so state 4 shows 2741. The callers set 1 when no
    // reader is left, 2 for a reader without a card, 3 after a card error, 4 for an accepted card
    // and 5 when connecting failed. A state outside the range is stored but leaves the text alone.
    if (FStatusBar && state >= 1 && state <= 5)
        FStatusBar->SetCardStateStr(LangText(2737 + state));
}

void TDeviceController::UpdateStatusBarTexts() {
    if (!FStatusBar)
        return;
    // Setting the stored state again changes nothing but writes its text anew.
    SetCardState(FCardState);
    FStatusBar->SetKeyStateStr(DeviceStateText(FKeyDrive, 1350, 1351));
    FStatusBar->SetQuilloStateStr(DeviceStateText(FQuilloDrive, 2733, 2731));
}

void TDeviceController::ProcessNextEvent(bool keyEventsAllowed) {
    FEventList->ProcessNext(keyEventsAllowed);
}

bool TDeviceController::SmartCardServiceAvailable() {
    return FPCSC->ServiceAvailable();
}

void TDeviceController::WarnOfMissingSmartCardService() {
    TestTrace("smart card warning");
    FUi.ShowWarning("<b>" + LangText(2107) + "||" + LangText(2108) + "|" + LangText(2109) + "|" +
                    LangText(2110));
}

void TDeviceController::UsbVolumeArrived(const std::string& drive, bool network) {
    // The earlier state is put back instead of plain true, so a window that was already disabled
    // stays disabled.
    const bool enabled = FUi.WindowEnabled();
    FUi.SetWindowEnabled(false);
    QueueArrivedVolume(*FEventList, FDrives, drive, network, IsRemoteSession);
    FUi.SetWindowEnabled(enabled);
}

void TDeviceController::UsbVolumeRemoved(const std::string& drive) {
    // FQuilloDrive is stored with a trailing delimiter, so the reported drive gets one as well
    // before the comparison. The key's drive is not handled here but in KeyDriveGone.
    if (FQuilloDrive.empty() || IncludeTrailingPathDelimiter(drive) != FQuilloDrive)
        return;
    FQuilloDrive.clear();
    FStatusBar->SetQuilloStateStr(LangText(2731));
    FUi.ProcessMessages();
}

void TDeviceController::ScanKeys() {
    FDownLoadKey->ScanKeys();
}

bool TDeviceController::DrivePresent(const std::string& drive) {
    return FDownLoadKey->DrivePresent(drive);
}

// Forgets whichever device sat on that drive, which allows the next one of its kind to be
// accepted. A drive that is neither of the two leaves state and texts unchanged.
void TDeviceController::KeyDriveGone(const std::string& drive) {
    const std::string root = IncludeTrailingPathDelimiter(drive);
    if (!FKeyDrive.empty() && root == FKeyDrive) {
        FKeyDrive.clear();
        FStatusBar->SetKeyStateStr(LangText(1351));
    } else if (!FQuilloDrive.empty() && root == FQuilloDrive) {
        FQuilloDrive.clear();
        FStatusBar->SetQuilloStateStr(LangText(2731));
    } else {
        return;
    }
    FUi.ProcessMessages();
}

void TDeviceController::DownloadKeyInserted(const std::string& drive, bool atStart) {
    // The drive stays recorded after the import and the eject, so further keys are ignored until
    // KeyDriveGone clears it.
    if (!FKeyDrive.empty())
        return;
    FKeyDrive = IncludeTrailingPathDelimiter(drive);
    const std::string found = DeviceStateText(FKeyDrive, 1350, 1351);
    FStatusBar->SetKeyStateStr(found);
    // The question is put for a key found at the start; one plugged in later is read without
    // asking. After a no the key stays recorded but is neither read nor ejected.
    if (atStart && !FUi.AskYesNo(Format(LangText(3236), LabelLiteral(FKeyDrive)) + "|" + LangText(3237)))
        return;
    // The messages processed below could lead to KeyDriveGone, which empties FKeyDrive. The copy
    // keeps the path for the import and the eject.
    const std::string root = FKeyDrive;
    Sleep(1000);
    FUi.HideNoDataPanel();
    FUi.SetWindowEnabled(false);
    FStatusBar->SetKeyStateStr(LangText(1451));
    FUi.ShowWaitingPanel(1451);
    FUi.ProcessMessages();
    FUi.ProcessMessages();
    try {
        ImportKeyFiles(root);
    } catch (const std::exception&) {
        // The key is released below all the same.
    }
    FStatusBar->SetKeyStateStr(found);
    // The window is enabled after the eject, so it takes no input while EjectDrive waits and
    // processes messages.
    EjectDrive(root);
    FUi.SetWindowEnabled(true);
    FUi.HideProgressPanel();
    FUi.UpdateNoDataPanel();
}

void TDeviceController::ImportKeyFiles(const std::string& drive) {
    std::vector<std::string> files;
    CollectTachoFiles(files, drive);
    // With files found, the window does the import. Otherwise the progress runs through empty and
    // text 2016 appears in the status bar and in a box.
    if (!files.empty()) {
        FUi.ImportKeyFiles(files);
        return;
    }
    ShowEmptyKeyProgress();
    FStatusBar->SetKeyStateStr(LangText(2016));
    FUi.ShowInfo(LangText(2016));
}

// A visible second of progress, so that the user sees the key was read before the message.
void TDeviceController::ShowEmptyKeyProgress() {
    FUi.SetProgressMax(20);
    // Twenty steps of 50 ms make up the second, with messages processed after each one so the bar
    // is seen moving.
    for (int step = 1; step <= 20; ++step) {
        FUi.SetProgressPosition(step);
        Sleep(50);
        FUi.ProcessMessages();
    }
}

void TDeviceController::QuilloInserted(const std::string& drive) {
    if (!FQuilloDrive.empty())
        return;
    FQuilloDrive = IncludeTrailingPathDelimiter(drive);
    FStatusBar->SetQuilloStateStr(DeviceStateText(FQuilloDrive, 2733, 2731));
    // Kept apart from FQuilloDrive, which UsbVolumeRemoved may clear while messages are processed
    // during the sync.
    const std::string root = FQuilloDrive;
    FUi.SetWindowEnabled(false);
    FUi.ShowWaitingPanel(2472);
    FUi.ProcessMessages();
    // SyncQuillo turns a std::exception into false, so the panel is closed and the drive ejected
    // after a failure too. The result is reported after that.
    const bool synced = SyncQuillo(root);
    FUi.HideProgressPanel();
    FUi.SetWindowEnabled(true);
    EjectDrive(root);
    if (synced) {
        FStatusBar->SetQuilloStateStr(LangText(2735));
        return;
    }
    FUi.ShowError("<b>" + LangText(2472) + "||" + LangText(2438));
    FStatusBar->SetQuilloStateStr(LangText(2734));
}

bool TDeviceController::SyncQuillo(const std::string& drive) {
    TSyncQuillo sync;
    sync.OnProgress = [this](int percent) { QuilloSyncProgress(percent); };
    try {
        if (!sync.Run(drive))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    // Reached on success alone: the full bar stays for half a second before the caller hides the
    // panel.
    QuilloSyncProgress(100);
    Sleep(500);
    return true;
}

void TDeviceController::QuilloSyncProgress(int percent) {
    FUi.SetProgressPosition(percent);
    FStatusBar->SetQuilloStateStr(LangText(2732) + "... (" + std::to_string(percent) + " %)");
    FUi.ProcessMessages();
}

// Unmounting can take seconds on a busy drive: the window goes on painting meanwhile.
void TDeviceController::EjectDrive(const std::string& drive) {
    // A drive source without an eject function leaves the drive mounted, and no warning is shown.
    if (!FDrives.Eject)
        return;
    // The launch policy is needed: a deferred task would never report ready, and the loop below
    // would not end. VolumeAt is an argument, so it runs here on the calling thread before the
    // eject starts.
    std::future<bool> ejecting = std::async(std::launch::async, FDrives.Eject, VolumeAt(FDrives, drive));
    while (ejecting.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
        FUi.ProcessMessages();
    if (!Ejected(ejecting))
        FUi.ShowWarning(Format(LangText(NotEjectedText), LabelLiteral(ExcludeTrailingPathDelimiter(drive))));
}

// Makes up to three attempts with 500 ms after each failed one. A card that keeps refusing
// therefore holds up this thread for 1.5 seconds plus the time of the attempts.
bool TDeviceController::ConnectCard(TPCSCReader& reader) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (reader.Connect(SCARD_SHARE_SHARED))
            return true;
        Sleep(500);
    }
    return false;
}

// A driver card stays connected until its archiving, which powers it down; any other card is
// powered down at once.
void TDeviceController::CardInserted(const std::string& reader, const std::string& atr) {
    // A set FCardReader means a card is held for archiving or a card error blocks the reader, so
    // another card is ignored.
    if (!FCardReader.empty())
        return;
    // The event waited in the list, and the reader may have been unplugged since.
    TPCSCReader* device = FPCSC->FindReader(reader);
    if (!device)
        return;
    if (!ConnectCard(*device)) {
        // FCardReader stays empty here, so the next insertion is tried again.
        SetCardState(5);
        return;
    }
    bool keep = false;
    try {
        keep = HandleInsertedCard(reader, atr);
    } catch (const std::exception&) {
        // The card is powered down below all the same.
    }
    if (!keep)
        device->Disconnect(SCARD_UNPOWER_CARD);
}

// Returns true when the connection must be kept, which is the case for a driver card handed over
// for archiving. A box still open is closed first.
bool TDeviceController::HandleInsertedCard(const std::string& reader, const std::string& atr) {
    if (MsgBox.IsShowing())
        MsgBox.CloseCurrent();
    TPCSCCard card(*FPCSC, reader);
    // A token is recognised by its ATR alone, before the card itself is examined. It does not
    // occupy FCardReader, and until the master data is loaded it is not passed on to the window.
    if (TPCSCCard::IsTokenAtr(atr)) {
        if (FUi.MasterDataLoaded())
            TokenCardInserted(reader, atr, card);
        return false;
    }
    if (!card.IsTachoCard())
        return false;
    SetCardState(4);
    // Set before the request goes out, because ArchiveCard turns away a reader that is not the one
    // in FCardReader.
    FCardReader = reader;
    FUi.RequestCardArchive(reader);
    return true;
}

TCardArchiveResult TDeviceController::ArchiveCard(const std::string& reader, TCardArchiveUi& ui) {
    // Between the request and this call the card may have been pulled, which clears FCardReader.
    // The reader then no longer matches and an empty result is returned.
    TPCSCReader* device = reader == FCardReader ? FPCSC->FindReader(reader) : nullptr;
    if (!device)
        return {};
    // A daemon restarted meanwhile took the connection with it.
    if (device->CardHandle == -1 && !ConnectCard(*device)) {
        SetCardState(5);
        return {};
    }
    return FArchiver->Archive(*device, ui);
}

void TDeviceController::TokenCardInserted(const std::string& reader, const std::string& atr, TPCSCCard& card) {
    FTokenReader = reader;
    FTokenAtr = atr;
    TestTrace("token inserted " + reader);
    FUi.TokenCardInserted(reader, atr, card);
}

void TDeviceController::CardRemoved(const std::string& reader) {
    FUi.TokenReadersChanged();
    if (FCardReader == reader) {
        FCardReader.clear();
        // A question or box open while archiving or sending is busy is closed, so that the work
        // does not go on waiting for an answer about a card that is gone.
        if (FArchiver->Busy() || FUi.SendingBusy()) {
            QuestionBox.CancelCurrent();
            MsgBox.CloseCurrent();
        }
        SetCardState(2);
    }
    // Runs for whichever reader was reported, as the token's reader is tracked apart from
    // FCardReader.
    ForgetTokenCard(reader);
}

// A card error blocks its reader until the card is pulled; with two or more readers it is ignored.
void TDeviceController::CardError(const std::string& reader) {
    // The window hears of the failure even when the check below ignores the error for the reader
    // state.
    FUi.TokenCardFailed();
    if (FPCSC->Readers.size() > 1)
        return;
    // A card already held is left as it is. Otherwise storing the reader makes CardInserted refuse
    // cards until CardRemoved or ReaderRemoved clears it.
    if (FCardReader.empty()) {
        FCardReader = reader;
        SetCardState(3);
    }
    ForgetTokenCard(reader);
}

void TDeviceController::ForgetTokenCard(const std::string& reader) {
    // An event from another reader must not make the token forgotten.
    if (FTokenReader != reader)
        return;
    FTokenReader.clear();
    FTokenAtr.clear();
}

void TDeviceController::ReaderFound(const std::string&) {
    FUi.TokenReadersChanged();
    // The text changes for the first reader alone. A second reader, or one found while FCardReader
    // is set, leaves the card state standing.
    if (FCardReader.empty() && FPCSC->Readers.size() == 1)
        SetCardState(2);
}

void TDeviceController::ReaderRemoved(const std::string& reader) {
    FUi.TokenReadersChanged();
    // Without this, a reader unplugged with its card inside would keep later cards in other
    // readers from being accepted.
    if (FCardReader == reader)
        FCardReader.clear();
    if (FPCSC->Readers.empty())
        SetCardState(1);
}

} // namespace qelm
