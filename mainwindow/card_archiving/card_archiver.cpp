/*
 * Takes an inserted driver card from the read to the follow-up questions. Archive sets up the
 * session, Read fills the archive file from the card, and only a successful read goes on to Store.
 * Store decides, builds and checks the image, saves it where due, writes the download time to the
 * card and then asks about sending and printing. The result is filled on the way, so its fields
 * count only once Accepted is set. The card stays connected until Archive returns, because the
 * download time is written late.
 */
#include "mainwindow/card_archiving/card_archiver.h"

#include "acquisition/archive_file.h"
#include "acquisition/pcsc.h"
#include "acquisition/pcsc_card.h"
#include "acquisition/signature_check.h"
#include "archive/drivers_table.h"
#include "mainwindow/card_archiving/card_archive_ui.h"
#include "mainwindow/card_archiving/card_read_progress.h"
#include "mainwindow/common/test_trace.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "startup/settings.h"

namespace qelm {

namespace {

// Ends the archiving and powers the card down, also when a step raised.
class TCardSession {
public:
    TCardSession(TPCSCReader& reader, bool& busy) : FReader(reader), FBusy(busy) {}
    ~TCardSession() {
        // The flag is cleared here, so the early returns in Store need no cleanup of their own.
        FBusy = false;
        FReader.Disconnect(SCARD_UNPOWER_CARD);
    }
    TCardSession(const TCardSession&) = delete;
    TCardSession& operator=(const TCardSession&) = delete;

private:
    TPCSCReader& FReader;
    bool& FBusy;
};

// The folder must end with its delimiter, because the file name is simply appended to it. A
// missing folder is created; an empty one counts as a failure.
bool SaveReadOnly(const TArchiveFile& file, const std::string& folder, const std::string& fileName) {
    if (folder.empty() || (!DirectoryExists(folder) && !ForceDirectories(folder)))
        return false;
    if (!file.SaveToFile(folder, fileName))
        return false;
    SetReadOnly(folder + fileName);
    return true;
}

} // namespace

TCardArchiver::TCardArchiver(TPCSC& pcsc, TZeqAppSettings& settings, std::function<TDriversTable*()> drivers,
                             std::function<double()> now)
    : FPCSC(pcsc), FSettings(settings), FDrivers(std::move(drivers)), FNow(std::move(now)) {}

TCardArchiveResult TCardArchiver::Archive(TPCSCReader& reader, TCardArchiveUi& ui) {
    TestTrace("archive card " + reader.Name);
    // Declared first and so destroyed last: the card and file objects are gone before the reader
    // is disconnected.
    TCardSession session(reader, FBusy);
    TPCSCCard card(FPCSC, reader.Name);
    TArchiveFile file(card);
    TCardArchiveResult result;
    if (Read(reader, file, ui))
        Store(reader, file, ui, result);
    return result;
}

bool TCardArchiver::Read(TPCSCReader& reader, TArchiveFile& file, TCardArchiveUi& ui) {
    ui.BeginRead(LangText(1134));
    // The transaction spans the reset and the whole read, and ends before any message box opens.
    reader.BeginTransaction();
    reader.ResetCard();
    bool read = false;
    // The sizes are read only after the basics succeeded; if either fails, no application data are
    // read.
    if (file.ReadCardBasics() && file.ReadSizes()) {
        TCardReadProgress progress;
        file.OnFileProgress = [&](std::size_t done, std::size_t size, std::size_t total) {
            ui.ReadProgress(progress.PartStarted(int(done), int(size), int(total)));
        };
        file.OnProgress = [&](int percent) { ui.ReadProgress(progress.Progress(percent)); };
        read = file.ReadApplicationData();
    }
    // The handlers refer to the progress object, whose scope has ended, while the file lives on
    // into Store.
    file.OnFileProgress = nullptr;
    file.OnProgress = nullptr;
    reader.EndTransaction();
    // Called for a failed read too, and before the error box, so the box opens over a window that
    // is enabled again.
    ui.EndRead();
    if (!read)
        ui.ShowError(LangText(1135));
    return read;
}

void TCardArchiver::Store(TPCSCReader& reader, TArchiveFile& file, TCardArchiveUi& ui,
                          TCardArchiveResult& result) {
    FBusy = true;
    // Taken once, so the count of days, the result and the date written to the card agree.
    result.ReadTime = FNow();
    file.DriverKey(result.DriverKey);
    TDriversTable* drivers = FDrivers();
    // The table may not be there yet; the driver then counts as unknown and as due.
    TDriverData* driver = drivers ? drivers->Find(result.DriverKey) : nullptr;
    result.KnownDriver = driver != nullptr;
    const int days = CardDaysSinceDownload(driver != nullptr, driver ? driver->LastDownload : 0, result.ReadTime);
    const TCardArchiveDecision decision =
        DecideCardArchive(FSettings, days, [&ui](int due) { return ui.AskArchive(due); });
    // The buffer is given its full size for building and is then cut to the length actually used.
    result.Image.resize(kCardImageBufferSize);
    std::size_t length = 0;
    if (!file.BuildImage(result.Image, length)) {
        ui.ShowError(LangText(1135));
        return;
    }
    result.Image.resize(length);
    if (!SignaturesAccepted(result.Image, ui)) {
        ui.ShowInfo(LangText(1504));
        return;
    }
    // Set whatever the archive decision was: a card that gets no file still carries its image to
    // the window.
    result.Accepted = true;
    if (CardSaveDue(FSettings, decision, days))
        result.SavedPath = SaveImage(file, driver, ui);
    // The path, not the decision, is tested, since saving can fail. An empty path also leaves just
    // the print question below.
    if (!result.SavedPath.empty())
        WriteDownloadTime(reader, file, result.ReadTime);
    result.FollowUps = AskCardFollowUps(FSettings, !result.SavedPath.empty(),
                                        [&ui](int text, bool& again) { return ui.AskStanding(text, again); });
}

// A card whose only fault is the authority certificate of a test card is taken when the user says so.
bool TCardArchiver::SignaturesAccepted(std::span<const std::uint8_t> image, TCardArchiveUi& ui) {
    TErrorList problems;
    if (CheckCardSignatures(image, "", &problems))
        return true;
    // The user is asked only when the listed problem allows it; a failed check with an empty list
    // is refused without a question.
    return !problems.empty() && problems.front().Kind == 8 &&
           ui.AskYesNo(LangText(2964) + "|" + LangText(2965) + "||<b>" + LangText(2966));
}

// The path of the file in data folder 1; empty when it could not be written.
std::string TCardArchiver::SaveImage(const TArchiveFile& file, TDriverData* driver, TCardArchiveUi& ui) {
    std::string fileName;
    file.BuildFileName(fileName);
    // The image held in the driver's record is cleared before the save is tried, whether or not it
    // succeeds.
    if (driver)
        driver->ClearCardImage();
    std::string savedPath;
    const std::string folder = FSettings.CFilesPath();
    if (SaveReadOnly(file, folder, fileName)) {
        savedPath = folder + fileName;
        if (driver)
            driver->CardOnly = false;
    } else {
        ui.ShowError(LangText(1137) + "|" + LabelLiteral(folder + fileName));
    }
    // The second copy is tried even if the first failed. Its own failure is shown but does not
    // change the returned path.
    if (FSettings.DoubleSave) {
        const std::string mirror = FSettings.CFilesPath2();
        if (!SaveReadOnly(file, mirror, fileName))
            ui.ShowError(LangText(1913) + "|" + LabelLiteral(mirror + fileName));
    }
    return savedPath;
}

// The card learns it was downloaded only once a file in the archive holds that download.
void TCardArchiver::WriteDownloadTime(TPCSCReader& reader, TArchiveFile& file, double readTime) {
    // Read has already ended its transaction, so writing needs a new one.
    reader.BeginTransaction();
    file.WriteDownloadDate(readTime);
    reader.EndTransaction();
}

} // namespace qelm
