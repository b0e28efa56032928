/*
 * Checks how a card's age and the settings decide whether it is archived and saved, and which
 * follow-ups are then queued. CardDaysSinceDownload gives the age in days, DecideCardArchive may
 * put a question based on it, and CardSaveDue combines that decision with the settings.
 * AskCardFollowUps then settles upload, mail and print, in that order, through up to three
 * standing questions, and writes lasting answers back into the settings. The tests replace the
 * question windows with scripted functions that record what was asked.
 */
#include "mainwindow/card_archiving/card_archive_choices.h"

#include "platform/rtl/date_time.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <map>
#include <string>
#include <vector>

namespace qelm {
namespace {

class CardArchiveChoices : public test::TConfigSandbox {
protected:
    // Answers each question by its text number and records the order asked.
    TStandingQuestion Answering(std::map<int, std::pair<TStandingAnswer, bool>> answers) {
        // The answers are copied into the function, since the parameter is gone when the questions
        // come.
        return [this, answers](int text, bool& askAgain) {
            FAsked.push_back(text);
            // A question without a scripted answer makes at() throw, so an unexpected question
            // fails the test.
            const auto& [answer, box] = answers.at(text);
            // The second half of each pair is the tick in the box: ticked means do not ask again.
            askAgain = !box;
            return answer;
        };
    }
    // Settings with an FTP server and an e-mail recipient, so both send questions can be asked.
    static TZeqAppSettings SendingSetUp() {
        TZeqAppSettings settings;
        settings.FTPServer = "ftp.example.net";
        settings.EmailRecipient = "office@example.net";
        return settings;
    }
    // Grows across calls, so a test that asks twice clears it in between.
    std::vector<int> FAsked;
};

TEST(CardArchiveDays, DaysAreWholeDaysAndAnUnknownDriverIsAlwaysDue) {
    // Ten minutes past midnight, chosen to show that calendar days count: from 23:50 on the 14th
    // only two days and 20 minutes have passed, yet the result is 3.
    const double today = EncodeDate(2026, 12, 17) + EncodeTime(0, 10, 0, 0);
    EXPECT_EQ(CardDaysSinceDownload(true, EncodeDate(2026, 12, 14) + EncodeTime(23, 50, 0, 0), today), 3);
    EXPECT_EQ(CardDaysSinceDownload(true, today + 2, today), 0) << "a download date ahead of the clock";
    EXPECT_EQ(CardDaysSinceDownload(true, 0, today), UnknownDriverDays) << "never downloaded";
    // An unknown driver stays unknown even with a download dated today.
    EXPECT_EQ(CardDaysSinceDownload(false, today, today), UnknownDriverDays);
}

TEST_F(CardArchiveChoices, ArchiveAndSaveFollowTheSettingsAndTheQuestion) {
    struct TCase {
        // Answer is what the question would reply if put; Asked says whether it should be put at
        // all.
        bool AutoSave, AskSave;
        int AskAfter, SaveAfter, Days;
        bool Answer;
        bool Asked, Saved;
    };
    // The limits are inclusive: with CSaveAfter 7, a card 7 days old is saved and one 3 days old
    // is not. A Yes saves even at 0 days with automatic saving off. A No leaves the 3-day card
    // unsaved.
    const TCase cases[] = {
        {true, false, 0, 7, UnknownDriverDays, false, false, true}, // a new driver is saved at once
        {true, false, 0, 7, 3, false, false, false},                // recently downloaded: kept in memory
        {true, false, 0, 7, 7, false, false, true},
        {true, false, 0, 0, 0, false, false, true}, // CSaveAfter 0 saves every card
        {false, false, 0, 0, 30, false, false, false},
        {false, true, 0, 7, 0, true, true, true}, // CAskAfter 0 asks for every card, Yes saves
        {true, true, 0, 7, 3, false, true, false},
        {true, true, 5, 7, 3, false, false, false}, // not yet due for the question
    };
    TZeqAppSettings settings;
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.AutoSave << c.AskSave << " days " << c.Days);
        settings.AutoSaveArchive = c.AutoSave;
        settings.AskSaveArchive = c.AskSave;
        settings.CAskAfter = c.AskAfter;
        settings.CSaveAfter = c.SaveAfter;
        // Stays -1 unless the question runs, which also shows that it receives the card's days
        // unchanged.
        int askedWith = -1;
        const TCardArchiveDecision decision = DecideCardArchive(settings, c.Days, [&](int days) {
            askedWith = days;
            return c.Answer;
        });
        EXPECT_EQ(decision.Asked, c.Asked);
        EXPECT_EQ(askedWith, c.Asked ? c.Days : -1);
        EXPECT_EQ(CardSaveDue(settings, decision, c.Days), c.Saved);
    }
    // Both save switches are still on from the last case, so lowering the limit to 0 makes the
    // question due, and the missing callback is really reached.
    settings.CAskAfter = 0;
    EXPECT_FALSE(DecideCardArchive(settings, 0, nullptr).Archive) << "no question window answers No";
}

TEST_F(CardArchiveChoices, AnswersWriteTheSettingPairsAndQueueTheFollowUps) {
    TZeqAppSettings settings = SendingSetUp();
    settings.AskSendFTP = settings.AskSendEmail = settings.AskDirectPrint = true;
    // The three replies cover a ticked Yes, a ticked No and an unticked Yes. A ticked box turns
    // asking off and keeps the answer as the automatic setting; an unticked one counts for this
    // card alone. The true argument says that a file was saved.
    const TCardFollowUps first = AskCardFollowUps(settings, true,
                                                  Answering({{3003, {TStandingAnswer::Yes, true}},
                                                             {1241, {TStandingAnswer::No, true}},
                                                             {2268, {TStandingAnswer::Yes, false}}}));
    EXPECT_EQ(FAsked, (std::vector<int>{3003, 1241, 2268}));
    EXPECT_TRUE(first.Upload);
    EXPECT_FALSE(first.Mail);
    EXPECT_TRUE(first.PrintOverview);
    EXPECT_TRUE(settings.AutoSendFTP);
    EXPECT_FALSE(settings.AskSendFTP);
    EXPECT_FALSE(settings.AutoSendEmail) << "No with the box switches e-mail off for good";
    EXPECT_FALSE(settings.AskSendEmail);
    EXPECT_TRUE(settings.AskDirectPrint);

    // The second card uses the settings the first one rewrote. Upload now follows from the stored
    // Yes and mail from the stored No, and just the print question has an answer ready.
    FAsked.clear();
    const TCardFollowUps next =
        AskCardFollowUps(settings, true, Answering({{2268, {TStandingAnswer::No, false}}}));
    EXPECT_EQ(FAsked, std::vector<int>{2268}) << "ticked boxes ask no more";
    EXPECT_TRUE(next.Upload);
    EXPECT_FALSE(next.Mail);
    EXPECT_FALSE(next.PrintOverview);
}

TEST_F(CardArchiveChoices, NoSavedFileAsksOnlyThePrintQuestion) {
    TZeqAppSettings settings;
    // Automatic sending is on for both, yet neither is queued: without a saved file there is
    // nothing to send.
    settings.AutoSendFTP = settings.AutoSendEmail = true;
    settings.AskDirectPrint = true;
    const TCardFollowUps followUps =
        AskCardFollowUps(settings, false, Answering({{2268, {TStandingAnswer::Yes, false}}}));
    EXPECT_EQ(FAsked, std::vector<int>{2268});
    EXPECT_FALSE(followUps.Upload);
    EXPECT_FALSE(followUps.Mail);
    EXPECT_TRUE(followUps.PrintOverview);
}

TEST_F(CardArchiveChoices, ACancelledQuestionChangesNoSettingAndEndsTheQuestions) {
    // Cancelling 3003 queues nothing, cancelling 1241 keeps the upload already agreed, and
    // cancelling 2268 keeps upload and mail.
    for (const int cancelled : {3003, 1241, 2268}) {
        SCOPED_TRACE(cancelled);
        TZeqAppSettings settings = SendingSetUp();
        settings.AskSendFTP = settings.AskSendEmail = settings.AskDirectPrint = true;
        // Automatic choices are on as well, to show that a cancelled question does not fall back
        // to them.
        settings.AutoSendFTP = settings.AutoSendEmail = settings.AutoDirectPrint = true;
        std::map<int, std::pair<TStandingAnswer, bool>> answers;
        for (const int text : {3003, 1241, 2268})
            answers[text] = {text == cancelled ? TStandingAnswer::Cancel : TStandingAnswer::Yes, false};
        FAsked.clear();
        const TCardFollowUps followUps = AskCardFollowUps(settings, true, Answering(answers));
        // The later questions have a Yes ready, so if asking went on after the cancel, the last
        // entry would be a different number.
        EXPECT_EQ(FAsked.back(), cancelled);
        EXPECT_EQ(followUps.Upload, cancelled != 3003);
        EXPECT_EQ(followUps.Mail, cancelled == 2268);
        EXPECT_FALSE(followUps.PrintOverview);
        EXPECT_TRUE(settings.AskSendFTP && settings.AskSendEmail && settings.AskDirectPrint);
        EXPECT_TRUE(settings.AutoSendFTP && settings.AutoSendEmail && settings.AutoDirectPrint);
    }
}

// Without a server or a recipient there is nothing to upload to or mail to: that question is not
// asked and the standing answer decides alone.
TEST_F(CardArchiveChoices, SendQuestionsAreAskedOnlyWhereAServerOrRecipientIsSet) {
    struct TCase {
        const char* Server;
        const char* Recipient;
        std::vector<int> Asked;
    };
    // A server or recipient of just a space or a tab counts as not set. The print question needs
    // neither and comes in all five cases.
    const TCase cases[] = {{"", "", {2268}},
                           {" ", "\t", {2268}},
                           {"ftp.example.net", "", {3003, 2268}},
                           {"", "office@example.net", {1241, 2268}},
                           {"ftp.example.net", "office@example.net", {3003, 1241, 2268}}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "'" << c.Server << "' '" << c.Recipient << "'");
        // Fresh settings for each case, so no address carries over.
        TZeqAppSettings settings;
        settings.FTPServer = c.Server;
        settings.EmailRecipient = c.Recipient;
        settings.AskSendFTP = settings.AskSendEmail = settings.AskDirectPrint = true;
        FAsked.clear();
        const TCardFollowUps followUps = AskCardFollowUps(settings, true,
                                                          Answering({{3003, {TStandingAnswer::Yes, false}},
                                                                     {1241, {TStandingAnswer::Yes, false}},
                                                                     {2268, {TStandingAnswer::No, false}}}));
        EXPECT_EQ(FAsked, c.Asked);
        // The first letter tells a real entry from a blank one: 'f' starts the server and 'o' the
        // recipient, while an empty text gives the terminating zero.
        EXPECT_EQ(followUps.Upload, *c.Server == 'f');
        EXPECT_EQ(followUps.Mail, *c.Recipient == 'o');
        EXPECT_TRUE(settings.AskSendFTP && settings.AskSendEmail) << "an unasked question stays on";
    }
}

} // namespace
} // namespace qelm
