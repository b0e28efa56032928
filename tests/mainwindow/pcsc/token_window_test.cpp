// The token window of the main window against the real daemon with a contactless reader: a blank
// tag prepared for the driver, a token of another driver reassigned only after Yes, and a write
// the tag refuses.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "controls/jaqo_label.h"
#include "controls/xelt_question.h"
#include "controls/zeq_button.h"
#include "controls/zeq_label.h"
#include "mainwindow/devices/device_controller.h"
#include "platform/rtl/date_time.h"
#include "platform/threads/call_queue.h"
#include "platform/ui/open_dialogs.h"
#include "reportforms/create_token_form.h"
#include "startup/hex_tools.h"
#include "startup/registry_store.h"
#include "startup/tone_player.h"
#include "tests/acquisition/pcsc/token_tags.h"
#include "tests/mainwindow/pcsc/main_form_rig.h"
#include "tests/support/modal_steps.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

namespace qelm {
namespace {

namespace fs = std::filesystem;

const std::string Reader = "Test Contactless Reader 00 00";
// The prepared token's driver; the window prepares tokens for the other one.
const std::string Owner = "013_DF000001234560", Target = "013_DF000007654320";
// GetUid's text of the tags: the UID and the status bytes.
const std::string OwnersTag = "112233449000", BlankTagId = "556677889000";

int Today() {
    return int(std::floor(Date()));
}

std::string Hex(const std::string& text) {
    return BytesToHex({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// UPDATE BINARY of the data block with the driver's marker, nation and card number.
std::string DriverWrite(const std::string& cardNumber) {
    return "FFD6000C10DD0D" + Hex(cardNumber);
}

// A genuine tag that no driver has been given yet.
test::TVirtualCardFile BlankToken() {
    test::TVirtualCardFile tag = test::BlankTag(TokenKeyG());
    tag.Uid({0x55, 0x66, 0x77, 0x88});
    return tag;
}

TCreateTokenForm* ShownTokenWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* window = dynamic_cast<TCreateTokenForm*>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

// The window's two status lines.
std::string StatusLines() {
    const TCreateTokenForm* window = ShownTokenWindow();
    return window ? window->Label5->CaptionUTF8() + "|" + window->Label6->CaptionUTF8() : "(no window)";
}

// The lines of the message box on show, closed as an answer.
std::string AnswerMessage() {
    std::string text;
    for (const TZeqLabel* label : MsgBox.Form->Labels)
        if (label && !label->Caption().empty())
            text += (text.empty() ? "" : "|") + label->Caption();
    MsgBox.CloseCurrent();
    return text;
}

// The main window on the rig with a contactless reader, two drivers loaded, the one without
// token selected.
class TokenWindow : public test::TMainFormRigTest {
protected:
    TokenWindow() : TMainFormRigTest("Test Contactless Reader") {}

    void SetUp() override {
        TMainFormRigTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        fs::create_directories(FConfig.Path() / "messages");
        Settings->MessageFolder = (FConfig.Path() / "messages").string() + "/";
        Settings->ShowLicenseTokenMessages = true;
        Settings->CShowReminder = Settings->MShowReminder = Settings->LShowReminder = false;
        Settings->HandleOutdatedFiles = 1;
        RegWriteBool("Configured", true);
        Settings->EnsureDataFolders();
        SaveDriver(Owner, "M\xC3\xBCller", "J\xC3\xB6rg", OwnersTag);
        SaveDriver(Target, "Berg", "Anna", "");
        FForm = std::make_unique<THobixMainForm_2934>();
        RunUntil([this] { return FForm->Loop().State().ListsLoaded; });
        ASSERT_TRUE(FForm->Loop().State().ListsLoaded);
        RunUntil([this] { return FForm->Devices().PCSC()->FindReader(Reader) != nullptr; });
        ASSERT_NE(FForm->Devices().PCSC()->FindReader(Reader), nullptr) << "the reader was not found";
        FForm->GoToDriver(Target);
    }
    void TearDown() override {
        FCard.Remove();
        TMainFormRigTest::TearDown();
    }
    static void SaveDriver(const std::string& key, const std::string& surname, const std::string& firstNames,
                           const std::string& tag) {
        TDriverData driver(key);
        driver.Surname = surname;
        driver.FirstNames = firstNames;
        driver.CardNation = 13;
        driver.CardNumber = key.substr(4);
        driver.LicenceTokenId = tag;
        driver.Modified = true;
        driver.Save();
    }
    // Runs the window for the selected driver until it ends; the steps, set before, answer it.
    // The loop ticks meanwhile, as the program's own timer does.
    void RunWindow() {
        bool ticking = false;
        QTimer ticks;
        QObject::connect(&ticks, &QTimer::timeout, [&] {
            if (std::exchange(ticking, true))
                return; // a question of the card handler runs inside this tick
            MainThreadCalls().Drain();
            FForm->Loop().Tick();
            ticking = false;
        });
        ticks.start(50);
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            ADD_FAILURE() << "the window did not end: " << StatusLines();
            if (MsgBox.IsShowing())
                MsgBox.CloseCurrent();
            if (QuestionBox.Form)
                QuestionBox.Form->NeinKnopf->OnClick();
            if (TCreateTokenForm* window = ShownTokenWindow())
                window->CloseButtonClick();
        });
        guard.start(30000);
        FForm->CreateToken();
    }
    // Once the window shows, the card goes on the reader.
    void LayOnceShown(const test::TVirtualCardFile& card, const std::vector<std::string>& quirks = {}) {
        test::WhenReady([] { return ShownTokenWindow() != nullptr; },
                        [this, card, quirks] {
                            FFirstLines = StatusLines();
                            EXPECT_TRUE(FCard.Insert(40001, "storage", card, quirks));
                        });
    }
    int DriverWrites() const {
        const auto commands = FCard.Commands();
        return int(std::count_if(commands.begin(), commands.end(),
                                 [](const std::string& c) { return c.starts_with("FFD6"); }));
    }
    bool Wrote(const std::string& command) const {
        const auto commands = FCard.Commands();
        return std::find(commands.begin(), commands.end(), command) != commands.end();
    }
    std::string CheckFileText(const std::string& key) const {
        std::ifstream in(FConfig.Path() / "messages" / key / (key + ".vkdrv"), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // The record's tag and last check as stored, not as held in memory.
    static std::pair<std::string, int> Stored(const std::string& key) {
        TDriversTable table;
        table.LoadAll();
        const TDriverData* driver = table.Find(key);
        return driver ? std::pair{driver->LicenceTokenId, driver->LastLicenceCheck()}
                      : std::pair<std::string, int>{"(none)", -1};
    }

    test::TVirtualCard FCard;
    std::string FFirstLines;
};

TEST_F(TokenWindow, ABlankTagIsPreparedForTheDriverAndTheWindowCloses) {
    LayOnceShown(BlankToken());
    std::string box;
    test::WhenReady([] { return MsgBox.IsShowing(); }, [&] { box = AnswerMessage(); });
    RunWindow();

    EXPECT_EQ(FFirstLines, "Take an unused token and place it centered on the card reader.|");
    EXPECT_EQ(box, "Token successfully created.|Please remove the token from the card reader now.");
    EXPECT_TRUE(Wrote(DriverWrite("DF000007654320"))) << "the tag does not name the driver";
    EXPECT_EQ(Stored(Target), std::pair(BlankTagId, Today()));
    EXPECT_NE(CheckFileText(Target).find("lti:" + BlankTagId + "\r\n"), std::string::npos)
        << CheckFileText(Target);
    EXPECT_EQ(Stored(Owner).first, OwnersTag) << "another driver's token is untouched";
}

// No leaves the token as it is; laid again, Yes moves it to the window's driver.
TEST_F(TokenWindow, AnotherDriversTokenIsReassignedOnlyAfterYes) {
    LayOnceShown(test::PreparedToken());
    std::vector<std::string> questions;
    std::string state, box;
    const auto answer = [&](bool yes, const std::function<void()>& next) {
        test::WhenReady([] { return QuestionBox.Form != nullptr; },
                        [&, yes, next] {
                            state = StatusLines();
                            questions.push_back(QuestionBox.Form->LineLabels[0]->Caption() + "|" +
                                                QuestionBox.Form->LineLabels[1]->Caption());
                            (yes ? QuestionBox.Form->JaKnopf : QuestionBox.Form->NeinKnopf)->OnClick();
                            next();
                        });
    };
    answer(false, [&] {
        // The refusal wrote nothing; the same token laid again asks again, once the first
        // question has gone.
        QTimer::singleShot(500, [&] {
            EXPECT_EQ(DriverWrites(), 0) << "No wrote to the token";
            FCard.Remove();
            QTimer::singleShot(1000, [&] {
                EXPECT_TRUE(FCard.Insert(40001, "storage", test::PreparedToken()));
                answer(true, [&] {
                    test::WhenReady([] { return MsgBox.IsShowing(); }, [&] { box = AnswerMessage(); });
                });
            });
        });
    });
    RunWindow();

    EXPECT_EQ(state, "This token is already assigned to the following driver:|J\xC3\xB6rg M\xC3\xBCller");
    const std::string question =
        "This token is already assigned to the following driver:|<u8>J\xC3\xB6rg M\xC3\xBCller";
    EXPECT_EQ(questions, (std::vector<std::string>{question, question}));
    EXPECT_EQ(box, "Token successfully created.|Please remove the token from the card reader now.");
    EXPECT_TRUE(Wrote(DriverWrite("DF000007654320")));
    EXPECT_EQ(Stored(Target).first, OwnersTag);
    EXPECT_EQ(Stored(Owner).first, "") << "the previous holder keeps the tag";
    EXPECT_EQ(CheckFileText(Owner).find("lti:"), std::string::npos) << CheckFileText(Owner);
    EXPECT_NE(CheckFileText(Target).find("lti:" + OwnersTag), std::string::npos) << CheckFileText(Target);
}

// The error box leaves the window open; pulled, it asks for a token again, and a good tag then
// succeeds.
TEST_F(TokenWindow, ARefusedWriteShowsTheErrorAndTheNextTagIsTried) {
    LayOnceShown(BlankToken(), {"refuse-write"});
    std::string error, afterError, pulled, box;
    test::WhenReady([] { return MsgBox.IsShowing(); },
                    [&] {
                        error = AnswerMessage();
                        QTimer::singleShot(300, [&] {
                            afterError = StatusLines();
                            FCard.Remove();
                            test::WhenReady([] { return StatusLines().starts_with("Take an unused token"); },
                                            [&] {
                                                pulled = StatusLines();
                                                EXPECT_TRUE(FCard.Insert(40001, "storage", BlankToken()));
                                                test::WhenReady([] { return MsgBox.IsShowing(); },
                                                                [&] { box = AnswerMessage(); });
                                            });
                        });
                    });
    RunWindow();

    EXPECT_EQ(error, "Unable to access the token.|Please remove the token and try again.");
    EXPECT_EQ(afterError, "Unable to access the token.|Please remove the token and try again.")
        << "the window closed after the error";
    EXPECT_EQ(pulled, "Take an unused token and place it centered on the card reader.|");
    EXPECT_EQ(box, "Token successfully created.|Please remove the token from the card reader now.");
    EXPECT_EQ(Stored(Target).first, BlankTagId);
}

TEST_F(TokenWindow, AForeignTagIsRefusedAndCloseAllEndsTheWindow) {
    LayOnceShown(test::BlankTag());
    std::string refused;
    test::WhenReady([] { return StatusLines().starts_with("The token is not valid."); },
                    [&] {
                        refused = StatusLines();
                        TOpenDialogs::Instance().CloseListed();
                    });
    RunWindow();

    EXPECT_EQ(refused, "The token is not valid.|Please use genuine tokens only.");
    EXPECT_EQ(ShownTokenWindow(), nullptr);
    EXPECT_EQ(DriverWrites(), 0);
    EXPECT_EQ(Stored(Target).first, "");
}

// The token names a driver who holds another tag now, so it is no longer that driver's: it is
// rewritten without a question. It already lay on the reader when the window opened.
TEST_F(TokenWindow, ATokenOnTheReaderIsTakenAtOnceAndAStaleOneRewrittenWithoutAQuestion) {
    DriversTable->Find(Owner)->LicenceTokenId = "FFEEDDCC9000";
    Settings->ShowLicenseTokenMessages = false;
    const int before = Traced("token inserted " + Reader);
    ASSERT_TRUE(FCard.Insert(40001, "storage", test::PreparedToken()));
    RunUntil([&] { return Traced("token inserted " + Reader) > before; });
    bool asked = false;
    QTimer question;
    QObject::connect(&question, &QTimer::timeout, [&] {
        if (QuestionBox.Form && !asked) {
            asked = true;
            QuestionBox.Form->NeinKnopf->OnClick();
        }
    });
    question.start(20);
    std::string box;
    test::WhenReady([] { return MsgBox.IsShowing(); }, [&] { box = AnswerMessage(); });
    RunWindow();

    EXPECT_FALSE(asked);
    EXPECT_EQ(box, "Token successfully created.|Please remove the token from the card reader now.");
    EXPECT_TRUE(Wrote(DriverWrite("DF000007654320")));
    EXPECT_EQ(Stored(Target).first, OwnersTag);
}

// Counts the tones played.
class TToneCounter : public TSoundSink {
public:
    void Play(std::span<const std::uint8_t>) override { ++Tones; }
    int Tones = 0;
};

// With the window closed a laid token records its driver's check, or tells why not: in a box,
// or with the boxes off by one tone (two for a recorded check).
TEST_F(TokenWindow, ATokenLaidWithTheWindowClosedRecordsItsDriversCheckOnce) {
    TToneCounter tones;
    SetSoundSink(&tones);
    std::vector<std::string> boxes;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (MsgBox.IsShowing())
            boxes.push_back(AnswerMessage());
    });
    answer.start(20);
    const std::string detected = "The token of the following driver was detected:|<b><u8>J\xC3\xB6rg "
                                 "M\xC3\xBCller|Note:</b> This does not replace the visual control of the "
                                 "driving license.";
    const struct {
        const char* Name;
        test::TVirtualCardFile Card;
        std::string OwnersTagNow;
        bool Messages;
        std::vector<std::string> Boxes;
        int Tones;
        std::size_t OwnersChecks;
    } cases[] = {
        {"the owner's token", test::PreparedToken(), OwnersTag, true, {detected}, 0, 1},
        {"the same again that day", test::PreparedToken(), OwnersTag, true, {detected}, 0, 1},
        {"again, boxes off", test::PreparedToken(), OwnersTag, false, {}, 2, 1},
        {"replaced by another tag",
         test::PreparedToken(),
         "FFEEDDCC9000",
         true,
         {"This token has been replaced by another one and is no longer valid."},
         0,
         1},
        {"replaced, boxes off", test::PreparedToken(), "FFEEDDCC9000", false, {}, 1, 1},
        {"a genuine blank",
         BlankToken(),
         OwnersTag,
         true,
         {"This token is not yet assigned to any driver."},
         0,
         1},
        {"a genuine blank, boxes off", BlankToken(), OwnersTag, false, {}, 1, 1},
        {"a foreign tag", test::BlankTag(), OwnersTag, true, {}, 0, 1},
        {"a foreign tag, boxes off", test::BlankTag(), OwnersTag, false, {}, 1, 1},
    };
    const std::string handled = "token inserted " + Reader;
    for (const auto& c : cases) {
        Settings->ShowLicenseTokenMessages = c.Messages;
        DriversTable->Find(Owner)->LicenceTokenId = c.OwnersTagNow;
        boxes.clear();
        tones.Tones = 0;
        const int before = Traced(handled);
        ASSERT_TRUE(FCard.Insert(40001, "storage", c.Card)) << c.Name;
        RunUntil([&] { return Traced(handled) > before; });
        Run(3);
        EXPECT_EQ(boxes, c.Boxes) << c.Name;
        EXPECT_EQ(tones.Tones, c.Tones) << c.Name;
        EXPECT_EQ(DriversTable->Find(Owner)->LicenceChecks.size(), c.OwnersChecks) << c.Name;
        EXPECT_EQ(DriverWrites(), 0) << c.Name << ": the window is closed";
        FCard.Remove();
        Run(3);
    }
    SetSoundSink(nullptr);
    EXPECT_EQ(Stored(Owner).second, Today());
}

} // namespace
} // namespace qelm
