/*
 * Checks how login texts are enciphered, how the per-user secrets file is made and mended, and how
 * stored logins read back after the key file or a value has changed. The cipher is held against a
 * second computation on OpenSSL's DES, so the expected bytes do not come from the code under test.
 * The later tests go through the registry functions: a fixture plants a fixed 16-byte key file,
 * values are stored, and the key is loaded afresh before they are read.
 */
#include "startup/credential_cipher.h"

#include "platform/registry/registry.h"
#include "platform/system/machine_id.h"
#include "startup/hex_tools.h"
#include "startup/registry_store.h"
#include "tests/support/config_sandbox.h"
#include "tests/support/damage_reports.h"

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/des.h>

#include <fstream>
#include <sys/stat.h>

namespace qelm {
namespace {

// The three passes written out block by block on OpenSSL's single-block DES, as a check on the
// cipher's own CBC passes.
std::string ReferenceCbc(const std::string& data, const std::uint8_t* key, const TCipherIv& iv,
                         bool encipher) {
    DES_key_schedule schedule;
    DES_cblock keyBlock;
    std::copy(key, key + 8, keyBlock);
    DES_set_key_unchecked(&keyBlock, &schedule);
    std::string out(data.size(), '\0');
    DES_cblock chain;
    std::copy(iv.begin(), iv.end(), chain);
    // The data must be whole 8-byte blocks, because each turn copies eight bytes; ReferenceEncrypt
    // pads before the first pass, and a pass keeps the length.
    for (std::size_t at = 0; at < data.size(); at += 8) {
        DES_cblock in, result;
        std::copy(data.begin() + at, data.begin() + at + 8, in);
        if (encipher) {
            for (int i = 0; i < 8; ++i)
                in[i] ^= chain[i];
            DES_ecb_encrypt(&in, &result, &schedule, DES_ENCRYPT);
            std::copy(result, result + 8, chain);
        } else {
            DES_ecb_encrypt(&in, &result, &schedule, DES_DECRYPT);
            for (int i = 0; i < 8; ++i)
                result[i] ^= chain[i];
            // Deciphering mixes the chain in after DES, and the next chain is the cipher block
            // that went in, so it comes from in and not from result.
            std::copy(in, in + 8, chain);
        }
        std::copy(result, result + 8, out.begin() + at);
    }
    return out;
}

// Enciphers with the first key half, deciphers with the second and enciphers with the first again.
// Each pass runs over the whole text and starts its chain from iv, so the result differs from
// triple DES with one chain around all three steps. Key text beyond 16 bytes is cut, and shorter
// text is filled with zero bytes.
std::string ReferenceEncrypt(const std::string& keyText, std::string plain, const TCipherIv& iv) {
    std::uint8_t key[16] = {};
    std::copy_n(keyText.begin(), std::min<std::size_t>(16, keyText.size()), key);
    // Rounds up to whole blocks: 31 bytes give 38 / 8 = 4 blocks, so 32 bytes; an empty text stays
    // empty.
    plain.resize((plain.size() + 7) / 8 * 8, '\0');
    std::string buffer = ReferenceCbc(plain, key, iv, true);
    buffer = ReferenceCbc(buffer, key + 8, iv, false);
    return ReferenceCbc(buffer, key, iv, true);
}

using CredentialCipher = test::TConfigSandbox;

TEST_F(CredentialCipher, ThreePassesAgreeWithABlockByBlockComputation) {
    const TCipherIv iv = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const std::string plain = "user@example.org and a password";
    // The keys have 16, 5 and 19 bytes: the exact length, one to fill up and one to cut. The plain
    // text has 31 bytes, so DecryptText must also drop the padding byte.
    for (std::string key : {"3D12-19C7Ab3dE5f", "short", "3D12-19C7Ab3dE5fXYZ"}) {
        std::string expected = ReferenceEncrypt(key, plain, iv);
        EXPECT_EQ(EncryptText(key, plain, iv), expected) << key;
        EXPECT_EQ(DecryptText(key, expected, iv), plain) << key;
    }
    EXPECT_EQ(EncryptText("3D12-19C7Ab3dE5fXYZ", plain, iv), EncryptText("3D12-19C7Ab3dE5f", plain, iv));
    EXPECT_EQ(EncryptText("short", plain, iv), EncryptText(std::string("short\0\0", 7), plain, iv));
    EXPECT_NE(EncryptText("other key", plain, iv), EncryptText("short", plain, iv));
}

TEST_F(CredentialCipher, HexRoundTripsAndGrowsToWholeBlocks) {
    // The digits are twice the padded length plus an 8-byte tag: 7 and 8 bytes give (8 + 8) * 2 =
    // 32, 9 bytes (16 + 8) * 2 = 48, 100 bytes (104 + 8) * 2 = 224. An empty text gets no tag.
    struct Case {
        std::size_t length;
        std::size_t hexDigits;
    } cases[] = {{0, 0}, {7, 32}, {8, 32}, {9, 48}, {100, 224}}; // the cipher text and its tag
    for (const Case& c : cases) {
        std::string plain;
        for (std::size_t i = 0; i < c.length; ++i)
            plain += char('a' + i % 26);
        std::string hex = EncryptToHex(plain);
        EXPECT_EQ(hex.size(), c.hexDigits) << c.length;
        EXPECT_EQ(hex.find_first_not_of("0123456789ABCDEF"), std::string::npos) << hex;
        EXPECT_EQ(DecryptFromHex(hex), plain) << c.length;
    }
}

TEST_F(CredentialCipher, ZeroBytesAreLostAndBadHexStopsTheConversion) {
    EXPECT_EQ(DecryptFromHex(EncryptToHex(std::string("ab\0cd", 5))), "abcd");
    std::string hex = EncryptToHex("secret");
    std::string lower;
    for (char c : hex)
        lower += char(std::tolower(c));
    EXPECT_EQ(DecryptFromHex(lower), "secret");
    EXPECT_EQ(DecryptFromHex(hex + "7"), "secret");
    // Conversion ends at the Z. Reading on would add bytes from the 15 digits after it behind the
    // tag.
    EXPECT_EQ(DecryptFromHex(hex + "Z1234567890ABCDE"), "secret");
    EXPECT_EQ(DecryptFromHex(""), "");
    EXPECT_NO_THROW(DecryptFromHex("0G123"));
}

TEST_F(CredentialCipher, SecretsAreMadeOncePerUserInAPrivateFile) {
    // This call creates the file, so its path can be examined only afterwards. The 16 bytes are 8
    // of key suffix and 8 of IV.
    TCredentialSecrets first = CredentialSecrets();
    std::string file = CredentialSecretsFile();
    struct stat info {};
    ASSERT_EQ(stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 16);
    EXPECT_EQ(first.KeySuffix.size(), 8u);

    // Another user's folder gets its own; coming back reads the kept file again.
    test::TTempDir other;
    SetRegistryFolder(TRegScope::CurrentUser, other.Path().string());
    TCredentialSecrets second = CredentialSecrets();
    EXPECT_NE(second.KeySuffix + std::string(second.Iv.begin(), second.Iv.end()),
              first.KeySuffix + std::string(first.Iv.begin(), first.Iv.end()));
    SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string());
    TCredentialSecrets again = CredentialSecrets();
    EXPECT_EQ(again.KeySuffix, first.KeySuffix);
    EXPECT_EQ(again.Iv, first.Iv);
}

// A file of the wrong length is kept under another name and replaced by a new key, while a full
// 16-byte file that others may read keeps its key and only has its mode narrowed.
TEST_F(CredentialCipher, ABrokenOrOpenKeyFileIsKeptAndMended) {
    std::filesystem::create_directories(FRoot / "config/Qelm");
    std::string file = CredentialSecretsFile();
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the secrets are read.
    std::ofstream(file) << "short";
    chmod(file.c_str(), 0644);
    EXPECT_EQ(CredentialSecrets().KeySuffix.size(), 8u);
    EXPECT_EQ(std::filesystem::file_size(file), 16u);
    std::ifstream kept(file + ".damaged");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "short");

    test::TTempDir other;
    SetRegistryFolder(TRegScope::CurrentUser, other.Path().string());
    std::filesystem::create_directories(other / "Qelm");
    std::ofstream(other / "Qelm/Zeq3.key") << "ABCDEFGH12345678";
    chmod((other / "Qelm/Zeq3.key").c_str(), 0644);
    EXPECT_EQ(CredentialSecrets().KeySuffix, "ABCDEFGH");
    struct stat info {};
    stat((other / "Qelm/Zeq3.key").c_str(), &info);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

using test::TDamageReports;

// Plants a known key before anything asks for the secrets, so that a test can work out a stored
// value by itself.
class StoredLogins : public test::TConfigSandbox {
protected:
    void SetUp() override {
        test::TConfigSandbox::SetUp();
        std::filesystem::create_directories(KeyFile().parent_path());
        WriteKey(Key);
    }
    std::filesystem::path KeyFile() const { return FRoot / "config/Qelm/Zeq3.key"; }
    void WriteKey(const std::string& bytes) const {
        std::ofstream(KeyFile(), std::ios::binary) << bytes;
        chmod(KeyFile().c_str(), 0600);
    }
    // As a new start: the key file is read again.
    void Restart() const {
        // Asking for the secrets under an empty folder replaces those held in memory, so the next
        // request under config has to go back to the key file.
        test::TTempDir elsewhere;
        SetRegistryFolder(TRegScope::CurrentUser, elsewhere.Path().string());
        CredentialSecrets();
        SetRegistryFolder(TRegScope::CurrentUser, (FRoot / "config").string());
    }
    // A value as releases before tags stored it: the cipher text alone.
    static std::string Untagged(const std::string& plain) {
        // The machine part has 9 characters and the suffix 8, together 17, of which the cipher
        // uses 16: of ABCDEFGH, the H no longer counts.
        const std::string cipher = EncryptText(MachineKeyPart() + Key.substr(0, 8), plain, KeyIv());
        return BytesToHex(std::span(reinterpret_cast<const std::uint8_t*>(cipher.data()), cipher.size()));
    }
    static TCipherIv KeyIv() {
        TCipherIv iv;
        std::copy(Key.begin() + 8, Key.end(), iv.begin());
        return iv;
    }
    // Eight bytes of suffix, then eight of IV. The literal must hold no zero byte, as the string
    // would end there and the file would be too short.
    static inline const std::string Key = "ABCDEFGH\x01\x02\x03\x04\x05\x06\x07\x08";
};

TEST_F(StoredLogins, ValuesStoredBeforeTagsStillDecipherAndAreTaggedAtTheNextSave) {
    // The texts have 16, 8 and 9 bytes. The first two fill whole blocks, and their last cipher
    // block must not be mistaken for a tag.
    for (const std::string plain : {"user@example.org", "8chars!!", "P\xC3\xA4sswort"}) {
        RegWriteString("FTPPassword", Untagged(plain));
        Restart();
        EXPECT_EQ(RegReadSecret("FTPPassword", "-"), plain);
        RegWriteSecret("FTPPassword", RegReadSecret("FTPPassword", ""));
        // The tag adds 8 bytes, so 16 hex digits: the 9-byte text grows from 32 digits to 48.
        EXPECT_EQ(RegReadString("FTPPassword", "").size(), Untagged(plain).size() + 16) << plain;
        EXPECT_EQ(RegReadSecret("FTPPassword", "-"), plain);
    }
}

// One byte more in the key file made a new key, and the stored logins turned into garbage that
// was sent to the servers.
TEST_F(StoredLogins, AKeyFileThatCannotBeUsedIsKeptToldOnceAndItsLoginsReadAsNotSet) {
    RegWriteSecret("FTPUserName", "ftp-user");
    RegWriteString("EmailPassword", Untagged("mail-pass"));
    WriteKey(Key + "x");
    // The collector must exist before Restart, because the damaged file is reported when the
    // secrets are read there.
    TDamageReports reports;
    Restart();
    EXPECT_EQ(RegReadSecret("FTPUserName", "-"), "");
    EXPECT_EQ(RegReadSecret("EmailPassword", "-"), "");
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 16u) << "a new key";
    std::ifstream kept(KeyFile().string() + ".damaged", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), Key + "x");
    ASSERT_EQ(reports.Reported.size(), 1u);
    EXPECT_EQ(reports.Reported[0].File, KeyFile().string() + ".damaged");
    EXPECT_EQ(reports.Reported[0].Kind, TDamagedFileKind::LoginKey);

    // Entered again under the new key, the login reads back; the new key file is not reported.
    RegWriteSecret("FTPUserName", "ftp-user");
    Restart();
    EXPECT_EQ(RegReadSecret("FTPUserName", "-"), "ftp-user");
    EXPECT_EQ(reports.Reported.size(), 1u);
}

// Both key files have the right length, so the mismatch has to be noticed from the value itself.
// The result is then an empty text and not the caller's default.
TEST_F(StoredLogins, AValueEncipheredUnderAnotherKeyReadsAsNotSet) {
    RegWriteSecret("FTPPassword", "secret");
    WriteKey("ZYXWVUTS\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10");
    Restart();
    EXPECT_EQ(RegReadSecret("FTPPassword", "-"), "");
    std::string stored = RegReadString("FTPPassword", "");
    // Changes the first digit whatever it was. With the first key back in place, this digit is the
    // only reason left for the empty result.
    stored[0] = stored[0] == '0' ? '1' : '0';
    WriteKey(Key);
    Restart();
    RegWriteString("FTPPassword", stored);
    EXPECT_EQ(RegReadSecret("FTPPassword", "-"), "") << "a damaged value";
}

TEST(MachineKeyPart, IsTheMachineSerialInTwoHalves) {
    std::uint32_t serial = MachineIdSerial();
    char expected[10];
    // Each half keeps its leading zeros: 0x0012ABCD gives 0012-ABCD, 9 characters that fill the
    // buffer together with the closing zero.
    std::snprintf(expected, sizeof expected, "%04X-%04X", serial >> 16, serial & 0xFFFF);
    EXPECT_EQ(MachineKeyPart(), expected);
}

} // namespace
} // namespace qelm
