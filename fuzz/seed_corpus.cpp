// Writes seed inputs into <corpus folder>/<fuzzer name>/: the generated downloads, and the
// archive's own files as the program writes them from those downloads.
#include "acquisition/card_decoder.h"
#include "acquisition/vu_file_summary.h"
#include "archive/cfile_table.h"
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/mfile_table.h"
#include "archive/photo_bitmap.h"
#include "archive/photo_codecs.h"
#include "archive/profiles_list.h"
#include "archive/vehicles_table.h"
#include "fuzz/fuzz_folder.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<std::uint8_t>;

// An existing seed of the same name is replaced, so the corpus can be written again over an older
// one.
void WriteSeed(const fs::path& folder, const std::string& name, const TBytes& bytes) {
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void WriteSeeds(const fs::path& corpus, std::initializer_list<const char*> fuzzers, const std::string& name,
                const TBytes& bytes) {
    for (const char* fuzzer : fuzzers)
        WriteSeed(corpus / fuzzer, name, bytes);
}

// Every file the archive wrote into `from` becomes a seed of the fuzzer.
void CopySeeds(const fs::path& corpus, const char* fuzzer, const std::string& from) {
    // With the error code a missing `from` folder gives an empty walk and no seeds. The copying
    // calls do throw, and the fuzzer's own folder must already exist, because copy_file does not
    // create it.
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, error))
        if (entry.is_regular_file())
            fs::copy_file(entry.path(), corpus / fuzzer / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
}

// Lets the archive itself produce the seeds: the two downloads are put in its folders, scanned and
// registered, and the files it saves are copied to the fuzzers that read them.
void WriteArchiveSeeds(const fs::path& corpus, const TBytes& card, const TBytes& vu) {
    using namespace qelm;
    // This program has its own main and so no libFuzzer initialiser; settings and tables must
    // exist before the first path is asked for.
    fuzz::UseArchiveInFuzzFolder();
    Settings->EnsureDataFolders();
    fuzz::WriteInput(Settings->CFilesPath() + "C_SEED.DDD", card.data(), card.size());
    fuzz::WriteInput(Settings->MFilesPath() + "M_SEED.DDD", vu.data(), vu.size());
    // The catalogue scans register the drivers and vehicles and write every record file.
    TCFileTable cards;
    cards.Reload();
    cards.ScanFolder();
    TMFileTable vehicleUnits;
    vehicleUnits.Reload();
    vehicleUnits.ScanFolder();
    // Made before any copying, since neither CopySeeds nor the loop below creates its target
    // folder.
    for (const char* fuzzer : {"record_files", "catalogue_xml", "company_file", "profile_file"})
        fs::create_directories(corpus / fuzzer);
    CopySeeds(corpus, "record_files", Settings->DriversPath());
    CopySeeds(corpus, "record_files", Settings->VehiclesPath());

    CompanyTable->Reload();
    // The table takes ownership of the branch, so its fields are filled in before the move.
    auto branch = std::make_unique<TCompanyData>("FM000001");
    branch->Name = "Test Transport GmbH";
    branch->City = "Berlin";
    branch->IsMain = true;
    CompanyTable->Add(std::move(branch));
    CompanyTable->Save();
    ProfilesList->Reload();
    ProfilesList->AddProfile("Long distance");
    ProfilesList->Save();
    // Only the top level of the data folder is walked, after both saves, so that the company and
    // profile files are there to be found.
    for (const fs::directory_entry& entry : fs::directory_iterator(Settings->DataPath())) {
        const std::string name = entry.path().filename().string();
        // The two exact names are tested first, so neither file could be taken for a catalogue
        // even if it ended in .zqdb. A file that matches nothing gets a null fuzzer and is
        // skipped.
        const char* fuzzer = name == TCompanyTable::CompanyFileName   ? "company_file"
                             : name == TProfilesList::ProfileFileName ? "profile_file"
                             : name.ends_with(".zqdb")                ? "catalogue_xml"
                                                                      : nullptr;
        if (fuzzer && entry.is_regular_file())
            fs::copy_file(entry.path(), corpus / fuzzer / name, fs::copy_options::overwrite_existing);
    }
}

// A message as the mail component writes it: UTF-8 bytes labelled iso-8859-1, quoted-printable.
std::string MessageText() {
    // The first literal is made a std::string because two character pointers cannot be joined with
    // +. In the body =C3=9C stands for the two UTF-8 bytes of "Ü", so a reader that trusted the
    // charset label would show two wrong characters instead.
    return std::string("From: \"Qelm 3\" <office@depot>\r\n"
                       "To: Driver <") +
           qelm::fuzz::MessageRecipient +
           ">\r\n"
           "Subject: Tour\r\n"
           "Date: Tue, 07 Apr 2015 14:35:10 +0000\r\n"
           "MIME-Version: 1.0\r\n"
           "Content-Type: text/plain; charset=\"iso-8859-1\"\r\n"
           "Content-Transfer-Encoding: quoted-printable\r\n"
           "\r\n"
           "=C3=9Cbung\r\n\r\n\r\nmorgen\r\n";
}

// Takes a view so that zero bytes inside the text are kept, provided the caller gives the length.
TBytes Bytes(std::string_view text) {
    return TBytes(text.begin(), text.end());
}

// Seeds of the targets whose inputs are text the program writes or ships.
void WriteTextSeeds(const fs::path& corpus) {
    WriteSeed(corpus / "settings_values", "settings",
              Bytes("[Software]\nQelm\\Zeq3\\DataFolder1=sz:/home/user/Qelm/\n"
                    "Qelm\\Zeq3\\TimeZone=dword:5\nQelm\\Zeq3\\Columns=hex:0a0b0c\n"));
    // Four placeholders against the three values that the target passes to Format, so the seed
    // also covers a placeholder without a value; %% is a plain percent sign.
    WriteSeed(corpus / "language_texts", "text",
              Bytes("<b>%d</b> files of <fc:clRed>%s</fc> read in %.1f s.|<a:x>Details</a> %5.2f%%"));
    // The target writes the same bytes to three list files, so one seed holds a bare file name as
    // well as keyed lines.
    WriteSeed(corpus / "archive_lists", "lines",
              Bytes("C_20121231_1200_NOVAK_DF00000123456001.DDD\r\nid :1\r\nday:41274\r\ntxt:Note\r\n"));
    // The length is given because a view made from the bare literal would end at the first zero
    // byte. The target cuts at each pair of zeros: 34 bytes become the device's KnownDrivers.txt,
    // 14 the archive's, and 31 the device's drvlics.vkd. With the two cuts of 2 bytes that makes
    // 83; the other three files are written empty. A change to the text needs a new length.
    WriteSeed(corpus / "download_device", "files",
              Bytes(std::string_view("KnownDrivers\r\nD13_DF000001234560\r\n\0\0KnownDrivers\r\n\0\0"
                                     "D13_DF000001234560 0001 45000\r\n",
                                     83)));
    WriteSeed(
        corpus / "old_data", "zeq",
        Bytes("<?xml version=\"1.0\"?><zeq><drivers><driver id=\"1\" name=\"Muster\"/></drivers></zeq>"));
    qelm::TPhotoBitmap photo;
    // 8 by 8 pixels is the size of one JPEG block, which keeps the seed small. If encoding fails,
    // the photo seed is left out and the run goes on.
    photo.SetSize(8, 8);
    std::string jpeg;
    if (qelm::EncodeJpeg(photo, jpeg))
        WriteSeed(corpus / "photos", "photo.jpg", TBytes(jpeg.begin(), jpeg.end()));
}

} // namespace

// Exits with 2 when the corpus folder is not given. The fuzzer names below become folder names, so
// they must match the folders with which the fuzzers are started.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: fuzz_seed_corpus <corpus folder>\n";
        return 2;
    }
    using namespace qelm::test;
    const fs::path corpus = argv[1];

    TCardImageBuilder card;
    card.Contents = TCardImageBuilder::TypicalContents();
    TCardImageBuilder wrapped = card; // a day record split at the end of the cyclic buffer
    // With a buffer of 1000 bytes the first day would start at 995: five bytes fit before the end
    // and the rest of the record goes on at the start of the buffer. The change is made on a copy,
    // so `card` keeps its unsplit days.
    wrapped.Contents.FirstDayPosition = wrapped.Contents.ActivityStructureLength - 5;
    wrapped.Contents.WithCardDownload = true;
    TVuImageBuilder vu;
    vu.Contents = TVuImageBuilder::TypicalContents();

    // "tacho_file_kind" and "resigned_signatures" stand in both lists because they take either
    // kind of download; the latter chooses its path by IsCardImage.
    const auto cardFuzzers = {"card_decoder",    "card_signatures",     "card_summary",
                              "tacho_file_kind", "resigned_signatures", "card_responses"};
    const auto vuFuzzers = {"vu_decoder", "vu_signatures",   "vu_summary",
                            "vu_period",  "tacho_file_kind", "resigned_signatures"};
    WriteSeeds(corpus, cardFuzzers, "card", card.Build());
    WriteSeeds(corpus, cardFuzzers, "card-wrapped", wrapped.Build());
    WriteSeeds(corpus, vuFuzzers, "vu", vu.Build());
    // The card's answers with a fault script behind the records: whole answers, another status, a cut
    // answer, a PC/SC error.
    TBytes faulty = card.Build();
    // The script goes behind the last record because the served card looks for it there; the
    // records themselves stay as built.
    faulty.insert(faulty.end(), {0x08, 0x21, 0x0A, 0x43, 0x10, 0xC5});
    WriteSeeds(corpus, {"card_responses"}, "card-faults", faulty);
    const std::string message = MessageText();
    WriteSeeds(corpus, {"driver_message"}, "message", TBytes(message.begin(), message.end()));
    WriteArchiveSeeds(corpus, card.Build(), vu.Build());
    WriteTextSeeds(corpus);
    return 0;
}
