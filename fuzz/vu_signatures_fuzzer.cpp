#include "acquisition/signature_check.h"
#include "tests/fixtures/test_pki.h"

#include <cstddef>
#include <cstdint>
#include <span>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    qelm::TErrorList errors;
    const std::span<const std::uint8_t> image(data, size);
    qelm::CheckVuSignatures(image, "fuzz", &errors);
    // The seeds are signed under the test root; only under it do mutants reach the transfers.
    qelm::CheckVuSignaturesUnder(image, qelm::test::TestPki().RootKey, "fuzz", &errors);
    qelm::SignatureErrorsToText(errors);
    return 0;
}
