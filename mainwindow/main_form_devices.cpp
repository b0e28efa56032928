// The device events the main loop hands the main window one per tick, the volume notifications,
// and the download key's and download device's reading, deleting and ejecting. One card, one key
// and one download device are handled at a time.
#include "acquisition/device_events.h"
#include "acquisition/download_key.h"
#include "acquisition/pcsc.h"
#include "acquisition/pcsc_card.h"
#include "acquisition/quillo_sync.h"
#include "chrome/xelt_status_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_window_drives.h"
#include "mainwindow/status_bar_texts.h"
#include "mainwindow/volume_arrival.h"
#include "platform/rtl/strings.h"
#include "platform/system/tick_count.h"
#include "startup/entry/program_entry.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace qelm {

namespace {

namespace fs = std::filesystem;

void Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

} // namespace

void THobixMainForm_2934::ShowWaitingPanel(int caption) {
    ShowProgressPanel(LangText(caption));
    FInitProgressLabel->SetCaption(LangText(1758));
}

void THobixMainForm_2934::UsbVolumeArrived(const std::string& drive, bool network) {
    const bool enabled = isEnabled();
    setEnabled(false);
    QueueArrivedVolume(*FEventList, MainWindowDrives(), drive, network, IsRemoteSession);
    setEnabled(enabled);
}

void THobixMainForm_2934::UsbVolumeRemoved(const std::string& drive) {
    if (FQuilloDrive.empty() || IncludeTrailingPathDelimiter(drive) != FQuilloDrive)
        return;
    FQuilloDrive.clear();
    FStatusBar->SetQuilloStateStr(LangText(2731));
    QApplication::processEvents();
}

void THobixMainForm_2934::KeyDriveGone(const std::string& drive) {
    // The loop hands its own field in; it is cleared below.
    const std::string root = IncludeTrailingPathDelimiter(drive);
    TMainLoopState& state = FLoop->State();
    if (!state.FKeyDrive.empty() && root == state.FKeyDrive) {
        state.FKeyDrive.clear();
        FStatusBar->SetKeyStateStr(LangText(1351));
    } else if (!FQuilloDrive.empty() && root == FQuilloDrive) {
        FQuilloDrive.clear();
        FStatusBar->SetQuilloStateStr(LangText(2731));
    } else {
        return;
    }
    QApplication::processEvents();
}

void THobixMainForm_2934::DownloadKeyInserted(const std::string& drive, bool atStart) {
    TMainLoopState& state = FLoop->State();
    if (!state.FKeyDrive.empty())
        return;
    state.FKeyDrive = IncludeTrailingPathDelimiter(drive);
    const std::string found = DeviceStateText(state.FKeyDrive, 1350, 1351);
    FStatusBar->SetKeyStateStr(found);
    if (atStart && !qelm::AskYesNo(this, Format(LangText(3236), state.FKeyDrive) + "|" + LangText(3237)))
        return;
    const std::string root = state.FKeyDrive;
    Sleep(1000);
    if (FNoDataPanel->isVisible())
        HideNoDataPanel();
    setEnabled(false);
    FStatusBar->SetKeyStateStr(LangText(1451));
    ShowWaitingPanel(1451);
    QApplication::processEvents();
    QApplication::processEvents();
    try {
        ImportKeyFiles(root);
    } catch (const std::exception&) {
        // The key is released below all the same.
    }
    FStatusBar->SetKeyStateStr(found);
    EjectDrive(root);
    setEnabled(true);
    HideProgressPanel();
    UpdateNoDataPanel();
}

void THobixMainForm_2934::ImportKeyFiles(const std::string& drive) {
    std::vector<std::string> files;
    CollectTachoFiles(files, drive);
    if (!files.empty()) {
        ImportFiles(files, true);
        return;
    }
    ShowEmptyKeyProgress();
    FStatusBar->SetKeyStateStr(LangText(2016));
    MsgBox.ShowInfo(LangText(2016), this);
}

// A visible second of progress, so that the user sees the key was read before the message.
void THobixMainForm_2934::ShowEmptyKeyProgress() {
    FInitProgressBar->SetMax(20);
    for (std::uint16_t step = 1; step <= 20; ++step) {
        FInitProgressBar->SetPosition(step);
        Sleep(50);
        QApplication::processEvents();
    }
}

void THobixMainForm_2934::QuilloInserted(const std::string& drive) {
    if (!FQuilloDrive.empty())
        return;
    FQuilloDrive = IncludeTrailingPathDelimiter(drive);
    FStatusBar->SetQuilloStateStr(DeviceStateText(FQuilloDrive, 2733, 2731));
    const std::string root = FQuilloDrive;
    setEnabled(false);
    ShowWaitingPanel(2472);
    QApplication::processEvents();
    const bool synced = SyncQuillo(root);
    HideProgressPanel();
    setEnabled(true);
    EjectDrive(root);
    if (synced) {
        FStatusBar->SetQuilloStateStr(LangText(2735));
        return;
    }
    MsgBox.ShowError("<b>" + LangText(2472) + "||" + LangText(2438), this);
    FStatusBar->SetQuilloStateStr(LangText(2734));
}

bool THobixMainForm_2934::SyncQuillo(const std::string& drive) {
    TSyncQuillo sync;
    sync.OnProgress = [this](int percent) { QuilloSyncProgress(percent); };
    try {
        if (!sync.Run(drive))
            return false;
    } catch (const std::exception&) {
        return false;
    }
    QuilloSyncProgress(100);
    Sleep(500);
    return true;
}

void THobixMainForm_2934::QuilloSyncProgress(int percent) {
    FInitProgressBar->SetPosition(ProgressValue(percent));
    FStatusBar->SetQuilloStateStr(LangText(2732) + "... (" + std::to_string(percent) + " %)");
    QApplication::processEvents();
}

void THobixMainForm_2934::EjectDrive(const std::string& drive) {
    const TDriveSource& drives = MainWindowDrives();
    if (drives.Eject)
        drives.Eject(VolumeAt(drives, drive));
}

bool THobixMainForm_2934::ConnectCard(TPCSCReader& reader) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (reader.Connect(SCARD_SHARE_SHARED))
            return true;
        Sleep(500);
    }
    return false;
}

void THobixMainForm_2934::CardInserted(const std::string& reader, const std::string& atr) {
    if (!FLoop->State().FCardReader.empty())
        return;
    TPCSCReader* device = FPCSC->FindReader(reader);
    if (!device)
        return;
    if (!ConnectCard(*device)) {
        SetCardState(5);
        return;
    }
    try {
        HandleInsertedCard(reader, atr);
    } catch (const std::exception&) {
        // The card is powered down below all the same.
    }
    if (TPCSCReader* still = FPCSC->FindReader(reader))
        still->Disconnect(SCARD_UNPOWER_CARD);
}

void THobixMainForm_2934::HandleInsertedCard(const std::string& reader, const std::string& atr) {
    if (MsgBox.IsShowing())
        MsgBox.CloseCurrent();
    TPCSCCard card(*FPCSC, reader);
    if (TPCSCCard::IsTokenAtr(atr)) {
        if (FDataReady)
            TokenCardInserted(reader, atr, card);
        return;
    }
    if (!card.IsTachoCard())
        return;
    SetCardState(4);
    FLoop->State().FCardReader = reader;
    FLoop->State().FArchivePending = true;
}

void THobixMainForm_2934::CardRemoved(const std::string& reader) {
    TokenReadersChanged();
    TMainLoopState& state = FLoop->State();
    if (state.FCardReader == reader) {
        state.FCardReader.clear();
        if (FArchiveBusy || FSending->Busy()) {
            QuestionBox.CancelCurrent();
            MsgBox.CloseCurrent();
        }
        SetCardState(2);
    }
    ForgetTokenCard(reader);
}

// A card error blocks its reader until the card is pulled; with two or more readers it is ignored.
void THobixMainForm_2934::CardError(const std::string& reader) {
    TokenCardFailed();
    if (FPCSC->Readers.size() > 1)
        return;
    TMainLoopState& state = FLoop->State();
    if (state.FCardReader.empty()) {
        state.FCardReader = reader;
        SetCardState(3);
    }
    ForgetTokenCard(reader);
}

void THobixMainForm_2934::ForgetTokenCard(const std::string& reader) {
    if (FTokenReader != reader)
        return;
    FTokenReader.clear();
    FTokenAtr.clear();
}

void THobixMainForm_2934::ReaderFound(const std::string&) {
    TokenReadersChanged();
    if (FLoop->State().FCardReader.empty() && FPCSC->Readers.size() == 1)
        SetCardState(2);
}

void THobixMainForm_2934::ReaderRemoved(const std::string& reader) {
    TokenReadersChanged();
    if (FLoop->State().FCardReader == reader)
        FLoop->State().FCardReader.clear();
    if (FPCSC->Readers.empty())
        SetCardState(1);
}

} // namespace qelm
