/*
 * Checks that a key ring written by librnp loads with its one key, and that a text file and a
 * missing path are refused.
 */
#include "dialogs/pgp_key_ring.h"
#include "tests/support/temp_dir.h"
#include <fstream>
#include <gtest/gtest.h>
#include <rnp/rnp.h>

namespace qelm {
namespace {

// A public key ring of one fresh key, written by librnp itself.
void WriteKeyRing(const std::string& path) {
    rnp_ffi_t ffi = nullptr;
    // A failed ASSERT returns from this helper only; the calling test goes on.
    ASSERT_EQ(rnp_ffi_create(&ffi, "GPG", "GPG"), 0u);
    char* results = nullptr;
    ASSERT_EQ(rnp_generate_key_json(ffi, R"({"primary":{"type":"EDDSA","userid":"archive"}})", &results), 0u);
    rnp_buffer_destroy(results);
    rnp_output_t output = nullptr;
    ASSERT_EQ(rnp_output_to_path(&output, path.c_str()), 0u);
    EXPECT_EQ(rnp_save_keys(ffi, "GPG", output, RNP_LOAD_SAVE_PUBLIC_KEYS), 0u);
    // Destroying the output finishes and closes the file, which has to happen before the test
    // loads it.
    rnp_output_destroy(output);
    rnp_ffi_destroy(ffi);
}

TEST(PgpKeyRing, TakesAKeyRingAndRefusesOtherFiles) {
    test::TTempDir dir;
    const std::string ring = (dir / "pub.gpg").string(), text = (dir / "note.asc").string();
    WriteKeyRing(ring);
    std::ofstream(text) << "not a key\n";
    TPgpKeyRing keyRing;
    EXPECT_TRUE(keyRing.LoadFromFile(ring));
    EXPECT_EQ(keyRing.PublicKeyCount(), 1u);
    EXPECT_FALSE(keyRing.LoadFromFile(text));
    EXPECT_FALSE(keyRing.LoadFromFile((dir / "missing").string()));
    // The one key loaded before is gone: a refused file leaves the ring empty and does not keep
    // the earlier keys.
    EXPECT_EQ(keyRing.PublicKeyCount(), 0u);
}

} // namespace
} // namespace qelm
