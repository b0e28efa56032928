#pragma once
// The choices of archiving an inserted driver card that follow from the settings and the user's
// answers alone: the days since the driver's last download, whether the card is archived and
// saved as a file now, and the standing send and print questions that queue the follow-ups.

#include <functional>

namespace qelm {

class TZeqAppSettings;

// The days of a driver that the drivers table does not know yet: always due.
inline constexpr int UnknownDriverDays = 30000;

// Whole days from the last download to today, both taken to the day, at least 0.
int CardDaysSinceDownload(bool known, double lastDownload, double now);

struct TCardArchiveDecision {
    bool Archive = false;
    bool Asked = false;
};

// By AutoSaveArchive, or by the archive question when AskSaveArchive is on and the driver is due
// for it; `askArchive` gets the days and answers whether to archive.
TCardArchiveDecision DecideCardArchive(const TZeqAppSettings& settings, int days,
                                       const std::function<bool(int days)>& askArchive);

// Whether an archived card is saved as a file now rather than kept with the driver record: a
// driver downloaded within CSaveAfter days gets a file only when the user was asked.
bool CardSaveDue(const TZeqAppSettings& settings, const TCardArchiveDecision& decision, int days);

enum class TStandingAnswer { Yes, No, Cancel };
// Asks the question of that text number with a box against asking again; `askAgain` comes back
// as the box leaves it.
using TStandingQuestion = std::function<TStandingAnswer(int text, bool& askAgain)>;

struct TCardFollowUps {
    bool Upload = false;
    bool Mail = false;
    bool PrintOverview = false;
};

// The FTP and e-mail questions for a saved file, then the print question, each asked while its Ask
// setting is on, the FTP one only where a server is entered and the e-mail one only where a
// recipient is; an answer makes its Auto setting Yes-or-not and its Ask setting the box's state.
// A cancelled question (the card was pulled) is no answer: its settings stay, it queues nothing
// and no question follows it.
TCardFollowUps AskCardFollowUps(TZeqAppSettings& settings, bool saved, const TStandingQuestion& ask);

} // namespace qelm
