// The signature checks of the archived files of the master records and of files chosen on disk.
#include "acquisition/file_types.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/xelt_question.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/sig_error_form.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <fstream>
#include <iterator>

namespace qelm {

namespace {

constexpr int NoFilesText = 1476;
constexpr int ProgressFrom = 3;
constexpr int PanelLinger = 200;

std::vector<std::uint8_t> ReadWhole(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The window disabled for the command's run, enabled again also when an exception passes.
class TDisabledWhile {
public:
    explicit TDisabledWhile(QWidget* window) : FWindow(window) { FWindow->setEnabled(false); }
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
    THourglass(const THourglass&) = delete;
    THourglass& operator=(const THourglass&) = delete;
};

std::vector<std::string> Prefixed(const std::string& folder, const std::vector<std::string>& names) {
    std::vector<std::string> paths;
    for (const std::string& name : names)
        paths.push_back(folder + name);
    return paths;
}

} // namespace

template <class TRecord>
std::vector<std::string>
THobixMainForm_2934::RecordFiles(TKuvoListView* list, bool all, int noSelectionText,
                                 const std::function<TRecord*(const std::string& key)>& find,
                                 std::vector<TArchivedFile> TRecord::*files) {
    std::vector<std::string> keys;
    if (all) {
        for (int i = 0; i < list->GetItemCount(); ++i)
            keys.push_back(list->GetItem(i)->Key);
    } else if (const std::string key = list->SelectedKey(); !key.empty()) {
        keys.push_back(key);
    } else {
        MsgBox.ShowError(LangText(noSelectionText), this);
        return {};
    }
    std::vector<std::string> names;
    for (const std::string& key : keys)
        if (TRecord* record = find(key))
            for (const TArchivedFile& file : record->*files)
                names.push_back(file.FileName);
    if (names.empty())
        MsgBox.ShowInfo(LangText(NoFilesText), this);
    return names;
}

void THobixMainForm_2934::CheckDriverSignatures(bool all) {
    if (!isEnabled())
        return;
    const TDisabledWhile disabled(this);
    const std::function<TDriverData*(const std::string&)> find = [](const std::string& key) {
        return DriversTable ? DriversTable->Find(key) : nullptr;
    };
    if (const auto names = RecordFiles(FLists.ActiveDrivers, all, 2579, find, &TDriverData::CardFiles);
        !names.empty())
        CheckCardFileSignatures(names);
}

void THobixMainForm_2934::CheckVehicleSignatures(bool all) {
    if (!isEnabled())
        return;
    const TDisabledWhile disabled(this);
    const std::function<TVehicleData*(const std::string&)> find = [](const std::string& key) {
        return VehiclesTable ? VehiclesTable->Find(key) : nullptr;
    };
    if (const auto names =
            RecordFiles(FLists.ActiveVehicles, all, 2580, find, &TVehicleData::VehicleUnitFiles);
        !names.empty())
        CheckVuFileSignatures(names);
}

void THobixMainForm_2934::CheckCardFileSignatures(const std::vector<std::string>& names) {
    CheckSignaturesOf(
        Prefixed(Settings->CFilesPath(), names),
        [this](std::span<const std::uint8_t> image, const std::string& path, TErrorList& problems) {
            CheckCardSignaturesUnder(image, SignatureRootKey, path, &problems, false);
        });
}

void THobixMainForm_2934::CheckVuFileSignatures(const std::vector<std::string>& names) {
    CheckSignaturesOf(
        Prefixed(Settings->MFilesPath(), names),
        [this](std::span<const std::uint8_t> image, const std::string& path, TErrorList& problems) {
            CheckVuSignaturesUnder(image, SignatureRootKey, path, &problems);
        });
}

void THobixMainForm_2934::CheckFileSignatures(const std::vector<std::string>& paths) {
    const TDisabledWhile disabled(this);
    CheckSignaturesOf(
        paths, [this](std::span<const std::uint8_t> image, const std::string& path, TErrorList& problems) {
            if (IsCardImage(image))
                CheckCardSignaturesUnder(image, SignatureRootKey, path, &problems, false);
            else
                CheckVuSignaturesUnder(image, SignatureRootKey, path, &problems);
        });
}

void THobixMainForm_2934::CheckSignaturesOf(
    const std::vector<std::string>& paths,
    const std::function<void(std::span<const std::uint8_t>, const std::string&, TErrorList&)>& check) {
    const int count = int(paths.size());
    if (count >= ProgressFrom) {
        ShowProgressPanel(LangText(1417));
        FInitProgressBar->SetMax(std::uint16_t(std::min(count, 0xFFFF)));
    }
    TErrorList problems;
    {
        const THourglass hourglass;
        struct TPanelEnd {
            THobixMainForm_2934* Form;
            ~TPanelEnd() {
                Form->FInitProgressBar->SetPosition(100);
                Delay(PanelLinger);
                Form->HideProgressPanel();
                QApplication::processEvents();
            }
        } panelEnd{this};
        for (int i = 0; i < count; ++i) {
            const std::string& path = paths[std::size_t(i)];
            FInitProgressLabel->SetCaption(LangText(2588) + " " + IntToStr(i + 1) + " " + LangText(1333) +
                                           " " + IntToStr(count));
            QApplication::processEvents();
            const std::vector<std::uint8_t> image = ReadCheckedFile ? ReadCheckedFile(path) : ReadWhole(path);
            const std::size_t before = problems.size();
            check(image, path, problems);
            // An unreadable file is checked as empty; whatever the check says, it is a problem.
            if (image.empty() && problems.size() == before)
                problems.push_back({path, 2, 0, 0, "", false});
            FInitProgressBar->SetPosition(std::uint16_t(std::min(i + 1, 0xFFFF)));
        }
    }
    ShowSignatureResult(problems, count);
}

void THobixMainForm_2934::ShowSignatureResult(const TErrorList& problems, int fileCount) {
    if (fileCount == 0) {
        MsgBox.ShowInfo(LangText(NoFilesText), this);
        return;
    }
    if (problems.empty()) {
        MsgBox.ShowInfo(SignaturesCheckedText(fileCount) + "|" + LangText(1419), this);
        return;
    }
    ShowSignatureErrors(this, problems, fileCount,
                        [this](const std::vector<std::string>& paths) { MailCardFiles(paths); });
}

} // namespace qelm
