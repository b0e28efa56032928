// Mailing files and composed mails by SMTP, against aiosmtpd on port 25 of the test's own
// loopback address.
#include "mainwindow/sending/mail_sending.h"
#include "startup/languages.h"
#include "startup/markup_literal.h"
#include "tests/mainwindow/sending/mail_test_support.h"
#include "tests/support/net_servers.h"
#include "tests/support/temp_dir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// Tests change FWindow.Settings, send through its hooks, then check what FWindow recorded and,
// where Serve was called, what FServer received.
class MailSending : public ::testing::Test {
protected:
    // Must stay repeatable: gtest calls it once per test, but the incomplete-settings test calls
    // it again after each case to restore the settings. A second run finds the folder already
    // there and rewrites both files.
    void SetUp() override {
        fs::create_directories(FDir / "tmp");
        // The length 7 counts the four letters, the NUL and the two bytes after it; without it the
        // string would end at "card".
        std::ofstream(FDir / "C_card.DDD", std::ios::binary) << std::string("card\0\x01\x02", 7);
        std::ofstream(FDir / "M_unit.DDD", std::ios::binary) << std::string(5000, '\xfe');
        FWindow.Settings = {
            "Qelm <qelm@firm.example>", "a@x.example", "", "", "", false, false, false, "", ""};
    }
    // A server on the address, or the test skips.
    bool Serve(const std::string& host, const test::TSmtpOptions& options = {}) {
        // The new server is built before the old one is released, so consecutive calls need
        // different addresses to get the port.
        FServer = std::make_unique<test::TSmtpTestServer>(host, options);
        FWindow.Settings.SmtpServer = host;
        return FServer->Failure().empty();
    }
    std::vector<std::string> Files() const {
        return {(FDir / "C_card.DDD").string(), (FDir / "M_unit.DDD").string()};
    }
    std::string TempFolder() const { return (FDir / "tmp").string() + "/"; }
    // The hooks read FWindow.Settings when called, so a setting changed between two sends counts
    // for the second one.
    bool Send() { return MailArchiveFiles(Files(), TempFolder(), FWindow.Hooks()); }

    test::TTempDir FDir;
    test::TRecordedWindow FWindow;
    std::unique_ptr<test::TSmtpTestServer> FServer;
};

TEST_F(MailSending, OneMessageReachesEveryAddressOfTheListWithTheFilesAttached) {
    if (!Serve("127.28.0.1"))
        GTEST_SKIP() << FServer->Failure();
    FWindow.Settings.Recipient = "a@x.example, Office <b@y.example>";
    EXPECT_TRUE(Send());
    EXPECT_TRUE(FWindow.Errors.empty());
    const std::vector<std::string> messages = FServer->Messages();
    ASSERT_EQ(messages.size(), 1u);
    const test::TParsedMail mail = test::ParseMail(messages[0]);
    EXPECT_EQ(mail.Subject, "Morvane Files");
    EXPECT_EQ(mail.RcptTo, "a@x.example, b@y.example");
    ASSERT_EQ(mail.Attachments.size(), 2u);
    EXPECT_EQ(mail.Attachments[0].FileName, "C_card.DDD");
    EXPECT_EQ(mail.Attachments[0].Bytes, std::string("card\0\x01\x02", 7));
    EXPECT_EQ(mail.Attachments[1].FileName, "M_unit.DDD");
    EXPECT_EQ(mail.Attachments[1].Bytes, std::string(5000, '\xfe'));
}

// In the attachment's header a line break in its name would start header lines of its own.
TEST_F(MailSending, AFileWhoseNameHoldsAControlCharacterIsNamedAndLeftOutOfTheMail) {
    if (!Serve("127.28.0.85"))
        GTEST_SKIP() << FServer->Failure();
    // The blank line inside the name would also end the header block early. Linux allows such
    // bytes in a file name, so the file can really exist.
    const fs::path hostile = FDir / "k\r\nX-Injected: yes\r\n\r\nx.DDD";
    std::ofstream(hostile) << "hostile";
    ASSERT_TRUE(fs::exists(hostile));
    // True although a file was dropped: the result stands for the mail that went out, and the
    // dropped file is told through Errors.
    EXPECT_TRUE(MailArchiveFiles({hostile.string(), Files()[0]}, TempFolder(), FWindow.Hooks()));
    EXPECT_EQ(FWindow.Errors,
              std::vector<std::string>{LangText(3816) + "|" + LabelLiteral(hostile.string())});
    const std::vector<std::string> messages = FServer->Messages();
    ASSERT_EQ(messages.size(), 1u);
    // Searched in the raw message because TParsedMail has no field in which a stray header would
    // show.
    EXPECT_EQ(messages[0].find("X-Injected"), std::string::npos);
    const test::TParsedMail mail = test::ParseMail(messages[0]);
    ASSERT_EQ(mail.Attachments.size(), 1u);
    EXPECT_EQ(mail.Attachments[0].FileName, "C_card.DDD");
}

TEST_F(MailSending, RefusalsOfTheServerAreToldWithTheHintOfTheirCode) {
    // The hint carries its own trailing bar. The 552 row thus expects "The SMTP server returned an
    // error code.|The mailbox quota has been exceeded.|552 5.2.2 Over quota||<b>The e-mail was not
    // sent.", while the 451 row has no hint and its reply follows the first line directly.
    struct TCase {
        const char* Host;
        const char* RcptReply;
        const char* Hint;
    } cases[] = {
        {"127.28.1.1", "553 5.1.1 No such mailbox", "The specified mailbox is unknown.|"},
        {"127.28.1.2", "450 4.2.1 Mailbox busy", "The mailbox is not available or locked.|"},
        {"127.28.1.3", "552 5.2.2 Over quota", "The mailbox quota has been exceeded.|"},
        {"127.28.1.4", "501 5.1.3 Bad address", "Please check recipient and sender addresses.|"},
        {"127.28.1.5", "554 5.7.1 Refused", "Please check recipient and sender addresses.|"},
        {"127.28.1.6", "451 4.3.0 Try later", ""},
    };
    for (const TCase& c : cases) {
        // A skip returns from the test, so one address that cannot be served ends the remaining
        // cases too.
        if (!Serve(c.Host, {c.RcptReply, "", "", ""}))
            GTEST_SKIP() << FServer->Failure();
        FWindow.Errors.clear();
        EXPECT_FALSE(Send()) << c.RcptReply;
        EXPECT_EQ(FWindow.Errors,
                  std::vector<std::string>{std::string("The SMTP server returned an error code.|") + c.Hint +
                                           c.RcptReply + "||<b>The e-mail was not sent."});
        EXPECT_TRUE(FServer->Messages(1, 0).empty());
    }
}

TEST_F(MailSending, ARefusedLoginAsksToCheckTheCredentials) {
    if (!Serve("127.28.1.7", {"", "qelm:right", "", ""}))
        GTEST_SKIP() << FServer->Failure();
    FWindow.Settings.Authenticate = true;
    FWindow.Settings.UserName = "qelm";
    FWindow.Settings.Password = "wrong";
    EXPECT_FALSE(Send());
    ASSERT_EQ(FWindow.Errors.size(), 1u);
    EXPECT_TRUE(FWindow.Errors[0].starts_with(
        "The SMTP server returned an error code.|Please check user name and password.|535 "))
        << FWindow.Errors[0];
    FWindow.Settings.Password = "right";
    EXPECT_TRUE(Send());
    EXPECT_EQ(FServer->Messages().size(), 1u);
}

TEST_F(MailSending, AnUnknownServerIsToldAsNotFound) {
    // The top-level name "invalid" is reserved and never resolves, so the lookup fails and no test
    // server is needed.
    FWindow.Settings.SmtpServer = "smtp.invalid";
    EXPECT_FALSE(Send());
    EXPECT_EQ(FWindow.Errors,
              std::vector<std::string>{"Error while trying to send the e-mail|The specified SMTP "
                                       "server was not found.|Please check network and e-mail "
                                       "settings.||<b>The e-mail was not sent."});
}

TEST_F(MailSending, IncompleteSettingsAskToEditThemBeforeAnythingIsSent) {
    struct TCase {
        const char* Name;
        // Takes one needed value away from otherwise complete settings; the login case turns
        // authentication on and names a user while the password stays empty from SetUp.
        std::function<void(TMailSettings&)> Break;
    } cases[] = {
        {"no sender", [](TMailSettings& s) { s.Sender.clear(); }},
        {"no recipient", [](TMailSettings& s) { s.Recipient.clear(); }},
        {"no server", [](TMailSettings& s) { s.SmtpServer.clear(); }},
        {"login without password", [](TMailSettings& s) { s.Authenticate = true, s.UserName = "qelm"; }},
    };
    for (const TCase& c : cases) {
        for (const bool yes : {false, true}) {
            // Set before Break, or the "no server" case would get its address back. Nothing is
            // started on it: a send that passed the check would fail to connect and leave an entry
            // in Errors.
            FWindow.Settings.SmtpServer = "127.28.1.8";
            c.Break(FWindow.Settings);
            FWindow.Answer = yes;
            FWindow.Questions.clear();
            FWindow.OptionPages.clear();
            // False for both answers: No ends the send, and after Yes the options hook reports the
            // page as cancelled.
            EXPECT_FALSE(Send()) << c.Name;
            EXPECT_EQ(FWindow.Questions,
                      std::vector<std::string>{"The e-mail settings are incomplete.|Do you "
                                               "want to edit these settings now?"})
                << c.Name;
            EXPECT_EQ(FWindow.OptionPages, yes ? std::vector<int>{4} : std::vector<int>{}) << c.Name;
            EXPECT_TRUE(FWindow.Errors.empty()) << c.Name;
            // Puts back what Break removed; otherwise the missing sender of the first case would
            // also trigger the question in the later ones and hide whether they work.
            SetUp();
        }
    }
}

TEST_F(MailSending, TlsOfferedByTheServerIsUsedAndItsCertificateChecked) {
    test::TTempDir certs;
    // The certificate is made for the address the client connects to, so trust in its issuer is
    // what the first send lacks.
    ASSERT_TRUE(test::MakeSelfSignedCertificate(certs.Path(), "127.28.2.1"));
    if (!Serve("127.28.2.1", {"", "", (certs / "cert.pem").string(), (certs / "key.pem").string()}))
        GTEST_SKIP() << FServer->Failure();
    EXPECT_FALSE(Send());
    ASSERT_EQ(FWindow.Errors.size(), 1u);
    EXPECT_TRUE(FWindow.Errors[0].starts_with("Error while trying to send the e-mail|")) << FWindow.Errors[0];
    EXPECT_NE(FWindow.Errors[0].find("certificate"), std::string::npos) << FWindow.Errors[0];
    EXPECT_TRUE(FWindow.Errors[0].ends_with("||<b>The e-mail was not sent."));
    // A fallback to an unencrypted send would show here as a delivered message.
    EXPECT_TRUE(FServer->Messages(1, 0).empty());

    // A self-signed certificate is its own issuer, so naming it as the CA makes the check succeed
    // against the same server.
    FWindow.Settings.CaFile = (certs / "cert.pem").string();
    FWindow.Errors.clear();
    EXPECT_TRUE(Send());
    EXPECT_TRUE(FWindow.Errors.empty());
    EXPECT_EQ(FServer->Messages().size(), 1u);
}

TEST_F(MailSending, AComposedMailGoesToEachRecipientWithItsLines) {
    if (!Serve("127.28.3.1"))
        GTEST_SKIP() << FServer->Failure();
    SendComposedMail({"a@x.example", "Büro <b@y.example>"}, "Fällige Downloads", {"Line 1", "Zeile 2"},
                     FWindow.Hooks());
    EXPECT_TRUE(FWindow.Errors.empty());
    const std::vector<std::string> messages = FServer->Messages();
    ASSERT_EQ(messages.size(), 1u);
    const test::TParsedMail mail = test::ParseMail(messages[0]);
    EXPECT_EQ(mail.Subject, "Fällige Downloads");
    // The letters ü and ä would also fit Latin-1, so an encoder that picks the narrowest character
    // set would label them iso-8859.
    EXPECT_EQ(messages[0].find("iso-8859"), std::string::npos) << messages[0];
    EXPECT_EQ(mail.RcptTo, "a@x.example, b@y.example");
    EXPECT_TRUE(mail.Attachments.empty());
    // The Maildir keeps the lines with LF ends.
    EXPECT_NE(messages[0].find("\n\nLine 1\nZeile 2\n"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("=?UTF-8?"), std::string::npos) << "names and subject in UTF-8";
}

} // namespace
} // namespace qelm
