// The main road with the real program: a driver card put into a reader ends archived, uploaded
// and mailed without a question, or archived and its summary printed on the direct printer.
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "platform/registry/registry.h"
#include "platform/rtl/date_time.h"
#include "tests/acquisition/pcsc/pcsc_rig.h"
#include "tests/acquisition/pcsc/token_tags.h"
#include "tests/mainwindow/road/road_session.h"
#include "tests/mainwindow/sending/mail_test_support.h"
#include "tests/platform/print/cups_server.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/net_servers.h"
#include "tests/support/samples.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <unistd.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

const std::vector<std::uint8_t> TachoAtr = {0x3B, 0x02, 0x14, 0x50};
constexpr const char* SmtpHost = "127.28.8.1";

// Waits up to the seconds for the condition, checking every 100 ms.
bool Eventually(const std::function<bool()>& condition, int seconds = 20) {
    // The condition runs before the clock is looked at, so it is tried at least once even with 0
    // seconds, and a slow condition can stretch the wait past the limit.
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > seconds * 1000)
            return false;
        QThread::msleep(100);
    }
    return true;
}

// Skips the hidden temporary a file is written to before it takes its name.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    // Callers poll this before the program has created the folder. With the error code, opening a
    // missing folder yields no entries instead of throwing, so the result is simply empty.
    std::vector<fs::path> files;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (!entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    return files;
}

// Runs the program against a PC/SC daemon of the test's own. Each test stores settings and records
// first, starts the program, waits until the trace shows the empty reader, and only then inserts a
// virtual card.
class CardRoad : public test::TProgramSandbox {
protected:
    void SetUp() override {
        TProgramSandbox::SetUp();
        if (!fs::exists("/usr/sbin/pcscd") || !fs::exists(QELM_VPCD_DRIVER) || access("/run", W_OK) != 0)
            GTEST_SKIP() << "the PC/SC rig needs pcscd, the vpcd driver and root";
        // The other daemon is looked for only once the lock is held. Both skips return before the
        // daemon is started, and GoogleTest then leaves out the test body but still calls
        // TearDown.
        if (!FLock.Acquire(std::chrono::seconds(600)) || test::OtherPcscdRuns())
            GTEST_SKIP() << "the PC/SC rig is busy";
        ASSERT_TRUE(FDaemon.Start()) << "pcscd did not start";
        // Must be set before a test calls Start, because a process gets its environment when it is
        // launched. It leads the program's PC/SC client to this daemon's socket.
        FEnvironment.insert("PCSCLITE_CSOCK_NAME", QString::fromStdString(FDaemon.Socket()));
    }
    // The reverse of SetUp: the sandbox goes first, while the daemon is still there, and the
    // daemon last.
    void TearDown() override {
        TProgramSandbox::TearDown();
        FDaemon.Stop();
    }

    // The settings as the options dialog would store them: archiving and both sends automatic.
    void Configure(int ftpPort, const std::function<void(TZeqAppSettings&)>& more = {}) const {
        test::WriteProgramSettings(FRoot.Path(), [&](TZeqAppSettings& settings) {
            settings.FileExtension = "DDD";
            settings.AutoSaveArchive = true;
            settings.AskSaveArchive = settings.AskSendFTP = settings.AskSendEmail = false;
            settings.AutoSendFTP = settings.AutoSendEmail = true;
            settings.FTPServer = "127.0.0.1";
            settings.FTPPort = ftpPort;
            settings.FTPFolder = "qelm/in";
            settings.FTPUserName = "qelm";
            settings.FTPPassword = "secret";
            settings.FTPUploadToSubFolders = true;
            settings.EmailSMTPServer = SmtpHost;
            settings.EmailSender = "qelm@firm.example";
            settings.EmailRecipient = "office@firm.example";
            settings.EmailUseDefault = settings.EmailUsePGP = false;
            // Runs after the defaults above, so a test can override any of them. The check is
            // needed because calling an empty std::function throws.
            if (more)
                more(settings);
        });
        MarkConfigured();
    }

    // Works on the program's driver records under its stored settings, as the program would.
    void WithRecords(const std::function<void()>& work) const {
        // The registry folder points into the sandbox only while the settings object is created
        // and its folders are ensured. The work then runs in the test's own process with the
        // global Settings exchanged, and the previous object is put back afterwards.
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string() + "/");
        auto previous = std::exchange(Settings, std::make_unique<TZeqAppSettings>());
        Settings->DoubleSave = false;
        Settings->EnsureDataFolders();
        SetRegistryFolder(TRegScope::CurrentUser, "");
        work();
        Settings = std::move(previous);
    }
    int SavedLastCheck(const std::string& key) const {
        // Stays -1 when no record has the key, which keeps a missing driver apart from a stored
        // one without a check, whose day is 0. The table is loaded afresh on each call, so polling
        // sees what the running program has saved meanwhile.
        int day = -1;
        WithRecords([&] {
            TDriversTable table;
            table.LoadAll();
            if (const TDriverData* driver = table.Find(key))
                day = driver->LastLicenceCheck();
        });
        return day;
    }

    // Declared before the daemon and therefore destroyed after it, so the lock outlives the daemon
    // object.
    test::TRigLock FLock;
    test::TPcscDaemon FDaemon;
};

// A driver's prepared licence token laid on a reader records today's check of that driver.
TEST_F(CardRoad, ADriversTokenOnAReaderRecordsTodaysCheck) {
    // The key is the three-digit nation, an underscore and the card number: 13 and DF000001234560
    // below give 013_DF000001234560.
    const std::string key = "013_DF000001234560";
    Configure(0, [](TZeqAppSettings& settings) { settings.ShowLicenseTokenMessages = false; });
    WithRecords([&] {
        TDriverData driver(key);
        driver.Surname = "M\xC3\xBCller";
        driver.FirstNames = "J\xC3\xB6rg";
        driver.CardNation = 13;
        driver.CardNumber = "DF000001234560";
        driver.LicenceTokenId = "112233449000";
        driver.Modified = true;
        driver.Save();
    });
    // Proves that the record can be found and has no check yet, so today's date can later come
    // only from the program.
    ASSERT_EQ(SavedLastCheck(key), 0) << "the driver was not stored";
    QProcess& program = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists"));
    ASSERT_TRUE(WaitForTrace("card state 2")) << "the reader was not found";
    test::TVirtualCard token;
    ASSERT_TRUE(token.Insert(40001, "storage", test::PreparedToken()));
    const int today = int(std::floor(Date()));
    EXPECT_TRUE(Eventually([&] { return SavedLastCheck(key) == today; })) << "no check recorded";
    token.Remove();
    StopProgram(program);
}

// Follows one card through the program: the archived file is the reference with which the upload
// and the mail attachment are compared byte by byte.
TEST_F(CardRoad, AnInsertedCardIsArchivedUploadedAndMailed) {
    QELM_REQUIRE_SAMPLE(sample, "g1_card_ES.tgd");
    const auto served = test::CardOfDownload(sample, TachoAtr);
    ASSERT_TRUE(served);
    // The user and password must match those that Configure stores. The server is created before
    // Configure because its port goes into the settings.
    test::TFtpTestServer ftp({test::TFtpUser{"qelm", "secret"}});
    ASSERT_NE(ftp.Port(), 0) << "the FTP server did not start";
    test::TSmtpTestServer smtp(SmtpHost);
    if (!smtp.Failure().empty())
        GTEST_SKIP() << smtp.Failure();
    Configure(ftp.Port());
    QProcess& program = Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists"));
    ASSERT_TRUE(WaitForTrace("card state 2")) << "the reader was not found";

    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", *served));
    ASSERT_TRUE(WaitForTrace("card state 4"));
    const fs::path cardFiles = FRoot / "archive/C_Files";
    ASSERT_TRUE(Eventually([&] { return !FilesIn(cardFiles).empty(); })) << "no file archived";
    const auto archived = FilesIn(cardFiles);
    ASSERT_EQ(archived.size(), 1u);
    // An archived file must be read-only, even for its owner.
    EXPECT_EQ(fs::status(archived[0]).permissions() & fs::perms::owner_write, fs::perms::none);
    const auto bytes = test::ReadFileBytes(archived[0]);
    ASSERT_TRUE(bytes);

    // The remote path is the configured folder, then the archive's subfolder because
    // FTPUploadToSubFolders is on, then the unchanged file name.
    const fs::path uploaded = ftp.Root() / "qelm/in/C_Files" / archived[0].filename();
    // Comparing the content, not mere existence, keeps the poll going while the upload is still
    // partial.
    EXPECT_TRUE(Eventually([&] { return test::ReadFileBytes(uploaded) == bytes; })) << "not uploaded";
    const auto messages = smtp.Messages(1, 20);
    ASSERT_EQ(messages.size(), 1u);
    const test::TParsedMail mail = test::ParseMail(messages[0]);
    EXPECT_EQ(mail.Subject, "Morvane Files");
    ASSERT_EQ(mail.Attachments.size(), 1u);
    EXPECT_EQ(mail.Attachments[0].FileName, archived[0].filename().string());
    // Compared inside EXPECT_TRUE, since EXPECT_EQ would print both byte strings, and with them
    // the card's data, on a failure.
    EXPECT_TRUE(mail.Attachments[0].Bytes == std::string(bytes->begin(), bytes->end()))
        << "the attachment differs from the archived file";
    const auto commands = card.Commands();
    // Finds the first write command by its leading bytes. The command just before it must be the
    // one selecting the file to write to, so the write may not be the first command of all;
    // otherwise write - 1 would point before the list.
    const auto write = std::find_if(commands.begin(), commands.end(),
                                    [](const std::string& c) { return c.starts_with("00D6000004"); });
    ASSERT_NE(write, commands.end()) << "the download time was not written to the card";
    ASSERT_NE(write, commands.begin());
    EXPECT_EQ(*(write - 1), "00A4020C02050E") << "written to another file";
    EXPECT_TRUE(WaitForTrace("driver selected"));

    const auto lines = Trace();
    // The trace already holds this line from the start, so waiting for it plainly would succeed at
    // once. With one such line so far, the wait below asks for a second, which only the removal
    // can bring.
    const int emptyReaders = int(std::count(lines.begin(), lines.end(), "card state 2"));
    card.Remove();
    EXPECT_TRUE(WaitForTrace("card state 2", emptyReaders + 1)) << "the pulled card was not noticed";

    StopProgram(program);
}

TEST_F(CardRoad, AReadCardIsArchivedAndItsSummaryPrintedWithoutAWindow) {
    QELM_REQUIRE_SAMPLE(sample, "g1_card_ES.tgd");
    const auto served = test::CardOfDownload(sample, TachoAtr);
    ASSERT_TRUE(served);
    test::TCupsServer cups;
    if (!cups.Failure().empty())
        GTEST_SKIP() << cups.Failure();
    // Turns off both sends that Configure switches on, so port 0 stands for no server here, and
    // makes printing automatic and unasked.
    Configure(0, [](TZeqAppSettings& settings) {
        settings.AutoSendFTP = settings.AutoSendEmail = false;
        settings.AutoDirectPrint = true;
        settings.AskDirectPrint = false;
        settings.DirectPrinter = "qelm_pdf";
    });
    // The CUPS client library reads this variable, so it has to be in place before Start for the
    // job to reach the test's own server.
    FEnvironment.insert("CUPS_SERVER", QString::fromStdString(cups.Socket().string()));
    Start({});
    ASSERT_TRUE(WaitForTrace("reload master lists"));
    ASSERT_TRUE(WaitForTrace("card state 2")) << "the reader was not found";

    test::TVirtualCard card;
    ASSERT_TRUE(card.Insert(40001, "tachograph", *served));
    const fs::path cardFiles = FRoot / "archive/C_Files";
    ASSERT_TRUE(Eventually([&] { return !FilesIn(cardFiles).empty(); })) << "no file archived";
    const auto pdfs = cups.WaitForPdfs(1, 60);
    ASSERT_EQ(pdfs.size(), 1u) << "the card summary was not printed";
    EXPECT_EQ(test::PdfPageCount(pdfs[0]), 1);
    // The title ends in the driver's name, which stays out of the test's output.
    EXPECT_NE(test::PdfTitle(pdfs[0]).find("Card data summary - "), std::string::npos);
    // A landscape job comes out on a landscape sheet with the header box across its top.
    const QImage page = test::PdfPageImage(pdfs[0], 1, 30);
    // Grows to the smallest rectangle around all pixels of the box colour, and stays empty when
    // there is none.
    QRect box;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            // The three channel differences are added up and may reach 9, which allows for slight
            // rendering deviations. Red DA, green DE, blue EB gives 4 + 0 + 3 = 7 and counts;
            // white gives 33 + 33 + 17 = 83 and does not.
            const QColor c = page.pixelColor(x, y);
            // The box colour $EEDEDE is blue-green-red.
            if (std::abs(c.red() - 0xDE) + std::abs(c.green() - 0xDE) + std::abs(c.blue() - 0xEE) <= 9)
                box |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(box.isEmpty()) << "no header box";
    // The sheet's shape alone would not reveal a turned page, so the box must also be wider than
    // high and begin in the top quarter: on an image 300 pixels high, above row 75.
    EXPECT_GT(page.width(), page.height()) << "a portrait sheet";
    EXPECT_GT(box.width(), box.height()) << "the page is turned";
    EXPECT_LT(box.top(), page.height() / 4) << "the header box is not at the top";
    card.Remove();
}

} // namespace
} // namespace qelm
