/*
 * Turns login texts into hex for storage and back, with a key text joined from a machine part and
 * a per-user suffix. The suffix and the vector come from a small key file, which is loaded or
 * created on first use and then cached under a mutex for the rest of the run. Storing pads the
 * text, runs three cipher passes, appends a tag over the cipher text and writes hex. Reading
 * undoes the hex, checks the tag before deciphering, and otherwise tries the value as an untagged
 * one. Failures surface as empty texts, not as exceptions or error codes.
 */
#include "startup/credential_cipher.h"

#include "platform/registry/registry.h"
#include "platform/rtl/utf.h"
#include "platform/system/machine_id.h"
#include "startup/atomic_file.h"
#include "startup/damaged_files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <mutex>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/provider.h>
#include <openssl/rand.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qelm {
namespace {

constexpr std::size_t kBlock = 8;
constexpr std::size_t kSecretsSize = 16;
constexpr std::size_t kTagSize = 8;

// DES lives in OpenSSL 3's legacy provider; a library context of our own keeps it out of the
// rest of the process.
const EVP_CIPHER* DesCbc() {
    // The static is initialised once, even with several threads calling. The library context is
    // kept for the whole run because the fetched cipher depends on it; if the fetch fails, the
    // null pointer makes every non-empty CbcPass return false.
    static const EVP_CIPHER* cipher = [] {
        OSSL_LIB_CTX* context = OSSL_LIB_CTX_new();
        OSSL_PROVIDER_load(context, "legacy");
        OSSL_PROVIDER_load(context, "default");
        return EVP_CIPHER_fetch(context, "DES-CBC", nullptr);
    }();
    return cipher;
}

using TBlockKey = std::array<std::uint8_t, kBlock>;

std::pair<TBlockKey, TBlockKey> SplitKey(std::string_view keyText) {
    std::array<std::uint8_t, 2 * kBlock> key{};
    // A shorter key text leaves zero bytes at the end, a longer one is cut. For stored logins the
    // nine characters of MachineKeyPart and the first seven of the suffix fill the 16 bytes, so K2
    // starts with the last machine digit.
    for (std::size_t i = 0; i < key.size() && i < keyText.size(); ++i)
        key[i] = std::uint8_t(keyText[i]);
    TBlockKey k1, k2;
    std::copy(key.begin(), key.begin() + kBlock, k1.begin());
    std::copy(key.begin() + kBlock, key.end(), k2.begin());
    return {k1, k2};
}

std::string PadToBlocks(std::string_view text) {
    std::string buffer(text);
    // Rounds the size up to a multiple of 8: 5 becomes 8, 8 stays 8, and an empty text stays
    // empty.
    buffer.resize((buffer.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return buffer;
}

// One plain CBC pass over whole blocks, in place; false when the cipher cannot run.
bool CbcPass(std::string& buffer, const TBlockKey& key, const TCipherIv& iv, bool encipher) {
    if (buffer.empty())
        return true;
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                            EVP_CIPHER_CTX_free);
    const EVP_CIPHER* cipher = DesCbc();
    if (!cipher || !context ||
        !EVP_CipherInit_ex2(context.get(), cipher, key.data(), iv.data(), encipher ? 1 : 0, nullptr))
        return false;
    // The buffer already holds whole blocks. With the library's own padding on, deciphering would
    // hold back the last block until a final call, and the length check below would fail.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    auto* data = reinterpret_cast<unsigned char*>(buffer.data());
    int length = 0;
    return EVP_CipherUpdate(context.get(), data, &length, data, int(buffer.size())) &&
           std::size_t(length) == buffer.size();
}

std::string ThreePasses(std::string_view keyText, std::string buffer, const TCipherIv& iv, bool encipher) {
    auto [k1, k2] = SplitKey(keyText);
    // Deciphering uses the same key order with each direction flipped, which undoes the passes
    // because the order K1, K2, K1 reads the same backwards. A failed pass gives an empty result,
    // just as an empty input does.
    bool ok = CbcPass(buffer, k1, iv, encipher) && CbcPass(buffer, k2, iv, !encipher) &&
              CbcPass(buffer, k1, iv, encipher);
    return ok ? buffer : std::string();
}

TCredentialSecrets NewSecrets() {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::array<std::uint8_t, kSecretsSize> random{};
    RAND_bytes(random.data(), int(random.size()));
    TCredentialSecrets secrets;
    // The first eight random bytes choose suffix characters, the other eight become the vector.
    // The sizeof minus 1 leaves out the terminating zero, so the index stays within the 62
    // characters.
    for (std::size_t i = 0; i < kBlock; ++i)
        secrets.KeySuffix += kAlphabet[random[i] % (sizeof kAlphabet - 1)];
    std::copy(random.begin() + kBlock, random.end(), secrets.Iv.begin());
    return secrets;
}

enum class TKeyFileRead { Read, Missing, Unusable };

// Reads the 16 bytes of the key file; a file that is there but cannot be used is Unusable.
TKeyFileRead ReadSecrets(const std::string& file, TCredentialSecrets& secrets) {
    // O_NOFOLLOW makes a symbolic link in place of the key file fail to open, which counts as
    // Unusable.
    int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    // Only a file that does not exist may be created afresh. Any other error, such as denied
    // access, must not count as Missing, or an existing key could be overwritten.
    if (fd < 0)
        return errno == ENOENT ? TKeyFileRead::Missing : TKeyFileRead::Unusable;
    // One byte more than needed, so that a longer file reads as 17 bytes and is refused by the
    // size check.
    std::array<char, kSecretsSize + 1> bytes{};
    ssize_t count = read(fd, bytes.data(), bytes.size());
    struct stat info {};
    // Takes away access for group and others if the file was left with any, before its content is
    // judged.
    if (fstat(fd, &info) == 0 && (info.st_mode & 0077) != 0)
        fchmod(fd, 0600);
    close(fd);
    if (count != ssize_t(kSecretsSize))
        return TKeyFileRead::Unusable;
    secrets.KeySuffix.assign(bytes.data(), kBlock);
    std::copy(bytes.begin() + kBlock, bytes.begin() + kSecretsSize, secrets.Iv.begin());
    secrets.FromFile = true;
    return TKeyFileRead::Read;
}

// A key file that cannot be used is kept beside the new one, and the user told once that the
// stored logins must be entered again; without a copy the file stays where it is.
TCredentialSecrets LoadOrCreateSecrets(const std::string& file) {
    TCredentialSecrets secrets;
    const TKeyFileRead read = ReadSecrets(file, secrets);
    if (read == TKeyFileRead::Read)
        return secrets;
    // These keep FromFile false even after they are written, so untagged values are refused for
    // the rest of this run.
    secrets = NewSecrets();
    bool mayWrite = read == TKeyFileRead::Missing;
    if (read == TKeyFileRead::Unusable) {
        const std::string kept = file + ".damaged";
        // Writing is allowed only once the old file has been moved aside. If the rename fails, the
        // new secrets live in memory only and the next run meets the old file again.
        mayWrite = std::rename(file.c_str(), kept.c_str()) == 0;
        ReportDamagedFile(mayWrite ? kept : file, TDamagedFileKind::LoginKey);
    }
    if (mayWrite) {
        std::error_code ignored;
        std::filesystem::create_directories(std::filesystem::path(file).parent_path(), ignored);
        std::string bytes = secrets.KeySuffix + std::string(secrets.Iv.begin(), secrets.Iv.end());
        WriteFileAtomic(file, bytes, 0600);
    }
    return secrets;
}

std::string ToHex(const std::string& bytes) {
    std::string hex;
    char pair[3];
    for (unsigned char b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        hex += pair;
    }
    return hex;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The first bytes of an HMAC-SHA-256 over the cipher text, under the key text and the vector:
// a value enciphered under another key, or damaged, does not carry it.
std::string Tag(std::string_view keyText, const TCipherIv& iv, std::string_view cipherText) {
    // The whole key text goes in here, not only the 16 bytes that SplitKey uses, so a change
    // anywhere in the suffix or the vector changes the tag.
    std::string key(keyText);
    key.append(iv.begin(), iv.end());
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(cipherText.data()),
         cipherText.size(), mac, &length);
    return std::string(reinterpret_cast<const char*>(mac), std::min<std::size_t>(length, kTagSize));
}

// Text as a login holds it: UTF-8 without control characters, followed by at most the zero
// bytes that filled its last block.
bool IsPaddedText(const std::string& deciphered) {
    // With nothing but zero bytes the search gives npos, and adding 1 wraps to 0. "abc" with five
    // zero bytes passes, since 8 - 3 is below 8; a whole block of zeros cannot come from
    // PadToBlocks and is refused.
    const std::size_t end = deciphered.find_last_not_of('\0') + 1;
    if (deciphered.size() - end >= kBlock)
        return false;
    for (std::size_t i = 0; i < end;) {
        int length = 1;
        const std::optional<char32_t> c = DecodeUtf8At(deciphered, i, length);
        if (!c || *c < 0x20 || *c == 0x7F)
            return false;
        i += std::size_t(length);
    }
    return true;
}

// A value stored before values were tagged: taken only under a key read from its file, and only
// when it deciphers to text. The next save stores it tagged.
std::optional<std::string> DecipherUntagged(const TCredentialSecrets& secrets, std::string_view keyText,
                                            std::string_view cipherText) {
    // Secrets made in this run cannot have enciphered a value stored earlier.
    if (!secrets.FromFile)
        return std::nullopt;
    const std::string plain = ThreePasses(keyText, PadToBlocks(cipherText), secrets.Iv, false);
    if (!IsPaddedText(plain))
        return std::nullopt;
    return plain.substr(0, plain.find_last_not_of('\0') + 1);
}

} // namespace

std::string CredentialSecretsFile() {
    return RegistryFolder(TRegScope::CurrentUser) + "Qelm/Zeq3.key";
}

TCredentialSecrets CredentialSecrets() {
    static std::mutex lock;
    static std::string loadedFile;
    static TCredentialSecrets loaded;
    // Held while loading too, so that two threads cannot each create a key file with different
    // secrets.
    std::lock_guard guard(lock);
    std::string file = CredentialSecretsFile();
    // Loads again only when the configuration folder has changed. Otherwise the cached secrets
    // serve the whole run, so values written and read in it agree even if the key file could not
    // be saved.
    if (file != loadedFile) {
        loaded = LoadOrCreateSecrets(file);
        loadedFile = file;
    }
    return loaded;
}

std::string EncryptText(std::string_view keyText, std::string_view plainText, const TCipherIv& iv) {
    return ThreePasses(keyText, PadToBlocks(plainText), iv, true);
}

std::string DecryptText(std::string_view keyText, std::string_view cipherText, const TCipherIv& iv) {
    // Cipher text that was cut short is filled up to whole blocks, as CbcPass works only on those.
    std::string plain = ThreePasses(keyText, PadToBlocks(cipherText), iv, false);
    std::erase(plain, '\0');
    return plain;
}

std::string EncryptText(std::string_view keyText, std::string_view plainText) {
    return EncryptText(keyText, plainText, CredentialSecrets().Iv);
}

std::string DecryptText(std::string_view keyText, std::string_view cipherText) {
    return DecryptText(keyText, cipherText, CredentialSecrets().Iv);
}

std::string MachineKeyPart() {
    std::uint32_t serial = MachineIdSerial();
    // Room for nine characters and the terminating zero: a serial of 0x0012ABCD gives "0012-ABCD".
    char text[10];
    std::snprintf(text, sizeof text, "%04X-%04X", unsigned(serial >> 16), unsigned(serial & 0xFFFF));
    return text;
}

std::string EncryptToHex(std::string_view plainText) {
    if (plainText.empty())
        return {};
    const TCredentialSecrets secrets = CredentialSecrets();
    const std::string keyText = MachineKeyPart() + secrets.KeySuffix;
    const std::string cipherText = EncryptText(keyText, plainText, secrets.Iv);
    // A login of five characters gives 8 bytes of cipher text and 8 of tag, so 32 hex digits.
    return ToHex(cipherText + Tag(keyText, secrets.Iv, cipherText));
}

std::string DecryptFromHex(std::string_view hexText) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hexText.size(); i += 2) {
        int high = HexValue(hexText[i]), low = HexValue(hexText[i + 1]);
        if (high < 0 || low < 0)
            break;
        bytes += char(high << 4 | low);
    }
    if (bytes.empty())
        return {};
    const TCredentialSecrets secrets = CredentialSecrets();
    const std::string keyText = MachineKeyPart() + secrets.KeySuffix;
    // The shortest tagged value is one cipher block and the tag, 16 bytes. An untagged value of
    // two blocks has the same shape; its last block does not match the tag, and it goes on to
    // DecipherUntagged whole.
    if (bytes.size() >= kBlock + kTagSize && bytes.size() % kBlock == 0) {
        const std::string_view cipherText = std::string_view(bytes).substr(0, bytes.size() - kTagSize);
        if (Tag(keyText, secrets.Iv, cipherText) == std::string_view(bytes).substr(cipherText.size()))
            return DecryptText(keyText, cipherText, secrets.Iv);
    }
    return DecipherUntagged(secrets, keyText, bytes).value_or(std::string());
}

} // namespace qelm
