// Shows one dialog until it is answered or the time is up:
//   dialog_showcase message|question [milliseconds]
// Used to look at the dialogs under Xvfb: xvfb-run -a, then import -window root.
#include "controls/xelt_question.h"
#include "platform/ui/app_fonts.h"
#include "startup/ui/xelt_message.h"
#include <QApplication>
#include <QTimer>
#include <string>

int main(int argc, char** argv) {
    qelm::SetUpApplicationFonts();
    QApplication app(argc, argv);
    const std::string what = argc > 1 ? argv[1] : "message";
    const int milliseconds = argc > 2 ? std::stoi(argv[2]) : 4000;
    QTimer::singleShot(milliseconds, [] {
        qelm::MsgBox.CloseCurrent();
        qelm::QuestionBox.CancelCurrent();
    });
    if (what == "question") {
        const std::vector<std::string> captions{"&Yes", "&No", "&Cancel", "Don't ask this question again"};
        qelm::QuestionBox.Ask("Do you want to archive the card of|<b>Jana Novak</b> now?||The card was last "
                              "downloaded 28 days ago.",
                              3, nullptr, 0, 7, &captions, true);
    } else {
        qelm::MsgBox.ShowInfo("The card file was archived.|It holds 365 days of activities.|Signatures: valid",
                              nullptr, true);
    }
    return 0;
}
