// The window's side of archiving an inserted driver card: the card archiver reads and stores it
// through this window's progress panel and boxes; the window then shows the driver.
#include "archive/data_provider.h"
#include "archive/drivers_table.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "controls/xelt_question.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "dialogs/archive_dialogs.h"
#include "evaluation/driver_details_list.h"
#include "mainwindow/card_archive_ui.h"
#include "mainwindow/device_controller.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/import_controller.h"
#include "mainwindow/main_form_parts.h"
#include "mainwindow/test_trace.h"
#include "platform/rtl/date_time.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace qelm {

namespace {

constexpr int AfterReadPause = 50;

} // namespace

class THobixMainForm_2934::TParts::TCardArchiveWindow final : public TCardArchiveUi {
public:
    explicit TCardArchiveWindow(TParts& parts) : F(parts) {}

    // The hourglass and the disabled window for the time of the read.
    void BeginRead(const std::string& caption) override {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        F.Form.setEnabled(false);
        F.Form.HideNoDataPanel();
        F.Form.ShowProgressPanel(caption);
        if (F.EnsureDataFolders())
            F.Form.SetMonitoredFolders();
        QApplication::processEvents();
    }
    void ReadProgress(int position) override { F.Form.ShowCardReadProgress(position); }
    void EndRead() override {
        Delay(AfterReadPause);
        F.Form.HideProgressPanel();
        F.Form.setEnabled(true);
        QApplication::restoreOverrideCursor();
    }
    bool AskArchive(int days) override { return AskSaveCard(&F.Form, days); }
    bool AskYesNo(const std::string& text) override { return qelm::AskYesNo(&F.Form, text); }
    // No send starts while a question about the new file is open.
    TStandingAnswer AskStanding(int text, bool& askAgain) override {
        TSendQueue::THold hold(F.FSending->Queue());
        const std::vector<std::string> captions = {LangText(1001), LangText(1002), LangText(1003),
                                                   LangText(1141)};
        const std::uint8_t answer =
            QuestionBox.Ask(LangText(text), 3, &F.Form, 0, qbYes | qbNo, &captions, true);
        askAgain = QuestionBox.AskAgain;
        return answer == 0 ? TStandingAnswer::Yes : answer == 1 ? TStandingAnswer::No : TStandingAnswer::Cancel;
    }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &F.Form); }
    void ShowInfo(const std::string& text) override { MsgBox.ShowInfo(text, &F.Form); }

private:
    TParts& F;
};

TCardArchiveResult THobixMainForm_2934::TParts::ArchiveInsertedCard(const std::string& reader) {
    if (!FDevices)
        return {};
    if (!FCardArchiveWindow)
        FCardArchiveWindow = std::make_unique<TCardArchiveWindow>(*this);
    const TCardArchiveResult result = FDevices->ArchiveCard(reader, *FCardArchiveWindow);
    Form.UpdateNoDataPanel();
    if (result.Accepted)
        RefreshCardDriver(result);
    return result;
}

// The archive takes the card in one step that raises one add or one change of the driver; its
// row is then selected and its page refills once.
void THobixMainForm_2934::TParts::RefreshCardDriver(const TCardArchiveResult& card) {
    const std::string& key = card.DriverKey;
    const bool shown = FDriverCaptionBar->GetDriverKey() == key;
    TDriverData* known = card.KnownDriver ? DriversTable->Find(key) : nullptr;
    if (!card.SavedPath.empty())
        FImports->ScanCardFiles();
    else if (known)
        known->SetCardImage(card.Image);
    else
        TDriverData::CreateFromCard(key, card.Image, TDriverData::CardSource, card.ReadTime, false);
    if (known)
        DriverDetailsList->Remove(key);
    Masters().ActiveDrivers->Resort();
    if (shown) {
        FLoop->CancelDriverReload();
        Form.ShowDriverDetails(key, true);
    }
    Form.GoToDriver(key);
    Form.UpdateStatusBarCounts();
}

void THobixMainForm_2934::ShowCardReadProgress(int position) {
    if (!FParts->FInitPanel->isVisible())
        FParts->FInitCaptionLabel->SetCaption(LangText(1134));
    FParts->FInitProgressBar->SetPosition(ProgressValue(position));
    QApplication::processEvents();
}

} // namespace qelm
