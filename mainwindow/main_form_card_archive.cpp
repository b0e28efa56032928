// Archiving the driver card that the card handler found: the read into a download image under a
// progress panel, the archive decision, the signature check, the file in the card-file folders,
// the driver's refresh and the questions that queue the upload, the mail and the overview print.
#include "acquisition/archive_file.h"
#include "acquisition/pcsc.h"
#include "acquisition/signature_check.h"
#include "archive/data_provider.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/archive_dialogs.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/card_archive_choices.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/test_trace.h"
#include "platform/rtl/date_time.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <algorithm>
#include <cmath>
#include <optional>

namespace qelm {

namespace {

constexpr int AfterReadPause = 50;
constexpr int CardFileKind = 1;

// Halves to even, as the bar's arithmetic has always rounded.
int RoundedPercent(double value) {
    return static_cast<int>(std::nearbyint(value));
}

// The hourglass and the disabled window for the time of the read, back on every way out.
class TCardReadScope {
public:
    explicit TCardReadScope(QWidget& window) : FWindow(window) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FWindow.setEnabled(false);
    }
    ~TCardReadScope() {
        FWindow.setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    TCardReadScope(const TCardReadScope&) = delete;
    TCardReadScope& operator=(const TCardReadScope&) = delete;

private:
    QWidget& FWindow;
};

// Ends the archiving and powers the card down, also when a step raised.
class TCardSession {
public:
    TCardSession(TPCSCReader& reader, bool& busy) : FReader(reader), FBusy(busy) {}
    ~TCardSession() {
        FBusy = false;
        FReader.Disconnect(SCARD_UNPOWER_CARD);
    }
    TCardSession(const TCardSession&) = delete;
    TCardSession& operator=(const TCardSession&) = delete;

private:
    TPCSCReader& FReader;
    bool& FBusy;
};

TStandingAnswer AskStandingQuestion(QWidget* owner, int text, bool& askAgain) {
    const std::vector<std::string> captions = {LangText(1001), LangText(1002), LangText(1003),
                                               LangText(1141)};
    const std::uint8_t answer = QuestionBox.Ask(LangText(text), 3, owner, 0, qbYes | qbNo, &captions, true);
    askAgain = QuestionBox.AskAgain;
    return answer == 0 ? TStandingAnswer::Yes : answer == 1 ? TStandingAnswer::No : TStandingAnswer::Cancel;
}

} // namespace

void THobixMainForm_2934::ArchiveInsertedCard(const std::string& reader) {
    TestTrace("archive card " + reader);
    TPCSCReader* found = FPCSC ? FPCSC->FindReader(reader) : nullptr;
    if (!found)
        return;
    if (!ConnectCard(*found)) {
        SetCardState(5);
        return;
    }
    TCardSession session(*found, FArchiveBusy);
    TPCSCCard card(*FPCSC, reader);
    TArchiveFile file(card);
    if (ReadInsertedCard(*found, file))
        ArchiveReadCard(*found, file);
}

bool THobixMainForm_2934::ReadInsertedCard(TPCSCReader& reader, TArchiveFile& file) {
    bool read = false;
    {
        TCardReadScope scope(*this);
        HideNoDataPanel();
        ShowProgressPanel(LangText(1134));
        if (Settings->EnsureDataFolders())
            SetMonitoredFolders();
        QApplication::processEvents();
        reader.BeginTransaction();
        reader.ResetCard();
        if (file.ReadCardBasics() && file.ReadSizes()) {
            FProgressStart = 0;
            file.OnFileProgress = [this](std::size_t done, std::size_t size, std::size_t total) {
                CardReadPartStarted(int(done), int(size), int(total));
            };
            file.OnProgress = [this](int percent) { CardReadProgress(percent); };
            read = file.ReadApplicationData();
        }
        file.OnFileProgress = nullptr;
        file.OnProgress = nullptr;
        reader.EndTransaction();
        Delay(AfterReadPause);
        HideProgressPanel();
    }
    if (!read)
        MsgBox.ShowError(LangText(1135), this);
    UpdateNoDataPanel();
    return read;
}

void THobixMainForm_2934::ArchiveReadCard(TPCSCReader& reader, TArchiveFile& file) {
    FArchiveBusy = true;
    FCardReadTime = Now();
    std::string key;
    file.DriverKey(key);
    TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
    const int days =
        CardDaysSinceDownload(driver != nullptr, driver ? driver->LastDownload : 0, FCardReadTime);
    const TCardArchiveDecision decision =
        DecideCardArchive(*Settings, days, [this](int due) { return AskSaveCard(this, due); });
    std::vector<std::uint8_t> image(kCardImageBufferSize);
    std::size_t length = 0;
    if (!file.BuildImage(image, length)) {
        MsgBox.ShowError(LangText(1135), this);
        return;
    }
    image.resize(length);
    if (!CardSignaturesAccepted(image)) {
        MsgBox.ShowInfo(LangText(1504), this);
        return;
    }
    std::string savedPath;
    if (CardSaveDue(*Settings, decision, days))
        savedPath = SaveCardImage(file, driver);
    if (!savedPath.empty())
        WriteCardDownloadTime(reader, file);
    RefreshCardDriver(key, driver != nullptr, image, !savedPath.empty());
    QueueCardFollowUps(key, savedPath);
    FLoop->State().FDriverRescanCountdown = 1;
    FLoop->State().FDriverToSelect = key;
}

// A card whose only fault is the authority certificate of a test card is taken when the user says so.
bool THobixMainForm_2934::CardSignaturesAccepted(std::span<const std::uint8_t> image) {
    TErrorList problems;
    if (CheckCardSignatures(image, "", &problems))
        return true;
    return !problems.empty() && problems.front().Kind == 8 &&
           qelm::AskYesNo(this, LangText(2964) + "|" + LangText(2965) + "||<b>" + LangText(2966));
}

// The path of the file in data folder 1; empty when it could not be written.
std::string THobixMainForm_2934::SaveCardImage(const TArchiveFile& file, TDriverData* driver) {
    std::string fileName;
    file.BuildFileName(fileName);
    if (driver)
        driver->ClearCardImage();
    std::string savedPath;
    const std::string folder = Settings->CFilesPath();
    if (SaveReadOnly(file, folder, fileName)) {
        savedPath = folder + fileName;
        if (driver)
            driver->CardOnly = false;
    } else {
        MsgBox.ShowError(LangText(1137) + "|" + folder + fileName, this);
    }
    if (Settings->DoubleSave) {
        const std::string mirror = Settings->CFilesPath2();
        if (!SaveReadOnly(file, mirror, fileName))
            MsgBox.ShowError(LangText(1913) + "|" + mirror + fileName, this);
    }
    return savedPath;
}

bool THobixMainForm_2934::SaveReadOnly(const TArchiveFile& file, const std::string& folder,
                                       const std::string& fileName) {
    if (folder.empty() || (!DirectoryExists(folder) && !ForceDirectories(folder)))
        return false;
    if (!file.SaveToFile(folder, fileName))
        return false;
    SetReadOnly(folder + fileName);
    return true;
}

// The card learns it was downloaded only once a file in the archive holds that download.
void THobixMainForm_2934::WriteCardDownloadTime(TPCSCReader& reader, TArchiveFile& file) {
    reader.BeginTransaction();
    file.WriteDownloadDate(FCardReadTime);
    reader.EndTransaction();
}

void THobixMainForm_2934::RefreshCardDriver(const std::string& key, bool known,
                                            std::span<const std::uint8_t> image, bool saved) {
    if (saved && known) {
        DriverDetailsList->Remove(key);
        ShowDriverDetails(key, true);
        FDataProvider->ScanCFiles();
    } else if (saved) {
        FDataProvider->ScanCFiles();
        ShowDriverDetails(key, true);
        FDataProvider->ScanCFiles();
    } else {
        if (TDriverData* driver = known ? DriversTable->Find(key) : nullptr) {
            driver->SetCardImage(image);
            DriverDetailsList->Remove(key);
            ShowDriverDetails(key, true);
        } else {
            TDriverData::CreateFromCard(key, image, TDriverData::CardSource, FCardReadTime, false);
        }
        FLists.ActiveDrivers->Resort();
        GoToDriver(key);
    }
    UpdateStatusBarCounts();
}

void THobixMainForm_2934::QueueCardFollowUps(const std::string& key, const std::string& savedPath) {
    TMainLoopState& state = FLoop->State();
    TSendQueue& sends = FSending->Queue();
    const TCardFollowUps followUps = [&] {
        std::optional<TSendQueue::THold> hold;
        if (!savedPath.empty())
            hold.emplace(sends);
        return AskCardFollowUps(*Settings, !savedPath.empty(), [this](int text, bool& again) {
            return AskStandingQuestion(this, text, again);
        });
    }();
    if (followUps.Upload)
        sends.QueueUpload(savedPath, CardFileKind);
    if (followUps.Mail)
        sends.QueueMail(savedPath, CardFileKind);
    if (followUps.PrintOverview) {
        state.FPrintOverviewPending = true;
        state.FPrintOverviewDriver = key;
        state.FPrintOverviewReadTime = FCardReadTime;
    }
}

void THobixMainForm_2934::CardReadPartStarted(int done, int size, int total) {
    if (total <= 0)
        return;
    FProgressStart = RoundedPercent(done * 100.0 / total);
    FProgressSpan = RoundedPercent(size * 100.0 / total);
    CardReadProgress(RoundedPercent(double(done) / total));
}

void THobixMainForm_2934::CardReadProgress(int percent) {
    if (!FInitPanel->isVisible())
        FInitCaptionLabel->SetCaption(LangText(1134));
    const int position = RoundedPercent(percent * FProgressSpan / 100.0) + FProgressStart;
    if (position > FInitProgressBar->Position() || position == 0)
        FInitProgressBar->SetPosition(ProgressValue(position));
    QApplication::processEvents();
}

} // namespace qelm
