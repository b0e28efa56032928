/*
 * Runs a download inside its own modal dialog on the calling thread. Execute resets the state and
 * enters ShowModal; the first showEvent starts EventTimer, whose single tick calls Download and
 * then closes the form with the outcome. While Download runs, the HTTP client's callback processes
 * Qt events, so that the window repaints and Cancel can set FCancel, which DownloadProgress
 * reports back as false. CaFile and MaxBytes must be set before Execute.
 */
#include "update/download_form.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "controls/zeq_simple_title_panel.h"
#include "platform/net/http_client.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <thread>

namespace qelm {

TDownloadForm::TDownloadForm() {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    TitleBar = new TZeqSimpleTitlePanel(this);
    SetAlign(TitleBar, alTop);
    TitleBar->resize(FormWidth, 25);
    TitleBar->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    DownloadLabel1 = NewPlainLabel(this, 16, 37);
    ProgressBar = new TZeqProgressBar(this);
    ProgressBar->setGeometry(16, 56, 329, 16);
    DownloadLabel2 = NewPlainLabel(this, 16, 77);
    ButtonPanel = new TZeqBottomPanel(this);
    SetAlign(ButtonPanel, alBottom);
    ButtonPanel->resize(FormWidth, 45);
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->setGeometry(232, 12, 113, 25);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
    EventTimer.SetEnabled(false);
    EventTimer.SetInterval(50);
    EventTimer.OnTimer = [this] {
        // Stopped before the download, since Download processes events and a further tick after 50
        // milliseconds would start a second one inside the first.
        EventTimer.SetEnabled(false);
        Download();
        SetModalResult(FResult ? mrOk : mrCancel);
    };
}

bool TDownloadForm::Execute(QWidget* owner, const std::string& url, const std::string& fileName) {
    FResult = false;
    FFirstActivation = true;
    FUrl = url;
    FFileName = fileName;
    ProgressBar->SetMax(100);
    ApplyLanguage();
    RealignChildren(this);
    PlaceOver(owner);
    ShowModal();
    // A cancel before the first tick leaves the timer running; without this it could fire after
    // the dialog closed.
    EventTimer.SetEnabled(false);
    return FResult;
}

void TDownloadForm::ApplyLanguage() {
    setWindowTitle("Qelm 3");
    TitleBar->SetCaption("Qelm 3");
    ApplyLanguageCharset();
    AbbruchKnopf->SetCaption(LangText(1003));
    DownloadLabel1->SetCaption(LangText(3039));
    DownloadLabel2->SetCaption("");
}

void TDownloadForm::showEvent(QShowEvent* event) {
    TDialogForm::showEvent(event);
    if (!FFirstActivation)
        return;
    // A later show event must not start another download; Execute sets the flag again for the next
    // file.
    FFirstActivation = false;
    EventTimer.SetEnabled(true);
}

void TDownloadForm::Download() {
    FCancel = false;
    std::error_code ignored;
    std::filesystem::remove(FFileName, ignored);
    THttpClient client([] { QApplication::processEvents(); });
    client.CaFile = CaFile;
    client.MaxDownloadBytes = MaxBytes;
    const TNetResult result =
        client.Download(FUrl, FFileName, [this](std::int64_t received, std::int64_t total) {
            return DownloadProgress(received, total);
        });
    // A cancel that comes after the last block still counts, and the complete file is removed.
    FResult = result.Ok() && !FCancel;
    if (!FResult)
        std::filesystem::remove(FFileName, ignored);
}

bool TDownloadForm::DownloadProgress(std::int64_t received, std::int64_t total) {
    if (FCancel)
        return false;
    // A total of 0 would divide by zero, so the bar and the label then stay as they are. Otherwise
    // 512 of 2048 bytes gives position 25.
    if (total != 0) {
        ProgressBar->SetPosition(std::uint16_t(received * 100 / total));
        DownloadLabel2->SetCaption(Format(LangText(3040), received, total));
    }
    return !FCancel;
}

void TDownloadForm::AbbruchKnopfClick() {
    FCancel = true;
    SetModalResult(mrCancel);
}

bool TDownloadForm::FormShortCut(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape)
        return false;
    AbbruchKnopfClick();
    return true;
}

bool DownloadFile(QWidget* owner, const std::string& url, const std::string& fileName,
                  const std::string& caFile, std::int64_t maxBytes) {
    // Stays false when RunDialogOnce does not run the form because one is already open.
    bool loaded = false;
    RunDialogOnce<TDownloadForm>(
        "TDownloadForm", owner, [] { return std::make_unique<TDownloadForm>(); },
        [](TDownloadForm& form) { form.AbbruchKnopfClick(); },
        [&](TDownloadForm& form) {
            form.CaFile = caFile;
            form.MaxBytes = maxBytes;
            loaded = form.Execute(owner, url, fileName);
        });
    return loaded;
}

} // namespace qelm
