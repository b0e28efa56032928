// Entry of Qelm3: one instance per user, then the main window and its message loop.
#include "mainwindow/hobix_main_form_2934.h"
#include "startup/ui/program_entry.h"

#include <QApplication>

int main(int argc, char** argv) {
    return qelm::ProgramEntry(argc, argv, qelm::MainWindowClassName, [] {
        qelm::THobixMainForm_2934 mainForm;
        qelm::HobixMainForm = &mainForm;
        mainForm.StartUp();
        // A halt before the loop runs has no loop to leave.
        if (!qelm::ProgramHalted)
            QApplication::exec();
    });
}
