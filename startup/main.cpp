// Entry of Qelm3: one instance per user, then the main window and its message loop.
#include "dialogs/notify_message.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/main_window_dialogs.h"
#include "startup/ui/program_entry.h"

#include <QApplication>

int main(int argc, char** argv) {
    qelm::MainWindowDialogs.ShowNotification = [](const std::string& text, QWidget* owner) {
        qelm::NotifyBox.ShowText(text, owner);
    };
    return qelm::ProgramEntry(argc, argv, qelm::MainWindowClassName, [] {
        qelm::THobixMainForm_2934 mainForm;
        qelm::HobixMainForm = &mainForm;
        mainForm.StartUp();
        // A halt before the loop runs has no loop to leave.
        if (!qelm::ProgramHalted)
            QApplication::exec();
    });
}
