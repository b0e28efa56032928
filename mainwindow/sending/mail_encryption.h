#pragma once
// OpenPGP encryption of the files to mail: each file becomes an armoured AES-256 copy in the
// program's private temporary folder, encrypted to the key ring's usable keys only.

#include <string>
#include <vector>

namespace qelm {

// Replaces each entry by its copy, temporary folder + file name + ".pgp"; an entry that fails
// stays as it was. True when every file was encrypted. Recipients are the ring's primary keys
// that are valid, neither revoked nor expired, and can encrypt (themselves or by a subkey); a
// ring without one fails every file.
bool EncryptFilesForMail(std::vector<std::string>& files, const std::string& keyringFile,
                         const std::string& tempFolder);

// Deletes the entries that lie in the temporary folder: the encrypted copies.
void DeleteEncryptedCopies(const std::vector<std::string>& files, const std::string& tempFolder);

} // namespace qelm
