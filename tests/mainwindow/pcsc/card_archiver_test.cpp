/*
 * Runs the card archiver against a virtual card, with a scripted user interface in place of the
 * window, and checks the boxes shown, the result returned and the files stored. A test puts a card
 * on the reader with Insert, runs Archive with the settings in FSettings and the answers in FUi,
 * then compares the calls FUi recorded with the expected ones. One test follows a new driver's
 * card to its saved file. The other takes a failed read and a refused test card through the same
 * path, which must end without a file.
 */
#include "mainwindow/card_archiving/card_archiver.h"

#include "acquisition/pcsc.h"
#include "mainwindow/card_archiving/card_archive_ui.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/acquisition/pcsc/fixture_cards.h"
#include "tests/acquisition/pcsc/rig_test.h"

#include <filesystem>
#include <map>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Three digits of nation, an underscore and the card number: here nation 13 and card
// DF000001234560. It must match the driver in the contents that Insert puts on the card.
const std::string kDriverKey = "013_DF000001234560";

// Answers by script and records what the archiver asked and showed, in order.
class TScriptedArchiveUi final : public TCardArchiveUi {
public:
    void BeginRead(const std::string& caption) override { Calls.push_back("begin " + caption); }
    void ReadProgress(int position) override {
        // A position of 0 counts as a restart and may follow any other. Otherwise 40 after 60
        // raises the flag, while 60 after 60 does not; once raised it stays, so one check at the
        // end is enough.
        if (!Positions.empty() && position < Positions.back() && position != 0)
            Backwards = true;
        Positions.push_back(position);
    }
    void EndRead() override { Calls.push_back("end"); }
    bool AskArchive(int days) override {
        Calls.push_back("archive " + std::to_string(days));
        return ArchiveAnswer;
    }
    bool AskYesNo(const std::string& text) override {
        // Only the text before the first bar is recorded. Without a bar, find returns npos and
        // substr keeps the whole text.
        Calls.push_back("ask " + text.substr(0, text.find('|')));
        return TestCardAnswer;
    }
    TStandingAnswer AskStanding(int text, bool& askAgain) override {
        Calls.push_back("standing " + std::to_string(text));
        askAgain = false;
        // A question the test did not script is answered with Cancel, but it still appears in
        // Calls and so breaks a comparison of the full sequence.
        const auto answer = Standing.find(text);
        return answer == Standing.end() ? TStandingAnswer::Cancel : answer->second;
    }
    void ShowError(const std::string& text) override { Calls.push_back("error " + text); }
    void ShowInfo(const std::string& text) override { Calls.push_back("info " + text); }

    std::vector<std::string> Calls;
    std::vector<int> Positions;
    bool Backwards = false;
    bool ArchiveAnswer = false;
    bool TestCardAnswer = true;
    std::map<int, TStandingAnswer> Standing;
};

// The archiver alone on the rig: no window, no loop, no drivers table.
class CardArchiver : public test::TPcscRigTest {
protected:
    void SetUp() override {
        TPcscRigTest::SetUp();
        // A skip or a failed ASSERT in the base SetUp only returns from that function, so the
        // outcome has to be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        FSettings.DataFolder1 = (FConfig.Path() / "archive").string() + "/";
        FSettings.FileExtension = "DDD";
        FSettings.AutoSaveArchive = true;
        FSettings.AskSaveArchive = false;
        FSettings.CSaveAfter = 7;
        FSettings.AskSendFTP = FSettings.AskSendEmail = FSettings.AskDirectPrint = false;
    }
    void TearDown() override {
        FCard.reset();
        TPcscRigTest::TearDown();
    }

    TPCSCReader* Insert(const std::vector<std::string>& quirks = {}) {
        test::TCardImageBuilder builder;
        builder.Contents = test::TCardImageBuilder::TypicalContents();
        FCard = std::make_unique<test::TVirtualCard>();
        TPCSCReader* reader = InsertAndConnect(*FCard, "tachograph", test::CardOf(builder), quirks);
        // The archiver starts its own transaction on a card that is only connected.
        if (reader)
            reader->EndTransaction();
        return reader;
    }
    TCardArchiveResult Archive(TPCSCReader& reader) {
        // The fixed clock lets a test compare ReadTime exactly, and with a null drivers table the
        // driver counts as new.
        TCardArchiver archiver(*FPcsc, FSettings, [] { return nullptr; }, [] { return 46000.5; });
        return archiver.Archive(reader, FUi);
    }
    std::vector<fs::path> CardFiles() const {
        std::vector<fs::path> files;
        std::error_code error;
        // With the error code a missing folder gives an empty list instead of an exception, which
        // the checks for nothing stored rely on.
        for (const auto& entry : fs::directory_iterator(FConfig.Path() / "archive" / "C_Files", error))
            files.push_back(entry.path());
        return files;
    }

    TZeqAppSettings FSettings;
    TScriptedArchiveUi FUi;
    std::unique_ptr<test::TVirtualCard> FCard;
};

TEST_F(CardArchiver, ANewDriverIsSavedAndTheResultCarriesWhatTheWindowApplies) {
    TPCSCReader* reader = Insert();
    ASSERT_TRUE(reader);
    FSettings.AskSendFTP = FSettings.AskDirectPrint = true;
    FSettings.FTPServer = "127.0.0.1";
    // Yes to 3003 must turn Upload on and No to 2268 must leave PrintOverview off. Mail is not
    // asked about, because AskSendEmail is still false from SetUp.
    FUi.Standing = {{3003, TStandingAnswer::Yes}, {2268, TStandingAnswer::No}};
    const TCardArchiveResult result = Archive(*reader);
    ASSERT_TRUE(result.Accepted);
    EXPECT_EQ(result.DriverKey, kDriverKey);
    EXPECT_FALSE(result.KnownDriver);
    EXPECT_EQ(result.ReadTime, 46000.5);
    EXPECT_FALSE(result.Image.empty());
    const auto files = CardFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::path(result.SavedPath), files[0]);
    EXPECT_TRUE(result.FollowUps.Upload);
    EXPECT_FALSE(result.FollowUps.Mail);
    EXPECT_FALSE(result.FollowUps.PrintOverview);
    EXPECT_EQ(FUi.Calls, (std::vector<std::string>{"begin " + LangText(1134), "end", "ask " + LangText(2964),
                                                   "standing 3003", "standing 2268"}));
    EXPECT_FALSE(FUi.Positions.empty());
    EXPECT_FALSE(FUi.Backwards);
    EXPECT_EQ(reader->CardHandle, -1) << "the card is powered down at the end";
}

TEST_F(CardArchiver, ARefusedOrFailedCardIsNotAcceptedAndStoresNothing) {
    struct TCase {
        const char* Name;
        std::vector<std::string> Quirks;
        bool TestCardAnswer;
        std::string Box;
    };
    const TCase cases[] = {
        {"failed read", {"empty-read"}, true, "error " + LangText(1135)},
        {"test card refused", {}, false, "info " + LangText(1504)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        FUi = {};
        FUi.TestCardAnswer = c.TestCardAnswer;
        // Insert constructs the new card before it assigns it to FCard, so the previous one is
        // destroyed first to keep the two from overlapping.
        FCard.reset();
        TPCSCReader* reader = Insert(c.Quirks);
        ASSERT_TRUE(reader);
        const TCardArchiveResult result = Archive(*reader);
        EXPECT_FALSE(result.Accepted);
        EXPECT_TRUE(result.SavedPath.empty());
        EXPECT_EQ(FUi.Calls.back(), c.Box);
        EXPECT_EQ(std::count(FUi.Calls.begin(), FUi.Calls.end(), "end"), 1);
        EXPECT_TRUE(CardFiles().empty());
        EXPECT_EQ(reader->CardHandle, -1);
        FCard->Remove();
        // The removal arrives through queued calls, so they are pumped until the reader is gone or
        // its card unusable; otherwise the next case could start on the old card's state.
        ASSERT_TRUE(test::PumpUntil(FCalls, [&] { return FPcsc->FindReader(test::kReader0) == nullptr ||
                                                         !FPcsc->FindReader(test::kReader0)->CardUsable; }));
    }
}

} // namespace
} // namespace qelm
