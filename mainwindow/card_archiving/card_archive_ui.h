#pragma once
// What the card archiver asks of the window around it: the blocked window with the progress panel
// during the read, the questions and the message boxes. Tests give a scripted one.

#include "mainwindow/card_archiving/card_archive_choices.h"

#include <string>

namespace qelm {

class TCardArchiveUi {
public:
    virtual ~TCardArchiveUi() = default;

    // The read starts: the window blocked, the progress panel up with that caption, the data
    // folders there.
    virtual void BeginRead(const std::string& caption) = 0;
    // The bar's position in percent; it never runs backwards except to 0.
    virtual void ReadProgress(int position) = 0;
    // The read ended, well or not: the panel down after a short pause, the window back.
    virtual void EndRead() = 0;

    // The archive question of a driver due for a download; true to archive.
    virtual bool AskArchive(int days) = 0;
    virtual bool AskYesNo(const std::string& text) = 0;
    // A send or print question with a box against asking again.
    virtual TStandingAnswer AskStanding(int text, bool& askAgain) = 0;
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowInfo(const std::string& text) = 0;
};

} // namespace qelm
