/*
 * Tests how licence tokens are created, recognised and moved between drivers, with the fixture
 * itself playing the window that the token code talks to. Each request from that code is noted in
 * one list, so the tests can check what was asked and in which order. The creation window is the
 * real one and runs its own event loop, so a timer finds it, lets the test act on it and closes
 * it. Drivers live in a real table on a sandbox folder, which lets a second table prove what was
 * saved.
 */
#include "mainwindow/commands/licences/licence_tokens.h"

#include "acquisition/pcsc.h"
#include "acquisition/pcsc_card.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "controls/jaqo_label.h"
#include "platform/rtl/date_time.h"
#include "reportforms/create_token_form.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "tests/support/config_sandbox.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <functional>

namespace qelm {
namespace {

// Looks for a visible token window among the top level widgets; null means that none is open at
// the moment.
TCreateTokenForm* ShownTokenWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<TCreateTokenForm*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The tokens over a window that selects one driver, answers its question as set and notes what
// it is asked to do.
class LicenceTokens : public test::TConfigSandbox, private TLicenceTokensUi {
protected:
    void SetUp() override {
        TConfigSandbox::SetUp();
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = (FRoot.Path() / "archive").string() + "/";
        Settings->EnsureDataFolders();
        DriversTable = std::make_unique<TDriversTable>();
    }
    void TearDown() override {
        // The table goes before the settings, the reverse of the order in SetUp.
        DriversTable.reset();
        Settings.reset();
        TConfigSandbox::TearDown();
    }

    QWidget* Owner() override { return &FWindow; }
    TDriverData* TokenTargetDriver() override { return FTarget; }
    bool AskYesNo(const std::string&, bool defaultNo) override {
        // The note tells which button has the focus, so the tests also fail if the question stops
        // defaulting to No.
        Note(defaultNo ? "ask, No focused" : "ask");
        return FAnswerYes;
    }
    std::vector<std::string> ReaderNames() override { return {"Test Contactless Reader 00 00"}; }
    // No reader is ever found, so no test can reach a real card.
    TPCSCReader* FindReader(const std::string&) override { return nullptr; }
    void RepostLyingToken() override { Note("repost"); }
    void RecordTokenCheck(const std::string& driverKey, const std::string&) override {
        Note("check " + driverKey);
    }
    void WriteDriverCheckFiles(const std::string& driverKey) override { Note("check file " + driverKey); }
    void RefreshLicenceCheckViews(TDriverData& driver) override { Note("views " + driver.Key); }
    void Note(const std::string& what) { FAsked.push_back(what); }

    TDriverData& Driver(const std::string& key, const std::string& tag) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->SetActive(1);
        driver->CardNation = 13;
        // Cuts off the nation and the underscore: \"013_DF000000000001\" gives the number
        // DF000000000001.
        driver->CardNumber = key.substr(4);
        driver->LicenceTokenId = tag;
        return *DriversTable->Add(std::move(driver));
    }
    // Creates the token while `look` runs on the shown window, then closes it; the driver the
    // window named, empty when none showed. The poll ends with the command, window or not.
    std::string CreateToken(const std::function<void(TCreateTokenForm&)>& look = {}) {
        std::string shownFor;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            TCreateTokenForm* window = ShownTokenWindow();
            if (!window)
                return;
            // Stopped before the callback runs, so a callback that processes events cannot be
            // entered a second time.
            poll.stop();
            shownFor = window->GetDriverId();
            if (look)
                look(*window);
            window->CloseButtonClick();
        });
        poll.start(1);
        FTokens.CreateToken();
        return shownFor;
    }

    QWidget FWindow;
    TLicenceTokens FTokens{*this};
    TDriverData* FTarget = nullptr;
    bool FAnswerYes = false;
    std::vector<std::string> FAsked;
};

TEST_F(LicenceTokens, TheWindowOpensForTheSelectedDriverOnceAndAsksBeforeReplacingItsToken) {
    EXPECT_EQ(CreateToken(), "") << "no window without a selected driver";

    FTarget = &Driver("013_DF000000000001", "");
    EXPECT_EQ(CreateToken(), FTarget->Key);
    EXPECT_EQ(FAsked, std::vector<std::string>{"repost"}) << "a driver without a token is not asked";

    FAsked.clear();
    FTarget = &Driver("013_DF000000000002", "112233449000");
    EXPECT_EQ(CreateToken(), "");
    // With the answer No the question is all that happens: no window opens and no lying token is
    // posted again.
    EXPECT_EQ(FAsked, std::vector<std::string>{"ask, No focused"});

    FAsked.clear();
    FAnswerYes = true;
    // The inner command runs while the window is open. The list below has one question and one
    // repost, both from the outer command.
    EXPECT_EQ(CreateToken([this](TCreateTokenForm&) { FTokens.CreateToken(); }), FTarget->Key);
    EXPECT_EQ(FAsked, (std::vector<std::string>{"ask, No focused", "repost"}))
        << "a second command while the window is open neither asks nor opens one";
}

// The open window shows what became of a tag laid on a reader, and no check is recorded.
TEST_F(LicenceTokens, TheOpenWindowShowsAWrongReaderAFalseTagAndACardError) {
    FTarget = &Driver("013_DF000000000001", "");
    TPCSC pcsc;
    // Each case names the language text expected on the window's label. The reader's name decides
    // the first one, the tag the second, and the third reports a card error without looking at the
    // tag.
    const struct {
        const char* reader;
        bool cardError;
        int firstLine;
    } cases[] = {
        {"Test Virtual Reader 00 00", false, 2991},
        // No card answers on a reader that is not there: the tag is not genuine.
        {"Test Contactless Reader 00 00", false, 2981},
        {"Test Contactless Reader 00 00", true, 2986},
    };
    for (const auto& c : cases) {
        TPCSCCard card(pcsc, c.reader);
        std::string shown;
        CreateToken([&](TCreateTokenForm& window) {
            if (c.cardError)
                FTokens.CardFailed();
            else
                FTokens.TokenCardInserted(c.reader, card);
            // The text is copied while the window is still up, because CreateToken closes it as
            // soon as this callback returns.
            shown = window.Label5->CaptionUTF8();

        });
        EXPECT_EQ(shown, LangText(c.firstLine)) << c.reader;
    }
    EXPECT_EQ(std::count(FAsked.begin(), FAsked.end(), "check " + FTarget->Key), 0);
}

TEST_F(LicenceTokens, ATokenNamesOneDriverAndMovesWithItsCheckFiles) {
    TDriverData& holder = Driver("013_DF000000000001", "04A1B2C3");
    TDriverData& next = Driver("013_DF000000000002", "");
    // A match needs both a known driver and that driver's exact tag; an empty tag or an empty key
    // fails.
    EXPECT_TRUE(FTokens.IsDriversToken(holder.Key, "04A1B2C3"));
    EXPECT_FALSE(FTokens.IsDriversToken(holder.Key, "04A1B2C4"));
    EXPECT_FALSE(FTokens.IsDriversToken(holder.Key, ""));
    EXPECT_FALSE(FTokens.IsDriversToken("", "04A1B2C3"));
    // An unknown driver is refused before anything changes: the holder keeps the token and no
    // request is noted.
    EXPECT_FALSE(FTokens.AssignTokenToDriver("013_GONE", "04A1B2C3"));
    EXPECT_TRUE(FAsked.empty());

    ASSERT_TRUE(FTokens.AssignTokenToDriver(next.Key, "04A1B2C3"));
    EXPECT_EQ(next.LicenceTokenId, "04A1B2C3");
    // Assigning a token also counts as a licence check of today.
    EXPECT_EQ(next.LastLicenceCheck(), int(std::floor(Date())));
    EXPECT_EQ(holder.LicenceTokenId, "");
    // The old holder's check file is rewritten as well, since it would otherwise still carry the
    // token. Only the new holder's views are refreshed.
    EXPECT_EQ(FAsked, (std::vector<std::string>{"check file " + holder.Key, "check file " + next.Key,
                                                "views " + next.Key}));
    // Both are saved as they are now.
    TDriversTable stored;
    // A second table reads the same folder, so it shows what is on disk and not the objects
    // changed above.
    stored.LoadAll();
    ASSERT_NE(stored.Find(holder.Key), nullptr);
    ASSERT_NE(stored.Find(next.Key), nullptr);
    EXPECT_EQ(stored.Find(holder.Key)->LicenceTokenId, "");
    EXPECT_EQ(stored.Find(next.Key)->LicenceTokenId, "04A1B2C3");
    EXPECT_EQ(stored.Find(next.Key)->LastLicenceCheck(), next.LastLicenceCheck());
}

TEST_F(LicenceTokens, AMovedTokenLeavesAnInactiveHolderToo) {
    TDriverData& inactive = Driver("013_DF000000000003", "04A1B2C3");
    // The holder is made inactive after it got its tag, so the search for the old holder has to go
    // beyond the active drivers.
    inactive.SetActive(0);
    TDriverData& next = Driver("013_DF000000000004", "");
    ASSERT_TRUE(FTokens.AssignTokenToDriver(next.Key, "04A1B2C3"));
    EXPECT_EQ(inactive.LicenceTokenId, "");
    // If the tag had stayed with the inactive driver, making it active again would give one token
    // two owners.
    inactive.SetActive(1);
    EXPECT_FALSE(FTokens.IsDriversToken(inactive.Key, "04A1B2C3")) << "reactivated, it has no token";
    TDriversTable stored;
    stored.LoadAll();
    ASSERT_NE(stored.Find(inactive.Key), nullptr);
    EXPECT_EQ(stored.Find(inactive.Key)->LicenceTokenId, "");
}

} // namespace
} // namespace qelm
