/*
 * Runs the export writer over a small archive of built card and vehicle unit files, then reads
 * back the zip or folder and compares names, bytes and check results. The fixture fills two lists
 * that the writer works from, and the test sets callbacks or changes the lists before it calls
 * WriteZip or CopyFiles. Both take the target, a flag that turns the signature check on, and the
 * trim options. The outcome of a check, and the cut period of a trimmed file, are written back
 * into the info of the listed file.
 */
#include "acquisition/signature_check.h"
#include "acquisition/vu_file_summary.h"
#include "export/export_writer.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/support/temp_dir.h"
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <zip.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using TBytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty result, which then differs from the expected bytes.
TBytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return TBytes{std::istreambuf_iterator<char>(in), {}};
}

void WriteAll(const fs::path& path, const TBytes& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the function returns.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

TBytes Card(const std::string& surname) {
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    builder.Contents.Surname = surname;
    return builder.Build();
}

// Adds a copy of the last typical day dated 3 March 2021, so a trim to 2 and 3 March has both days
// to keep.
TBytes VehicleUnit() {
    test::TVuImageBuilder builder;
    builder.Contents = test::TVuImageBuilder::TypicalContents();
    test::TVuDay third = builder.Contents.Days.back();
    third.Date = test::TimeRealOf(2021, 3, 3);
    builder.Contents.Days.push_back(third);
    return builder.Build();
}

struct TZipEntry {
    std::string Name;
    TBytes Bytes;
    zip_uint16_t Method = 0;
};

// Reads the entries in archive order, unpacked, with libzip's stricter consistency check on
// opening. An archive that cannot be opened gives an empty list, so the tests look at the size
// first.
std::vector<TZipEntry> ReadZip(const fs::path& path) {
    std::vector<TZipEntry> entries;
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip)
        return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &stat);
        TZipEntry entry{stat.name, TBytes(stat.size), stat.comp_method};
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        zip_fread(file, entry.Bytes.data(), stat.size);
        zip_fclose(file);
        entries.push_back(std::move(entry));
    }
    zip_close(zip);
    return entries;
}

// The archive: two card files, one of them with a changed activity byte, and a vehicle unit file
// stored under a lower-case name.
class ExportWriter : public testing::Test {
protected:
    // The lists are still empty when the writer gets them and are filled further down, so it has
    // to look at these very lists and not at their state at this moment.
    ExportWriter() : FWriter(FCFiles, FMFiles) {
        FBytes["C_DOE.DDD"] = Card("Doe");
        TBytes changed = Card("Roe");
        test::TCardImageBuilder builder;
        builder.Contents = test::TCardImageBuilder::TypicalContents();
        // Flips one bit after the card was built and signed, so its signature no longer fits. The
        // offset comes from an image with the typical surname, which works because the surname
        // does not move this record.
        changed[builder.BuildImage().Record(0x0504).DataOffset() + 12] ^= 0x01;
        FBytes["C_ROE.DDD"] = changed;
        FBytes["M_VU.DDD"] = VehicleUnit();
        fs::create_directory(FArchive);
        Add(FCFiles, "C_DOE.DDD", "C_DOE.DDD", 1);
        Add(FCFiles, "C_ROE.DDD", "C_ROE.DDD", 1);
        Add(FMFiles, "M_VU.DDD", "m_vu.ddd", 0);
        // Both checks run against the root key of the test keys, under which the built images can
        // pass.
        FWriter.CheckCardFile = [](std::span<const std::uint8_t> image) {
            return CheckCardSignaturesUnder(image, test::TestPki().RootKey, "card", nullptr, false);
        };
        FWriter.CheckVuFile = [](std::span<const std::uint8_t> image) {
            return CheckVuSignaturesUnder(image, test::TestPki().RootKey, "vu", nullptr);
        };
    }

    // Writes the bytes kept under the export name to a file that may be called differently on
    // disk. FBytes needs its entry beforehand, since looking up an unknown name would create an
    // empty one.
    void Add(TCollectedFiles& list, const std::string& name, const std::string& diskName, std::uint8_t kind) {
        WriteAll(FArchive / diskName, FBytes[name]);
        auto info = std::make_unique<TExportFileInfo>();
        info->Kind = kind;
        info->FileName = name;
        info->FirstDay = Day(2021, 3, 1);
        info->LastDay = Day(2021, 3, 3);
        list.push_back({(FArchive / diskName).string(), std::move(info)});
    }

    // The test's own temporary folder, so folders of tests running beside it do not count.
    std::vector<std::string> TempZeqFolders() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FTemp))
            if (entry.path().filename().string().starts_with("Zeq"))
                names.push_back(entry.path().string());
        // Directory order is not defined, so the names are sorted to make two listings comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    // The first box on, the second off, and both days inclusive; of the three days in the vehicle
    // file the first drops out.
    TTrimOptions TrimMarch2To3() const { return {true, false, {Day(2021, 3, 2), Day(2021, 3, 3)}}; }

    test::TTempDir FDir;
    // Just a path: the test that needs the folder creates it.
    fs::path FTemp = FDir / "tmp";
    fs::path FArchive = FDir / "archive";
    std::map<std::string, TBytes> FBytes;
    TCollectedFiles FCFiles, FMFiles;
    // Declared after the lists it was given, so it is built after them and destroyed before them.
    TExportWriter FWriter;
};

TEST_F(ExportWriter, AuthorityZipHoldsTheCheckedFilesUnderUpperCaseNames) {
    const fs::path zip = FDir / "Export.zip";
    std::vector<int> bar;
    FWriter.OnProgress = [&](int position) { bar.push_back(position); };
    ASSERT_TRUE(FWriter.WriteZip(zip.string(), true, {}));
    const auto entries = ReadZip(zip);
    ASSERT_EQ(entries.size(), 3u);
    for (const TZipEntry& entry : entries) {
        // An unexpected name would look up empty bytes and so fail the comparison.
        EXPECT_EQ(entry.Bytes, FBytes[entry.Name]) << entry.Name;
        EXPECT_EQ(entry.Method, ZIP_CM_DEFLATE) << entry.Name;
    }
    EXPECT_TRUE(FCFiles[0].Info->SignatureOk);
    EXPECT_FALSE(FCFiles[1].Info->SignatureOk) << "exported all the same";
    EXPECT_TRUE(FMFiles[0].Info->SignatureOk);
    ASSERT_FALSE(bar.empty());
    EXPECT_EQ(bar.back(), 100);
    // The bar may stand still but must not run backwards.
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));

    // Other programs read the archive as well, so a mistake that libzip tolerates would still
    // show. The listing also fixes the order, card files before vehicle files, and the upper-case
    // name of the file stored as m_vu.ddd.
    const std::string listing = "unzip -Z1 '" + zip.string() + "' > '" + (FDir / "list.txt").string() + "'";
    ASSERT_EQ(std::system(listing.c_str()), 0);
    std::ifstream list(FDir / "list.txt");
    std::string all((std::istreambuf_iterator<char>(list)), {});
    EXPECT_EQ(all, "C_DOE.DDD\nC_ROE.DDD\nM_VU.DDD\n");
    EXPECT_EQ(std::system(("unzip -tq '" + zip.string() + "' > /dev/null").c_str()), 0);
    EXPECT_EQ(std::system(("/usr/bin/python3 -m zipfile -t '" + zip.string() + "' > /dev/null").c_str()), 0);
}

TEST_F(ExportWriter, TrimmedVehicleFileIsTheCutImageAndStillChecks) {
    fs::create_directory(FTemp);
    // Sends temporary folders to the test's own place, which has to exist before it can be listed.
    setenv("TMPDIR", FTemp.c_str(), 1);
    const auto before = TempZeqFolders();
    const fs::path zip = FDir / "Export.zip";
    ASSERT_TRUE(FWriter.WriteZip(zip.string(), true, TrimMarch2To3()));
    const fs::path expected = FDir / "expected.ddd";
    // The same cut made directly, with the flags and days of TrimMarch2To3, serves as the pattern
    // for the zip entry.
    ASSERT_TRUE(WriteVuFilePeriod(FBytes["M_VU.DDD"], expected.string(), true, false, Day(2021, 3, 2),
                                  Day(2021, 3, 3)));
    const auto entries = ReadZip(zip);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[2].Name, "M_VU.DDD");
    EXPECT_EQ(entries[2].Bytes, ReadAll(expected));
    // Without this, a cut that changed nothing in either place would pass the comparison above.
    EXPECT_NE(entries[2].Bytes, FBytes["M_VU.DDD"]);
    EXPECT_TRUE(FMFiles[0].Info->SignatureOk);
    // The info listed 1 to 3 March before; the export narrowed it to the days that were kept.
    EXPECT_EQ(FMFiles[0].Info->FirstDay, Day(2021, 3, 2));
    EXPECT_EQ(FMFiles[0].Info->LastDay, Day(2021, 3, 3));
    EXPECT_EQ(ReadAll(FMFiles[0].Path), FBytes["M_VU.DDD"]) << "the archived file stays";
    EXPECT_EQ(TempZeqFolders(), before);
    unsetenv("TMPDIR");
}

TEST_F(ExportWriter, NoTrimmingWithoutABoxOrWithAReversedPeriod) {
    // The first has a good period but both boxes off, the second both boxes on but a period from 3
    // back to 2 March. Either way the file goes out whole.
    for (TTrimOptions trim : {TTrimOptions{false, false, {Day(2021, 3, 2), Day(2021, 3, 3)}},
                              TTrimOptions{true, true, {Day(2021, 3, 3), Day(2021, 3, 2)}}}) {
        const fs::path zip = FDir / "Export.zip";
        ASSERT_TRUE(FWriter.WriteZip(zip.string(), true, trim));
        EXPECT_EQ(ReadZip(zip)[2].Bytes, FBytes["M_VU.DDD"]);
    }
}

TEST_F(ExportWriter, AnExistingArchiveIsReplaced) {
    const fs::path zip = FDir / "Export.zip";
    int error = 0;
    zip_t* old = zip_open(zip.c_str(), ZIP_CREATE, &error);
    // The length 3 leaves out the closing zero, and the last 0 tells libzip not to free the
    // buffer, which is a literal.
    zip_file_add(old, "OLD.TXT", zip_source_buffer(old, "old", 3, 0), 0);
    zip_close(old);
    ASSERT_TRUE(FWriter.WriteZip(zip.string(), true, {}));
    const auto entries = ReadZip(zip);
    // Three entries and not four: the old content is gone, not added to.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Name, "C_DOE.DDD");
}

TEST_F(ExportWriter, RawZipStoresTheFilesUnchecked) {
    bool called = false;
    // Would return true, so a call would show both in the flag and in SignatureOk.
    FWriter.CheckVuFile = [&](std::span<const std::uint8_t>) { return called = true; };
    FCFiles.clear();
    // With the check off the trim options have no effect either, and the file is stored byte for
    // byte.
    ASSERT_TRUE(FWriter.WriteZip((FDir / "raw.zip").string(), false, TrimMarch2To3()));
    const auto entries = ReadZip(FDir / "raw.zip");
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Bytes, FBytes["M_VU.DDD"]);
    EXPECT_FALSE(called);
    EXPECT_FALSE(FMFiles[0].Info->SignatureOk);
}

TEST_F(ExportWriter, FailedZipLeavesNothingUnderTheName) {
    fs::create_directory(FDir / "taken");
    std::ofstream(FDir / "plain") << "x";
    // One target is an existing folder, the other lies below a plain file, so neither can be
    // written as an archive.
    for (const fs::path& target : {FDir / "taken", FDir / "plain" / "Export.zip"}) {
        EXPECT_FALSE(FWriter.WriteZip(target.string(), true, TrimMarch2To3())) << target;
        EXPECT_FALSE(fs::is_regular_file(target)) << target;
    }
    EXPECT_TRUE(fs::is_directory(FDir / "taken"));
    EXPECT_TRUE(fs::is_empty(FDir / "taken"));
    // Searches for ".zip" anywhere in the name, so a half-written archive with something added to
    // its name is found too.
    for (const auto& entry : fs::directory_iterator(FDir.Path()))
        EXPECT_FALSE(entry.path().filename().string().find(".zip") != std::string::npos) << entry.path();
    EXPECT_TRUE(FWriter.CopyFiles((FDir / "out").string() + "/", true, {}) == false) << "no such folder";
}

TEST_F(ExportWriter, FileDeletedBeforeWritingIsSkipped) {
    // The path stays in the list; the export leaves this file out and still reports success.
    fs::remove(FCFiles[1].Path);
    ASSERT_TRUE(FWriter.WriteZip((FDir / "Export.zip").string(), true, {}));
    EXPECT_EQ(ReadZip(FDir / "Export.zip").size(), 2u);
}

TEST_F(ExportWriter, FolderGetsTheSameNamesAndBytesReplacingAFile) {
    const fs::path out = FDir / "out";
    fs::create_directory(out);
    WriteAll(out / "C_DOE.DDD", {1, 2, 3});
    ASSERT_TRUE(FWriter.CopyFiles(out.string(), true, TrimMarch2To3()));
    EXPECT_EQ(ReadAll(out / "C_DOE.DDD"), FBytes["C_DOE.DDD"]);
    EXPECT_EQ(ReadAll(out / "C_ROE.DDD"), FBytes["C_ROE.DDD"]);
    EXPECT_TRUE(fs::is_regular_file(out / "M_VU.DDD"));
    EXPECT_NE(ReadAll(out / "M_VU.DDD"), FBytes["M_VU.DDD"]) << "trimmed";
    // Exactly the three exported files, so no working file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 3);
    EXPECT_TRUE(FCFiles[0].Info->SignatureOk);
    EXPECT_FALSE(FCFiles[1].Info->SignatureOk);
    EXPECT_TRUE(FMFiles[0].Info->SignatureOk);
}

TEST_F(ExportWriter, CancelAfterTheFirstFileKeepsIt) {
    const fs::path out = FDir / "out";
    fs::create_directory(out);
    int copied = 0;
    // Adds one for each position below 100, so the first such report makes CancelRequested answer
    // yes.
    FWriter.OnProgress = [&](int position) { copied += position < 100; };
    FWriter.CancelRequested = [&] { return copied >= 1; };
    // A cancelled copy still returns true, and the file already copied stays in the folder.
    ASSERT_TRUE(FWriter.CopyFiles(out.string(), false, {}));
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 1);
}

} // namespace
} // namespace qelm
