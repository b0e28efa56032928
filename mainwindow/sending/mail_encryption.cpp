/*
 * Encrypts files with librnp to the keys of one key ring. The ring is loaded into an FFI object,
 * its usable primary keys are collected as recipients, and each file is then encrypted to all of
 * them together. Every librnp handle goes into an owning pointer right after it is made, so the
 * early returns release it. The key handles refer to the FFI object, which therefore has to
 * outlive them.
 */
#include "mainwindow/sending/mail_encryption.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <rnp/rnp.h>
#include <rnp/rnp_err.h>

namespace qelm {

namespace {

// Makes a deleter type out of a librnp destroy function, so that the pointers below need not carry
// a function pointer; the result of the destroy call is dropped.
template <auto Destroy> struct TRnpFree {
    template <class T> void operator()(T* handle) const { Destroy(handle); }
};
using TFfi = std::unique_ptr<rnp_ffi_st, TRnpFree<rnp_ffi_destroy>>;
using TInput = std::unique_ptr<rnp_input_st, TRnpFree<rnp_input_destroy>>;
using TOutput = std::unique_ptr<rnp_output_st, TRnpFree<rnp_output_destroy>>;
using TKey = std::unique_ptr<rnp_key_handle_st, TRnpFree<rnp_key_handle_destroy>>;
using TEncrypt = std::unique_ptr<rnp_op_encrypt_st, TRnpFree<rnp_op_encrypt_destroy>>;
using TIterator = std::unique_ptr<rnp_identifier_iterator_st, TRnpFree<rnp_identifier_iterator_destroy>>;

bool Flag(rnp_result_t (*query)(rnp_key_handle_t, bool*), rnp_key_handle_t key) {
    bool value = false;
    return query(key, &value) == RNP_SUCCESS && value;
}

// Valid, unrevoked and valid beyond now; librnp itself would take any key.
bool Usable(rnp_key_handle_t key) {
    // The time is in seconds since 1970. A key without expiry reports the largest 64-bit value and
    // passes; one that was never valid reports 0 and fails.
    std::uint64_t till = 0;
    return Flag(rnp_key_is_valid, key) && !Flag(rnp_key_is_revoked, key) &&
           rnp_key_valid_till64(key, &till) == RNP_SUCCESS && till > std::uint64_t(std::time(nullptr));
}

bool CanEncrypt(rnp_key_handle_t key) {
    bool allows = false;
    return Usable(key) && rnp_key_allows_usage(key, "encrypt", &allows) == RNP_SUCCESS && allows;
}

bool SubkeyCanEncrypt(rnp_key_handle_t primary) {
    std::size_t count = 0;
    // The count stays 0 when the query fails, and the key then passes for one without subkeys.
    rnp_key_get_subkey_count(primary, &count);
    for (std::size_t i = 0; i < count; ++i) {
        rnp_key_handle_t raw = nullptr;
        // The temporary TKey lives to the end of the condition, so the subkey's handle is freed
        // whether it fits or not.
        if (rnp_key_get_subkey_at(primary, i, &raw) == RNP_SUCCESS && CanEncrypt(TKey(raw).get()))
            return true;
    }
    return false;
}

TFfi LoadRing(const std::string& keyringFile) {
    rnp_ffi_t raw = nullptr;
    if (rnp_ffi_create(&raw, "GPG", "GPG") != RNP_SUCCESS)
        return nullptr;
    TFfi ffi(raw);
    // A GnuPG key ring or export, else a GnuPG 2 key box.
    for (const char* format : {"GPG", "KBX"}) {
        // Opened anew for each format, as the first attempt may already have read from the input.
        rnp_input_t rawInput = nullptr;
        if (rnp_input_from_path(&rawInput, keyringFile.c_str()) != RNP_SUCCESS)
            return nullptr;
        TInput input(rawInput);
        if (rnp_load_keys(ffi.get(), format, input.get(), RNP_LOAD_SAVE_PUBLIC_KEYS) == RNP_SUCCESS)
            return ffi;
    }
    return nullptr;
}

std::vector<TKey> Recipients(rnp_ffi_t ffi) {
    std::vector<TKey> keys;
    rnp_identifier_iterator_t rawIterator = nullptr;
    if (rnp_identifier_iterator_create(ffi, &rawIterator, "fingerprint") != RNP_SUCCESS)
        return keys;
    TIterator iterator(rawIterator);
    // The fingerprint belongs to the iterator and holds only until its next step, so it is used at
    // once and not kept. A null marks the end of the ring.
    for (const char* fingerprint = nullptr;
         rnp_identifier_iterator_next(iterator.get(), &fingerprint) == RNP_SUCCESS && fingerprint;) {
        rnp_key_handle_t raw = nullptr;
        if (rnp_locate_key(ffi, "fingerprint", fingerprint, &raw) != RNP_SUCCESS || !raw)
            continue;
        TKey key(raw);
        // Subkeys turn up in the iteration too and are left out here, being judged through their
        // primary key. A primary key that only signs still counts when one of its subkeys
        // encrypts.
        if (Flag(rnp_key_is_primary, key.get()) && Usable(key.get()) &&
            (CanEncrypt(key.get()) || SubkeyCanEncrypt(key.get())))
            keys.push_back(std::move(key));
    }
    return keys;
}

bool EncryptFile(rnp_ffi_t ffi, const std::vector<TKey>& recipients, const std::string& from,
                 const std::string& to) {
    rnp_input_t rawInput = nullptr;
    rnp_output_t rawOutput = nullptr;
    if (rnp_input_from_path(&rawInput, from.c_str()) != RNP_SUCCESS)
        return false;
    TInput input(rawInput);
    if (rnp_output_to_file(&rawOutput, to.c_str(), RNP_OUTPUT_FILE_OVERWRITE) != RNP_SUCCESS)
        return false;
    TOutput output(rawOutput);
    rnp_op_encrypt_t rawOp = nullptr;
    if (rnp_op_encrypt_create(&rawOp, ffi, input.get(), output.get()) != RNP_SUCCESS)
        return false;
    TEncrypt op(rawOp);
    // One refused recipient fails the whole file; otherwise a copy would go out that this
    // recipient cannot open.
    for (const TKey& key : recipients)
        if (rnp_op_encrypt_add_recipient(op.get(), key.get()) != RNP_SUCCESS)
            return false;
    // The chain stops at the first setting that fails, so the file is encrypted only with the
    // cipher, armour and time all in place.
    return rnp_op_encrypt_set_cipher(op.get(), RNP_ALGNAME_AES_256) == RNP_SUCCESS &&
           rnp_op_encrypt_set_armor(op.get(), true) == RNP_SUCCESS &&
           rnp_op_encrypt_set_file_mtime(op.get(), std::uint32_t(std::time(nullptr))) == RNP_SUCCESS &&
           rnp_op_encrypt_execute(op.get()) == RNP_SUCCESS;
}

} // namespace

bool EncryptFilesForMail(std::vector<std::string>& files, const std::string& keyringFile,
                         const std::string& tempFolder) {
    // Declared before the recipients and so destroyed after them, as their handles need it.
    // Without a ring there are no recipients, and each file takes the failure branch below.
    const TFfi ffi = LoadRing(keyringFile);
    const std::vector<TKey> recipients = ffi ? Recipients(ffi.get()) : std::vector<TKey>{};
    bool all = true;
    for (std::string& file : files) {
        // The folder has to end with its separator: "/tmp/q/" and "/data/a.bin" give
        // "/tmp/q/a.bin.pgp".
        const std::string copy = tempFolder + std::filesystem::path(file).filename().string() + ".pgp";
        if (!recipients.empty() && EncryptFile(ffi.get(), recipients, file, copy)) {
            file = copy;
            continue;
        }
        // A failed run may leave a partial copy behind. The error code keeps a copy that was never
        // made from throwing.
        std::error_code ignored;
        std::filesystem::remove(copy, ignored);
        all = false;
    }
    return all;
}

void DeleteEncryptedCopies(const std::vector<std::string>& files, const std::string& tempFolder) {
    std::error_code ignored;
    // An entry that could not be encrypted still names its original, which the prefix test passes
    // over as long as it lies outside the folder.
    for (const std::string& file : files)
        if (file.starts_with(tempFolder))
            std::filesystem::remove(file, ignored);
}

} // namespace qelm
