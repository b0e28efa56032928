/*
 * Writes and reads raw files for the import tests, builds card and vehicle unit images, and lays
 * out the folders of a mixed import. The TImportFolders constructor fills archive and source from
 * the same builders, so the expected result of each file follows from its bytes.
 */
#include "tests/dialogs/import_fixture.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include <fstream>

namespace qelm::test {
namespace fs = std::filesystem;

// Replaces an existing file. The folder must already exist, as opening a stream does not create
// it.
void WriteBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Looks at the owner's write bit alone; group and other rights do not matter.
bool IsReadOnly(const fs::path& path) {
    return (fs::status(path).permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::vector<std::uint8_t> ValidCard() {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    return builder.Build();
}

std::vector<std::uint8_t> CardWithDownloadEf() {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    builder.Contents.WithCardDownload = true;
    return builder.Build();
}

std::vector<std::uint8_t> CardWithBadSignature() {
    TCardImageBuilder builder;
    builder.Contents = TCardImageBuilder::TypicalContents();
    TCardImage image = builder.BuildImage();
    // Flips one bit in the data of record 0x0504 after the image is built. Its signature was made
    // over the old bytes and no longer fits, while lengths and layout stay intact.
    image.Bytes[image.Record(0x0504).DataOffset() + 20] ^= 0x40;
    return image.Bytes;
}

std::vector<std::uint8_t> ValidVehicleUnit() {
    TVuImageBuilder builder;
    builder.Contents = TVuImageBuilder::TypicalContents();
    return builder.Build();
}

TImportFolders::TImportFolders() {
    for (const char* folder : {"d1/C_Files", "d1/M_Files", "d2/C_Files", "d2/M_Files", "src"})
        fs::create_directories(Root / folder);
    const std::vector<std::uint8_t> card = ValidCard();
    // The same bytes and name also go into src, which makes that source file one already archived.
    WriteBytes(Root / "d1/C_Files/C_known.DDD", card);
    WriteBytes(Root / "src/C_new.DDD", card);
    WriteBytes(Root / "src/C_known.DDD", card);
    WriteBytes(Root / "src/x.DDD", std::vector<std::uint8_t>(400, 0x55));
    WriteBytes(Root / "src/C_bad.DDD", CardWithBadSignature());
    WriteBytes(Root / "src/C_ext.DDD", CardWithDownloadEf());
    WriteBytes(Root / "src/M_vu.DDD", ValidVehicleUnit());
}

// Tests address rows by position, so keep this order: C_bad.DDD, for example, is row 3.
std::vector<std::string> TImportFolders::SixFiles() const {
    std::vector<std::string> files;
    for (const char* name : {"C_new.DDD", "C_known.DDD", "x.DDD", "C_bad.DDD", "C_ext.DDD", "M_vu.DDD"})
        files.push_back(Source(name));
    return files;
}

} // namespace qelm::test
