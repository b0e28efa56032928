/*
 * Checks the signatures of download files and reports the outcome. The record commands collect
 * catalogue names from a list's rows and turn them into paths, while the file dialog supplies
 * paths directly. Both routes meet in CheckSignaturesOf, which runs a card or vehicle unit check
 * over each file, gathers the problems in one list and then shows a single result. The owner
 * window's enabled state guards against a second run, because events are processed between files.
 */
#include "mainwindow/commands/signatures/signature_checks.h"

#include "acquisition/file_types.h"
#include "archive/archive_names.h"
#include "archive/cfile_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/mfile_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/xelt_question.h"
#include "dialogs/sig_error_form.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/strings.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/system/special_folders.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <fstream>
#include <iterator>

namespace qelm {

namespace {

// Used both when the chosen records have no files and when a check is started with an empty list.
constexpr int NoFilesText = 1476;
// The smallest number of files that brings up the progress panel: two files run without it, three
// show it.
constexpr int ProgressFrom = 3;
// Handed to Delay between the last progress position and the hiding of the panel, so the finished
// state can be seen.
constexpr int PanelLinger = 200;
constexpr const char* CheckBaseDirValue = "CheckBaseDir";

// A file that cannot be opened gives an empty vector, not an exception; CheckEachFile turns that
// into a problem.
std::vector<std::uint8_t> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The window disabled for the command's run, enabled again also when an exception passes.
class TDisabledWhile {
public:
    explicit TDisabledWhile(QWidget* window) : FWindow(window) { FWindow->setEnabled(false); }
    // Enables the window whatever its state was before, so instances must not be nested: the inner
    // one would end the outer one's lock. This is why the two checks by name leave the disabling
    // to their callers.
    ~TDisabledWhile() { FWindow->setEnabled(true); }
    TDisabledWhile(const TDisabledWhile&) = delete;
    TDisabledWhile& operator=(const TDisabledWhile&) = delete;

private:
    QWidget* FWindow;
};

// The hourglass for the lifetime; the previous cursor comes back.
class THourglass {
public:
    THourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~THourglass() { QApplication::restoreOverrideCursor(); }
    // Override cursors form a stack in Qt, so a copy would pop one more than was pushed.
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

// Each catalogue name as its file lies in the folder, whatever the case on disk; the catalogue's
// index spares a listing of the folder per name.
template <class TCatalogue>
std::vector<std::string> ArchivedPaths(const TCatalogue* catalogue, const std::string& folder,
                                       const std::vector<std::string>& names) {
    // Gives one path per name, in the same order. Without a catalogue, or for a name it cannot
    // resolve, the path is built from folder and name, so the file is still checked and a missing
    // one gets reported.
    std::vector<std::string> paths;
    for (const std::string& name : names) {
        const std::string path = catalogue ? catalogue->FilePath(name) : std::string();
        paths.push_back(path.empty() ? ArchiveTarget(folder, name) : path);
    }
    return paths;
}

} // namespace

// Gathers file names in two steps, rows to keys and keys to records; the member pointer selects
// which file list of the record is read. An empty result means that the user has already been told
// why, so callers just stop.
template <class TRecord>
std::vector<std::string>
TSignatureChecks::RecordFiles(TKuvoListView& list, bool all, int noSelectionText,
                              const std::function<TRecord*(const std::string& key)>& find,
                              std::vector<TArchivedFile> TRecord::*files) {
    std::vector<std::string> keys;
    // With all set the selection is ignored. An empty list then yields no keys and ends in the
    // message about no files, not the one about a missing selection.
    if (all) {
        for (int i = 0; i < list.GetItemCount(); ++i)
            keys.push_back(list.GetItem(i)->Key);
    } else if (const std::string key = list.SelectedKey(); !key.empty()) {
        keys.push_back(key);
    } else {
        MsgBox.ShowError(LangText(noSelectionText), FUi.Owner());
        return {};
    }
    // Keys without a record are skipped silently. Three rows with 2 files, no record and 1 file
    // give 3 names.
    std::vector<std::string> names;
    for (const std::string& key : keys)
        if (TRecord* record = find(key))
            for (const TArchivedFile& file : record->*files)
                names.push_back(file.FileName);
    if (names.empty())
        MsgBox.ShowInfo(LangText(NoFilesText), FUi.Owner());
    return names;
}

void TSignatureChecks::CheckDriverSignatures(bool all) {
    // A disabled window means that a command is already running; its event processing could
    // otherwise start this one inside it.
    if (!FUi.Owner()->isEnabled())
        return;
    const TDisabledWhile disabled(FUi.Owner());
    // The table is tested at each lookup, so without one no record is found and the message about
    // no files appears.
    const std::function<TDriverData*(const std::string&)> find = [](const std::string& key) {
        return DriversTable ? DriversTable->Find(key) : nullptr;
    };
    if (const auto names = RecordFiles(FDrivers, all, 2579, find, &TDriverData::CardFiles); !names.empty())
        CheckCardFileSignatures(names);
}

void TSignatureChecks::CheckVehicleSignatures(bool all) {
    if (!FUi.Owner()->isEnabled())
        return;
    const TDisabledWhile disabled(FUi.Owner());
    const std::function<TVehicleData*(const std::string&)> find = [](const std::string& key) {
        return VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    };
    if (const auto names = RecordFiles(FVehicles, all, 2580, find, &TVehicleData::VehicleUnitFiles);
        !names.empty())
        CheckVuFileSignatures(names);
}

// Takes catalogue names, not paths. The root key is read through this when a file is checked, so a
// key set beforehand takes effect.
void TSignatureChecks::CheckCardFileSignatures(const std::vector<std::string>& names) {
    CheckSignaturesOf(
        ArchivedPaths(CFileTable.get(), Settings->CFilesPath(), names),
        [this](std::span<const std::uint8_t> image, const std::string& path, TErrorList& problems) {
            CheckCardSignaturesUnder(image, SignatureRootKey, path, &problems, false);
        });
}

void TSignatureChecks::CheckVuFileSignatures(const std::vector<std::string>& names) {
    CheckSignaturesOf(
        ArchivedPaths(MFileTable.get(), Settings->MFilesPath(), names),
        [this](std::span<const std::uint8_t> image, const std::string& path, TErrorList& problems) {
            CheckVuSignaturesUnder(image, SignatureRootKey, path, &problems);
        });
}

// These files may be of mixed kinds, so each one's content, not its name or folder, decides which
// check runs.
void TSignatureChecks::CheckFileSignatures(const std::vector<std::string>& paths) {
    const TDisabledWhile disabled(FUi.Owner());
    CheckSignaturesOf(
        paths, [this](std::span<const std::uint8_t> image, const std::string& path, TErrorList& problems) {
            if (IsCardImage(image))
                CheckCardSignaturesUnder(image, SignatureRootKey, path, &problems, false);
            else
                CheckVuSignaturesUnder(image, SignatureRootKey, path, &problems);
        });
}

void TSignatureChecks::CheckSignaturesOf(const std::vector<std::string>& paths, const TCheck& check) {
    const int count = int(paths.size());
    if (count >= ProgressFrom) {
        FUi.ShowProgressPanel(LangText(1417));
        // Maximum and position are both capped at 65535, so with 70000 files the bar is full at
        // file 65535 and stays there.
        FUi.SetProgressMax(std::min(count, 0xFFFF));
    }
    TErrorList problems;
    {
        const THourglass hourglass;
        // Declared after the hourglass and therefore destroyed before it: the panel closes first,
        // then the cursor returns. This also happens when a check throws.
        struct TPanelEnd {
            TSignatureChecksUi& Ui;
            ~TPanelEnd() {
                Ui.SetProgressPosition(100);
                Delay(PanelLinger);
                Ui.HideProgressPanel();
                QApplication::processEvents();
            }
        } panelEnd{FUi};
        CheckEachFile(paths, check, problems);
    }
    // Placed after the block so that the result appears with the panel gone and the normal cursor
    // back.
    ShowSignatureResult(problems, count);
}

void TSignatureChecks::CheckEachFile(const std::vector<std::string>& paths, const TCheck& check,
                                     TErrorList& problems) {
    const int count = int(paths.size());
    for (int i = 0; i < count; ++i) {
        const std::string& path = paths[std::size_t(i)];
        FUi.SetProgressText(LangText(2588) + " " + IntToStr(i + 1) + " " + LangText(1333) + " " +
                            IntToStr(count));
        // Lets the new text be painted before the file is read and checked, which blocks the event
        // loop.
        QApplication::processEvents();
        const std::vector<std::uint8_t> image = ReadCheckedFile ? ReadCheckedFile(path) : ReadWhole(path);
        // Remembers the size to tell whether this file added a problem. If 4 were listed, the
        // image is empty and there are still 4 afterwards, an entry for the path makes it 5; if
        // the check reported something itself, no second entry is added.
        const std::size_t before = problems.size();
        check(image, path, problems);
        // An unreadable file is checked as empty; whatever the check says, it is a problem.
        if (image.empty() && problems.size() == before)
            problems.push_back({path, 2, 0, 0, "", false});
        FUi.SetProgressPosition(std::min(i + 1, 0xFFFF));
    }
}

void TSignatureChecks::CheckChosenFileSignatures() {
    TOpenFileRequest request;
    request.Filter = LangText(1460);
    request.StartFolder = RegReadString(CheckBaseDirValue, DocumentsFolder());
    std::vector<std::string> chosen;
    // Cancelling leaves the remembered folder as it was.
    if (!ExecuteOpenFilesDialog(FUi.Owner(), request, chosen) || chosen.empty())
        return;
    // The first file's folder stands for the whole choice and is stored before the check, so it is
    // kept even if the check fails.
    RegWriteString(CheckBaseDirValue, ExtractFilePath(chosen.front()));
    CheckFileSignatures(chosen);
}

void TSignatureChecks::ShowSignatureResult(const TErrorList& problems, int fileCount) {
    // Tested first, because an empty run also has no problems and would otherwise be reported as a
    // successful check.
    if (fileCount == 0) {
        MsgBox.ShowInfo(LangText(NoFilesText), FUi.Owner());
        return;
    }
    if (problems.empty()) {
        MsgBox.ShowInfo(SignaturesCheckedText(fileCount) + "|" + LangText(1419), FUi.Owner());
        return;
    }
    ShowSignatureErrors(FUi.Owner(), problems, fileCount,
                        [this](const std::vector<std::string>& paths) { FUi.MailCardFiles(paths); });
}

} // namespace qelm
