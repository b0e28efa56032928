/*
 * Builds a card image for each of the two demo drivers, writes it as a file into a folder below
 * the first data folder and passes it through the real file import. The holder's data must agree
 * with the demo archive, so the card number is taken from the driver key. The import checks
 * against the root key of the test PKI, and a result other than icImported ends the run with an
 * exception.
 */
#include "tests/showcase/demo_downloads.h"
#include "dialogs/file_import.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/test_pki.h"
#include "tests/showcase/demo_archive.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace qelm::showcase {
namespace {

// Names in ISO 8859-2, as the card stores them under code page 2.
struct TDemoCard {
    const char* Key;
    const char* Surname;
    const char* FirstNames;
};

// The card of a driver key "NNN_" + 14 characters, with the replacement and renewal index 00.
std::vector<std::uint8_t> CardDownload(const TDemoCard& card) {
    // Starts from typical contents and replaces only the holder's fields, so the rest of the card
    // stays complete.
    test::TCardImageBuilder builder{test::TCardImageBuilder::TypicalContents()};
    const std::string key = card.Key;
    builder.Contents.CardNation = std::uint8_t(std::stoi(key.substr(0, 3)));
    // 14 characters from the key plus "00" make the 16 characters of a full card number.
    builder.Contents.CardNumber = key.substr(4) + "00";
    builder.Contents.NameCodePage = 2;
    builder.Contents.Surname = card.Surname;
    builder.Contents.FirstNames = card.FirstNames;
    return builder.Build();
}

} // namespace

void ImportDemoCardDownloads() {
    // In ISO 8859-2 the byte E1 is á and B9 is š, so the names read Novák and Tomáš as in the
    // archive.
    const TDemoCard cards[] = {{TDemoArchive::DriverWithPhoto, "Nov\xE1k", "Jana"},
                               {TDemoArchive::DriverWithoutPhoto, "Berger", "Tom\xE1\xB9"}};
    const std::filesystem::path source = std::filesystem::path(Settings->DataFolder1) / "demo-downloads";
    std::filesystem::create_directories(source);
    TFileImport import(ImportTargetsFromSettings(), test::TestPki().RootKey);
    for (const TDemoCard& card : cards) {
        const std::vector<std::uint8_t> bytes = CardDownload(card);
        const std::filesystem::path file = source / (std::string("C_") + card.Key + ".DDD");
        // The stream is a temporary that is closed at the end of this statement, so the file is
        // complete on disk before the import opens it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (import.ImportFile(file.string()).Code != icImported)
            throw std::runtime_error("a demo card download was not taken into the archive");
    }
    std::filesystem::remove_all(source);
}

} // namespace qelm::showcase
