// The main window's side of sending new archive files: the loop's send tasks and the file
// commands' mail go to the sending controller, which asks and shows progress through its window.
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "mainwindow/sending/sending_window.h"

namespace qelm {

std::unique_ptr<TSendingUi> THobixMainForm_2934::TParts::MakeSendingWindow() {
    return std::make_unique<TSendingWindow>(Services(), *this);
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
