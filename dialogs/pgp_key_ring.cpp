/*
 * Counts the public keys in a key file with the RNP library. The format is detected from the start
 * of the file, the keys are loaded into a temporary RNP context, and only their number is kept
 * when LoadFromFile returns.
 */
#include "dialogs/pgp_key_ring.h"
#include <fstream>
#include <iterator>
#include <memory>
#include <rnp/rnp.h>
#include <rnp/rnp_err.h>
#include <vector>

namespace qelm {

namespace {

// These let unique_ptr release RNP's handles on each early return.
struct TFfiDeleter {
    void operator()(rnp_ffi_st* ffi) const { rnp_ffi_destroy(ffi); }
};
struct TInputDeleter {
    void operator()(rnp_input_st* input) const { rnp_input_destroy(input); }
};

// The key format the file's first bytes show ("GPG", "KBX", "G10"); empty when none.
std::string DetectFormat(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> head(4096);
    in.read(reinterpret_cast<char*>(head.data()), std::streamsize(head.size()));
    // A short file leaves only the bytes read; one that cannot be opened leaves none and so has no
    // format.
    head.resize(std::size_t(in.gcount()));
    char* format = nullptr;
    if (head.empty() || rnp_detect_key_format(head.data(), head.size(), &format) != RNP_SUCCESS || !format)
        return {};
    std::string result = format;
    // RNP allocated the string, so it is copied first and then released by RNP's own call.
    rnp_buffer_destroy(format);
    return result;
}

} // namespace

bool TPgpKeyRing::LoadFromFile(const std::string& path) {
    // Reset first, so that a failed load leaves 0 and not the previous file's count.
    FPublicKeys = 0;
    const std::string format = DetectFormat(path);
    if (format.empty())
        return false;
    rnp_ffi_t rawFfi = nullptr;
    if (rnp_ffi_create(&rawFfi, "GPG", "GPG") != RNP_SUCCESS)
        return false;
    std::unique_ptr<rnp_ffi_st, TFfiDeleter> ffi(rawFfi);
    rnp_input_t rawInput = nullptr;
    if (rnp_input_from_path(&rawInput, path.c_str()) != RNP_SUCCESS)
        return false;
    std::unique_ptr<rnp_input_st, TInputDeleter> input(rawInput);
    if (rnp_load_keys(ffi.get(), format.c_str(), input.get(), RNP_LOAD_SAVE_PUBLIC_KEYS) != RNP_SUCCESS)
        return false;
    size_t count = 0;
    if (rnp_get_public_key_count(ffi.get(), &count) != RNP_SUCCESS)
        return false;
    FPublicKeys = count;
    return count > 0;
}

} // namespace qelm
