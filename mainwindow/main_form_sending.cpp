// The main window's side of sending new archive files: the loop's send tasks and the file
// commands' mail go to the sending controller, which asks and shows progress through this window.
#include "controls/flat_progress_bar.h"
#include "controls/xelt_question.h"
#include "controls/zeq_label.h"
#include "controls/zeq_progress_bar.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_form_parts.h"
#include "ui/xelt_message.h"

#include <QApplication>

namespace qelm {

// Lets the sending controller talk to the user through the main window: questions, options, errors
// and progress become calls on the form and on its progress label and bar. MakeSendingWindow hands
// this adapter out as a TSendingUi. In the other direction, uploads, mailing of pending files and
// the form's mail commands pass straight on to FSending, which therefore has to exist before one
// of them is called.
class THobixMainForm_2934::TParts::TSendingWindow final : public TSendingUi {
public:
    explicit TSendingWindow(TParts& parts) : F(parts) {}

    bool AskYesNo(const std::string& text) override { return qelm::AskYesNo(&F.Form, text); }
    bool ShowOptions(int page) override { return F.Form.ShowOptions(page); }
    void ShowError(const std::string& text) override { MsgBox.ShowError(text, &F.Form); }
    void ShowProgress(const std::string& caption) override { F.Form.ShowProgressPanel(caption); }
    void SetProgressText(const std::string& text) override { F.FInitProgressLabel->SetCaption(text); }
    void SetProgressMax(int max) override { F.FInitProgressBar->SetMax(ProgressValue(max)); }
    void SetProgressPosition(int position) override {
        F.FInitProgressBar->SetPosition(ProgressValue(position));
    }
    void HideProgress() override { F.Form.HideProgressPanel(); }
    // Runs waiting Qt events inside the caller, so click and timer handlers can run before this
    // returns; the caller must cope with being re-entered.
    void ProcessMessages() override { QApplication::processEvents(); }
    // The qualifier is needed: a plain Delay(ms) would find this method again and recurse without
    // end.
    void Delay(int ms) override { qelm::Delay(ms); }

private:
    TParts& F;
};

// The caller owns the result, which keeps a reference to these parts and so has to be destroyed
// before them.
std::unique_ptr<TSendingUi> THobixMainForm_2934::TParts::MakeSendingWindow() {
    return std::make_unique<TSendingWindow>(*this);
}

void THobixMainForm_2934::TParts::UploadPendingFiles() {
    FSending->UploadPendingFiles();
}

void THobixMainForm_2934::TParts::MailPendingFiles() {
    FSending->MailPendingFiles();
}

bool THobixMainForm_2934::MailCardFiles(const std::vector<std::string>& files) {
    return FParts->FSending->MailFiles(files);
}

bool THobixMainForm_2934::MailVehicleFiles(const std::vector<std::string>& files) {
    return FParts->FSending->MailFiles(files);
}

void THobixMainForm_2934::SendMail(const std::vector<std::string>& recipients, const std::string& subject,
                                   const std::vector<std::string>& bodyLines) {
    FParts->FSending->SendMail(recipients, subject, bodyLines);
}

void THobixMainForm_2934::ComposeMail(const std::vector<std::string>& recipients, const std::string& subject,
                                      const std::vector<std::string>& bodyLines) {
    SendMail(recipients, subject, bodyLines);
}

} // namespace qelm
