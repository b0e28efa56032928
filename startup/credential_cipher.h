#pragma once

// Stored credentials: DES in three CBC passes (encipher K1, decipher K2, encipher K1), each pass
// starting from the same initialisation vector, under a key text bound to the machine and the
// user. The key text is the machine part followed by a suffix of the user; suffix and vector are
// made at random on first use and kept in a file of the configuration folder that only the user
// can read.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace qelm {

using TCipherIv = std::array<std::uint8_t, 8>;

struct TCredentialSecrets {
    std::string KeySuffix; // 8 characters
    TCipherIv Iv{};
    bool FromFile = false; // read from the key file, not made in this run
};

// The user's suffix and vector, read from (or first written to) the key file beside the settings.
// A key file that is there but cannot be used is kept as "Zeq3.key.damaged" and reported.
TCredentialSecrets CredentialSecrets();
// That key file: "Qelm/Zeq3.key" in the user's configuration folder.
std::string CredentialSecretsFile();

// Byte strings in, byte strings out. The key text's first 16 bytes, padded with zero bytes, make
// K1 and K2; the text is padded with zero bytes to whole 8-byte blocks.
std::string EncryptText(std::string_view keyText, std::string_view plainText, const TCipherIv& iv);
// Every zero byte is removed from the result.
std::string DecryptText(std::string_view keyText, std::string_view cipherText, const TCipherIv& iv);
// The same with the user's vector.
std::string EncryptText(std::string_view keyText, std::string_view plainText);
std::string DecryptText(std::string_view keyText, std::string_view cipherText);

// "XXXX-XXXX" of the machine's serial (MachineIdSerial).
std::string MachineKeyPart();
// Under the machine-bound key text, as upper-case hex, and back. The cipher text is followed by a
// tag of it, so that a value that does not decipher under the key is told apart: it reads as
// empty, as not set. A value stored before tags is read only under a key from the key file and
// only when it deciphers to text. Reading hex stops at the first character that is not a hex
// digit; a single last digit is ignored.
std::string EncryptToHex(std::string_view plainText);
std::string DecryptFromHex(std::string_view hexText);

} // namespace qelm
