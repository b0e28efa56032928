// OpenPGP-encrypted mail: a key ring made with librnp holding a valid, an expired and a revoked
// key; the mail goes to aiosmtpd and is decrypted again with the valid key's secret.
#include "mainwindow/sending/mail_sending.h"
#include "platform/mail/mapi_control.h"
#include "tests/mainwindow/sending/mail_test_support.h"
#include "tests/support/net_servers.h"
#include "tests/support/temp_dir.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <rnp/rnp.h>
#include <rnp/rnp_err.h>
#include <thread>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The expiration counts seconds from the key's creation, and 0 means that it does not expire. The
// primary key only signs and the sub-key only encrypts. Both get the same value, so the encrypting
// part of the expired key ends with its primary.
std::string KeyJson(const char* user, int expiration) {
    return std::string(R"({"primary":{"type":"EDDSA","userid":")") + user +
           R"(","usage":["sign"],"expiration":)" + std::to_string(expiration) +
           R"(},"sub":{"type":"ECDH","curve":"Curve25519","usage":["encrypt"],)" + R"("expiration":)" +
           std::to_string(expiration) + "}}";
}

// The secret and public keys of the test, made once; the rings are files in a folder of their own.
class TTestKeys {
public:
    // The order matters: the keys are generated, one is revoked, and only then is the ring saved,
    // so that the file carries the revocation. The secret keys stay in FFfi for Decrypt, and the
    // files get public keys only. The expired key lives for one second, hence the wait of 2.1
    // seconds at the end.
    TTestKeys() {
        rnp_ffi_create(&FFfi, "GPG", "GPG");
        for (auto [user, expiration] : {std::pair{"valid", 0}, {"expired", 1}, {"revoked", 0}}) {
            char* results = nullptr;
            // librnp hands back a description of the new key as a buffer that the caller must
            // free. The keys are found again by their user id, so it is not needed.
            rnp_generate_key_json(FFfi, KeyJson(user, expiration).c_str(), &results);
            rnp_buffer_destroy(results);
        }
        rnp_key_handle_t revoked = Key("revoked");
        rnp_key_revoke(revoked, 0, nullptr, nullptr, nullptr);
        rnp_key_handle_destroy(revoked);
        Save(RnpRing(),
             [this](rnp_output_t out) { rnp_save_keys(FFfi, "GPG", out, RNP_LOAD_SAVE_PUBLIC_KEYS); });
        rnp_key_handle_t expired = Key("expired");
        // Save calls the function at once, so the handle is still valid when the export uses it
        // and is destroyed only afterwards. The sub-key is exported as well, as it is the one that
        // encrypts.
        Save(ExpiredRing(), [expired](rnp_output_t out) {
            rnp_key_export(expired, out, RNP_KEY_EXPORT_PUBLIC | RNP_KEY_EXPORT_SUBKEYS);
        });
        rnp_key_handle_destroy(expired);
        // The expired key's second of life must be over.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    }
    ~TTestKeys() { rnp_ffi_destroy(FFfi); }

    fs::path RnpRing() const { return FDir / "ring.gpg"; }
    fs::path ExpiredRing() const { return FDir / "expired.gpg"; }

    struct TDecrypted {
        std::string Bytes;
        std::size_t Recipients = 0;
        std::string Cipher;
    };
    // librnp decrypts through its verify operation, here with the secret keys held in FFfi.
    // Besides the content, the result tells for how many keys the message was encrypted and with
    // which cipher, which the content alone would not show.
    TDecrypted Decrypt(const std::string& armoured) const {
        TDecrypted result;
        rnp_input_t input = nullptr;
        rnp_output_t output = nullptr;
        // The last argument asks for no copy, so the input reads straight from the caller's
        // string, which must live until the input is destroyed below.
        rnp_input_from_memory(&input, reinterpret_cast<const std::uint8_t*>(armoured.data()), armoured.size(),
                              false);
        rnp_output_to_memory(&output, 0);
        rnp_op_verify_t op = nullptr;
        rnp_op_verify_create(&op, FFfi, input, output);
        rnp_op_verify_execute(op);
        // This counts the public keys that the message was encrypted for, including those whose
        // secret is not at hand.
        rnp_op_verify_get_recipient_count(op, &result.Recipients);
        char* mode = nullptr;
        char* cipher = nullptr;
        bool valid = false;
        // Both texts are allocated by librnp and freed below. Cipher stays empty when no
        // protection is reported.
        if (rnp_op_verify_get_protection_info(op, &mode, &cipher, &valid) == RNP_SUCCESS && cipher)
            result.Cipher = cipher;
        rnp_buffer_destroy(mode);
        rnp_buffer_destroy(cipher);
        std::uint8_t* data = nullptr;
        std::size_t length = 0;
        // The buffer still belongs to the output, so its bytes are copied into the result before
        // the output is destroyed.
        rnp_output_memory_get_buf(output, &data, &length, false);
        result.Bytes.assign(reinterpret_cast<const char*>(data), length);
        rnp_op_verify_destroy(op);
        rnp_output_destroy(output);
        rnp_input_destroy(input);
        return result;
    }

private:
    // The caller owns the handle and must destroy it. It stays null when no key has this user id.
    rnp_key_handle_t Key(const char* user) const {
        rnp_key_handle_t key = nullptr;
        rnp_locate_key(FFfi, "userid", user, &key);
        return key;
    }
    // Opens the file, lets the function write into it and closes it by destroying the output. The
    // function must not keep the output, which is gone when this returns.
    static void Save(const fs::path& path, const std::function<void(rnp_output_t)>& write) {
        rnp_output_t output = nullptr;
        rnp_output_to_path(&output, path.c_str());
        write(output);
        rnp_output_destroy(output);
    }

    test::TTempDir FDir;
    rnp_ffi_t FFfi = nullptr;
};

// Each test its own server address, since ctest runs the tests of this suite side by side.
std::string TestHost() {
    const int line = ::testing::UnitTest::GetInstance()->current_test_info()->line();
    return "127.29." + std::to_string(line / 200) + "." + std::to_string(10 + line % 200);
}

// Send passes two archive files to MailArchiveFiles. The encrypted copies are made in FDir /
// "tmp", the mail goes to the test's own SMTP server, and FWindow supplies the settings and
// answers and records what the user would see.
class EncryptedMail : public ::testing::Test {
protected:
    // The keys are made once for the suite, because making them takes more than two seconds. The
    // tests share them and must leave them unchanged.
    static void SetUpTestSuite() { Keys = new TTestKeys; }
    static void TearDownTestSuite() {
        delete Keys;
        Keys = nullptr;
    }
    void SetUp() override {
        const std::string host = TestHost();
        FServer = std::make_unique<test::TSmtpTestServer>(host);
        if (!FServer->Failure().empty())
            GTEST_SKIP() << FServer->Failure();
        fs::create_directories(FDir / "tmp");
        // The length of 7 is given because the content holds a zero byte, at which a plain literal
        // would end.
        std::ofstream(FDir / "C_card.DDD", std::ios::binary) << std::string("card\0\x01\x02", 7);
        std::ofstream(FDir / "M_unit.DDD", std::ios::binary) << std::string(3000, '\x80');
        // UseDefault is off, so the mail goes by SMTP to the server at host, and encryption is on
        // with the full ring of three keys. Tests change single fields before they send.
        FWindow.Settings = {"qelm@firm.example",
                            "a@x.example",
                            host,
                            "",
                            "",
                            false,
                            false,
                            true,
                            Keys->RnpRing().string(),
                            ""};
    }
    bool Send() {
        return MailArchiveFiles({(FDir / "C_card.DDD").string(), (FDir / "M_unit.DDD").string()},
                                (FDir / "tmp").string() + "/", FWindow.Hooks());
    }
    // A sub-folder left behind counts as a leftover too, even when it is empty.
    bool NoCopyLeft() const { return fs::is_empty(FDir / "tmp"); }

    static TTestKeys* Keys;
    test::TTempDir FDir;
    test::TRecordedWindow FWindow;
    std::unique_ptr<test::TSmtpTestServer> FServer;
};

TTestKeys* EncryptedMail::Keys = nullptr;

TEST_F(EncryptedMail, AttachmentsAreArmouredAes256CopiesForTheValidKeyAlone) {
    EXPECT_TRUE(Send());
    EXPECT_TRUE(FWindow.Errors.empty());
    const std::vector<std::string> messages = FServer->Messages();
    ASSERT_EQ(messages.size(), 1u);
    const test::TParsedMail mail = test::ParseMail(messages[0]);
    ASSERT_EQ(mail.Attachments.size(), 2u);
    const std::string originals[] = {std::string("card\0\x01\x02", 7), std::string(3000, '\x80')};
    const char* names[] = {"C_card.DDD.pgp", "M_unit.DDD.pgp"};
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(mail.Attachments[i].FileName, names[i]);
        EXPECT_TRUE(mail.Attachments[i].Bytes.starts_with("-----BEGIN PGP MESSAGE-----"));
        // Decrypting needs the secret key, so this shows that the one recipient is a key of this
        // ring and that the content is unchanged.
        const TTestKeys::TDecrypted decrypted = Keys->Decrypt(mail.Attachments[i].Bytes);
        EXPECT_EQ(decrypted.Bytes, originals[i]);
        EXPECT_EQ(decrypted.Recipients, 1u) << "neither the expired nor the revoked key";
        EXPECT_EQ(decrypted.Cipher, "AES256");
    }
    EXPECT_TRUE(NoCopyLeft());
}

// The mail program reads its attachments when it likes: its copies stay until the next start,
// unless the hand-over failed.
TEST_F(EncryptedMail, CopiesForTheMailProgramStayUntilTheNextStartOrAFailedHandOver) {
    if (InitMapi().empty())
        GTEST_SKIP() << "xdg-email is not installed";
    // The script leaves a mark when it runs and takes its exit code from the environment, so one
    // script serves for the successful and for the failed hand-over.
    std::ofstream(FDir / "mailer.sh")
        << "#!/bin/sh\ntouch '" << (FDir / "handed").string() << "'\nexit \"$QELM_MAILER_EXIT\"\n";
    fs::permissions(FDir / "mailer.sh", fs::perms::owner_all);
    setenv("MAILER", (FDir / "mailer.sh").c_str(), 1);
    FWindow.Settings.UseDefault = true;
    // The names are gathered from all levels below tmp, so the test does not depend on where in it
    // the copies lie.
    const auto copies = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(FDir / "tmp"))
            if (entry.is_regular_file())
                names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    };
    setenv("QELM_MAILER_EXIT", "0", 1);
    // False does not mean a failure here: the hand-over tells no outcome.
    EXPECT_FALSE(Send());
    // The mail program runs on its own, so the test waits up to 250 times 20 ms, 5 seconds, for
    // its mark. Only then do the copies still being there show that they outlive the hand-over.
    for (int wait = 0; wait < 250 && !fs::exists(FDir / "handed"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(copies(), (std::vector<std::string>{"C_card.DDD.pgp", "M_unit.DDD.pgp"}));
    RemoveMailProgramCopies((FDir / "tmp").string() + "/");
    EXPECT_TRUE(copies().empty());

    setenv("QELM_MAILER_EXIT", "1", 1);
    EXPECT_FALSE(Send());
    // The failure becomes known after Send has returned and comes back as a posted call. The
    // copies are gone once that call has run.
    ASSERT_TRUE(FWindow.RunPosted());
    EXPECT_TRUE(copies().empty());
    EXPECT_EQ(FWindow.Errors.size(), 1u);
    unsetenv("MAILER");
    unsetenv("QELM_MAILER_EXIT");
}

TEST_F(EncryptedMail, AMissingRingIsToldAndNothingIsSent) {
    FWindow.Settings.PGPKeyFile = (FDir / "none.gpg").string();
    EXPECT_FALSE(Send());
    EXPECT_EQ(FWindow.Errors,
              std::vector<std::string>{"The specified PGP keyring file could not be found.|Please "
                                       "check the application settings."});
    EXPECT_EQ(FWindow.OptionPages, std::vector<int>{4});
    EXPECT_TRUE(FServer->Messages(1, 0).empty());
}

TEST_F(EncryptedMail, ARingWithoutUsableKeyAsksToSendTheOriginalsAndLeavesNoCopy) {
    // This ring holds the expired key alone, so the file is found but gives no key to encrypt for.
    FWindow.Settings.PGPKeyFile = Keys->ExpiredRing().string();
    FWindow.Answer = false;
    EXPECT_FALSE(Send());
    EXPECT_EQ(FWindow.Questions,
              std::vector<std::string>{"Error while encrypting the archive file.|Do you want to "
                                       "send the file unencrypted instead?"});
    EXPECT_TRUE(FServer->Messages(1, 0).empty());
    EXPECT_TRUE(NoCopyLeft());

    // After a yes the originals go out under their own names, without ".pgp" and with their bytes
    // unchanged.
    FWindow.Answer = true;
    EXPECT_TRUE(Send());
    const std::vector<std::string> messages = FServer->Messages();
    ASSERT_EQ(messages.size(), 1u);
    const test::TParsedMail mail = test::ParseMail(messages[0]);
    ASSERT_EQ(mail.Attachments.size(), 2u);
    EXPECT_EQ(mail.Attachments[0].FileName, "C_card.DDD");
    EXPECT_EQ(mail.Attachments[0].Bytes, std::string("card\0\x01\x02", 7));
    EXPECT_TRUE(NoCopyLeft());
}

TEST_F(EncryptedMail, AFileThatFailsTakesBackTheCopiesMadeBeforeIt) {
    FWindow.Answer = false;
    // The order matters: the card file comes first and can be encrypted, so there is a copy to
    // take back when the missing file fails. The answer no keeps the mail from going out
    // unencrypted.
    EXPECT_FALSE(MailArchiveFiles({(FDir / "C_card.DDD").string(), (FDir / "gone.DDD").string()},
                                  (FDir / "tmp").string() + "/", FWindow.Hooks()));
    EXPECT_EQ(FWindow.Questions.size(), 1u);
    EXPECT_TRUE(NoCopyLeft()) << "the card file's copy was made before the failure";
    EXPECT_TRUE(FServer->Messages(1, 0).empty());
}

} // namespace
} // namespace qelm
