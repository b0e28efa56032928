#pragma once
// The OpenPGP key ring that the e-mail page checks a chosen key file with.
#include <cstddef>
#include <string>

namespace qelm {

class TPgpKeyRing {
public:
    // Loads the public keys of the file in place of those held; true when at least one loaded.
    bool LoadFromFile(const std::string& path);
    std::size_t PublicKeyCount() const { return FPublicKeys; }

private:
    std::size_t FPublicKeys = 0;
};

} // namespace qelm
