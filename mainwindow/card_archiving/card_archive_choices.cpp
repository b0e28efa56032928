/*
 * Decides what happens to a driver card from the settings and the answers given through callbacks.
 * The age of the last download leads to the archive decision, and both together tell whether a
 * file is due. The follow-up questions come after the save, as they depend on its outcome, and
 * they write the answers back into the settings.
 */
#include "mainwindow/card_archiving/card_archive_choices.h"

#include "startup/settings.h"

#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

// False when the question was cancelled.
bool AskStanding(bool& ask, bool& autoValue, int text, const TStandingQuestion& question) {
    // With the question switched off, the stored Auto value stands as the answer.
    if (!ask)
        return true;
    bool askAgain = true;
    const TStandingAnswer answer = question(text, askAgain);
    // Left before either setting is written, so a cancelled question changes nothing.
    if (answer == TStandingAnswer::Cancel)
        return false;
    autoValue = answer == TStandingAnswer::Yes;
    ask = askAgain;
    return true;
}

} // namespace

int CardDaysSinceDownload(bool known, double lastDownload, double now) {
    if (!known)
        return UnknownDriverDays;
    // Calendar days count, not hours: 45000.9 to 45001.1 is 1 day. A download time in the future
    // gives 0.
    const double days = std::floor(now) - std::floor(lastDownload);
    return static_cast<int>(std::clamp(days, 0.0, double(UnknownDriverDays)));
}

TCardArchiveDecision DecideCardArchive(const TZeqAppSettings& settings, int days,
                                       const std::function<bool(int days)>& askArchive) {
    if (settings.AskSaveArchive && days >= settings.CAskAfter)
        return {askArchive && askArchive(days), true};
    return {settings.AutoSaveArchive, false};
}

bool CardSaveDue(const TZeqAppSettings& settings, const TCardArchiveDecision& decision, int days) {
    // With CSaveAfter at 7, a card archived after 3 days gets a file only if the question was
    // asked.
    return decision.Archive && (days >= settings.CSaveAfter || decision.Asked || settings.CSaveAfter == 0);
}

TCardFollowUps AskCardFollowUps(TZeqAppSettings& settings, bool saved, const TStandingQuestion& ask) {
    TCardFollowUps followUps;
    if (saved) {
        if (settings.FtpSetUp() && !AskStanding(settings.AskSendFTP, settings.AutoSendFTP, 3003, ask))
            return followUps;
        followUps.Upload = settings.AutoSendFTP;
        if (settings.EmailSetUp() && !AskStanding(settings.AskSendEmail, settings.AutoSendEmail, 1241, ask))
            return followUps;
        followUps.Mail = settings.AutoSendEmail;
    }
    if (AskStanding(settings.AskDirectPrint, settings.AutoDirectPrint, 2268, ask))
        followUps.PrintOverview = settings.AutoDirectPrint;
    return followUps;
}

} // namespace qelm
