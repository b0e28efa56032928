/*
 * Shows the card read and its questions in the main window. BeginRead and EndRead form a pair
 * around the read, with ReadProgress in between, and the window stays disabled for that time. The
 * standing questions come through a shared question box whose answer is translated for the
 * archiver.
 */
#include "mainwindow/card_archiving/card_archive_window.h"

#include "controls/flat_progress_bar.h"
#include "controls/xelt_question.h"
#include "dialogs/archive_dialogs.h"
#include "mainwindow/sending/send_queue.h"
#include "startup/languages.h"

#include <QApplication>

#include <vector>

namespace qelm {

namespace {

constexpr int AfterReadPause = 50;

} // namespace

void TCardArchiveWindow::BeginRead(const std::string& caption) {
    // Qt stacks override cursors, so each BeginRead needs its EndRead or the wait cursor stays.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    FWindow.Boxes.SetWindowEnabled(false);
    FWindow.Progress.HideNoDataPanel();
    FWindow.Progress.ShowProgressPanel(caption);
    FCheckDataFolders();
    FWindow.Boxes.ProcessMessages();
}

void TCardArchiveWindow::ReadProgress(int position) {
    if (!FWindow.Progress.ProgressPanelShown())
        FWindow.Progress.SetProgressCaption(LangText(1134));
    FWindow.Progress.SetProgressPosition(ProgressValue(position));
    // The read runs within the caller's call, so messages are processed here to let the bar move
    // on screen.
    FWindow.Boxes.ProcessMessages();
}

void TCardArchiveWindow::EndRead() {
    // The pause comes before the panel is hidden, so the last position can still be seen.
    Delay(AfterReadPause);
    FWindow.Progress.HideProgressPanel();
    FWindow.Boxes.SetWindowEnabled(true);
    QApplication::restoreOverrideCursor();
}

bool TCardArchiveWindow::AskArchive(int days) {
    return AskSaveCard(FWindow.Boxes.Owner(), days);
}

// No send starts while a question about the new file is open.
TStandingAnswer TCardArchiveWindow::AskStanding(int text, bool& askAgain) {
    // The hold lasts until this method returns, which covers the whole time the box is open.
    TSendQueue::THold hold(FSending);
    const std::vector<std::string> captions = {LangText(1001), LangText(1002), LangText(1003),
                                               LangText(1141)};
    const std::uint8_t answer =
        QuestionBox.Ask(LangText(text), 3, FWindow.Boxes.Owner(), 0, qbYes | qbNo, &captions, true);
    askAgain = QuestionBox.AskAgain;
    // Any answer other than 0 or 1 counts as cancelled.
    return answer == 0 ? TStandingAnswer::Yes : answer == 1 ? TStandingAnswer::No : TStandingAnswer::Cancel;
}

} // namespace qelm
