/*
 * Checks a detached OpenPGP signature with the rnp library and answers only yes or no. Each call
 * builds its own rnp context, loads the key file into it and runs one verify operation over the
 * two files, keeping nothing for the next call. A failure at any step ends in false, so the caller
 * cannot tell an unreadable file from a bad signature.
 */
#include "update/update_signature.h"
#include <memory>
#include <rnp/rnp.h>
#include <rnp/rnp_err.h>

namespace qelm {

namespace {

// The deleters pair each rnp handle with its own destroy call, so every early return frees what
// was made so far.
struct TFfiDeleter {
    void operator()(rnp_ffi_st* ffi) const { rnp_ffi_destroy(ffi); }
};
struct TInputDeleter {
    void operator()(rnp_input_st* input) const { rnp_input_destroy(input); }
};
struct TVerifyDeleter {
    void operator()(rnp_op_verify_st* op) const { rnp_op_verify_destroy(op); }
};
using TInput = std::unique_ptr<rnp_input_st, TInputDeleter>;

// Null when rnp can make no input from the path; callers must test for it.
TInput InputOf(const std::string& path) {
    rnp_input_t input = nullptr;
    if (rnp_input_from_path(&input, path.c_str()) != RNP_SUCCESS)
        return nullptr;
    return TInput(input);
}

// The keys are counted after loading, so a load that reports success but leaves the context
// without a key still fails.
bool LoadPublicKeys(rnp_ffi_t ffi, const std::string& keyFile) {
    TInput keys = InputOf(keyFile);
    size_t count = 0;
    return keys && rnp_load_keys(ffi, "GPG", keys.get(), RNP_LOAD_SAVE_PUBLIC_KEYS) == RNP_SUCCESS &&
           rnp_get_public_key_count(ffi, &count) == RNP_SUCCESS && count > 0;
}

// A count of zero has to fail here, because the loop would otherwise end in true with nothing
// checked. One bad signature among three makes the whole answer false.
bool AllSignaturesValid(rnp_op_verify_t op) {
    size_t count = 0;
    if (rnp_op_verify_get_signature_count(op, &count) != RNP_SUCCESS || count == 0)
        return false;
    for (size_t i = 0; i < count; ++i) {
        rnp_op_verify_signature_t signature = nullptr;
        if (rnp_op_verify_get_signature_at(op, i, &signature) != RNP_SUCCESS ||
            rnp_op_verify_signature_get_status(signature) != RNP_SUCCESS)
            return false;
    }
    return true;
}

} // namespace

bool VerifyDetachedSignature(const std::string& file, const std::string& signatureFile,
                             const std::string& keyFile) {
    rnp_ffi_t rawFfi = nullptr;
    if (rnp_ffi_create(&rawFfi, "GPG", "GPG") != RNP_SUCCESS)
        return false;
    std::unique_ptr<rnp_ffi_st, TFfiDeleter> ffi(rawFfi);
    if (!LoadPublicKeys(ffi.get(), keyFile))
        return false;
    // The order of declaration matters: locals are destroyed in reverse, so the operation goes
    // before the inputs and the context it works on.
    TInput data = InputOf(file), signature = InputOf(signatureFile);
    if (!data || !signature)
        return false;
    rnp_op_verify_t rawOp = nullptr;
    if (rnp_op_verify_detached_create(&rawOp, ffi.get(), data.get(), signature.get()) != RNP_SUCCESS)
        return false;
    std::unique_ptr<rnp_op_verify_st, TVerifyDeleter> op(rawOp);
    // The statuses of the single signatures are read only after the operation has run, and both
    // results must be good.
    return rnp_op_verify_execute(op.get()) == RNP_SUCCESS && AllSignaturesValid(op.get());
}

} // namespace qelm
