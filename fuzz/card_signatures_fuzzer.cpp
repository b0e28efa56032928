#include "acquisition/file_types.h"
#include "acquisition/signature_check.h"
#include "tests/fixtures/test_pki.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> image(data, size);
    qelm::TErrorList errors;
    qelm::CheckCardSignatures(image, "fuzz", &errors);
    qelm::CheckCardSignaturesExt(image, "fuzz", errors);
    // The seeds are signed under the test root; only under it do mutants reach the signatures.
    qelm::CheckCardSignaturesUnder(image, qelm::test::TestPki().RootKey, "fuzz", &errors, true);
    qelm::SignatureErrorsToText(errors);
    qelm::IsCardImage(image);
    return 0;
}
