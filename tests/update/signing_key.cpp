/*
 * Makes a key and signs files by running gpg through the shell, judging success by the exit code
 * alone. Each command names the key's own home folder, so the user's key ring stays out of it.
 */
#include "tests/update/signing_key.h"
#include <cstdlib>
#include <sys/stat.h>

namespace qelm::test {

namespace {

namespace fs = std::filesystem;

bool Run(const std::string& command) {
    return std::system((command + " >/dev/null 2>&1").c_str()) == 0;
}

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

} // namespace

TSigningKey::TSigningKey(const fs::path& folder) : FHome(folder / "gnupg"), FPublicKey(folder / "key.asc") {
    fs::create_directories(FHome);
    ::chmod(FHome.c_str(), 0700);
    const std::string gpg =
        "gpg --homedir " + Quoted(FHome) + " --batch --pinentry-mode loopback --passphrase ''";
    // The export runs only if the key was made, so Made() stands for both steps.
    FMade = Run(gpg + " --quick-gen-key 'Qelm Update <update@qelm.example>' ed25519 sign never") &&
            Run(gpg + " --armor --output " + Quoted(FPublicKey) + " --export");
}

TSigningKey::~TSigningKey() {
    // gpg's background agent outlives the commands and has to stop before its home folder is
    // removed.
    Run("gpgconf --homedir " + Quoted(FHome) + " --kill all");
}

bool TSigningKey::Sign(const fs::path& file, const fs::path& signature) const {
    return Run("gpg --homedir " + Quoted(FHome) + " --batch --yes --pinentry-mode loopback --passphrase ''" +
               " --detach-sign -o " + Quoted(signature) + " " + Quoted(file));
}

} // namespace qelm::test
