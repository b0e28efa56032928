/*
 * Runs the file import against fixture folders and checks its rows, counters, archive contents and
 * file modes. A test hands files over one at a time with ImportFile, or collects them with Queue
 * and has them written together by Flush. One import object gathers counters, archived paths and
 * copied sources across its calls, so a test that needs fresh totals makes a new one. The crash
 * test runs the import in a forked child, kills it and then imports the same files again.
 */
#include "acquisition/signature_check.h"
#include "dialogs/file_import.h"
#include "startup/atomic_file.h"
#include "startup/languages.h"
#include "tests/dialogs/import_fixture.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/test_pki.h"
#include "tests/support/samples.h"
#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;
using test::TImportFolders;

TImportTargets Targets(const TImportFolders& f, bool doubleSave) {
    return {f.CFiles(), f.MFiles(), f.CFiles2(), f.MFiles2(), doubleSave};
}

// Accepts what the test PKI signed. Tests that need another root build TFileImport themselves.
TFileImport MakeImport(const TImportFolders& f, bool doubleSave = false) {
    return TFileImport(Targets(f, doubleSave), test::TestPki().RootKey);
}

// Whether the standard rewrite left out EF 0507 and 050E.
bool HoldsFid(const std::vector<std::uint8_t>& image, int wanted) {
    // Walks the records: a two-byte ID, one byte passed over, a two-byte length with the high byte
    // first, then the data. A length of 00 0A moves the offset by 5 + 10 = 15. The lengths must
    // stay inside the image, because the unsigned subtraction would wrap once the offset passed
    // its end. An empty image gives false.
    for (std::size_t offset = 0; image.size() - offset > 5;) {
        if (((image[offset] << 8) | image[offset + 1]) == wanted)
            return true;
        offset += 5 + ((image[offset + 3] << 8) | image[offset + 4]);
    }
    return false;
}

TEST(FileImport, SixFilesGiveTheirRowsListsAndSummary) {
    TImportFolders f;
    TFileImport import = MakeImport(f);
    // Paired by index with SixFiles, so both orders must agree.
    struct TExpected {
        std::string Kind;
        TImportCode Code;
        std::uint32_t Color;
        std::string Status;
    } expected[] = {
        {"Driver card", icImported, 0x008000, "File imported"},
        {"Driver card", icPresent, 0x000000, "File already present"},
        {"Unknown", icIgnored, 0x808080, "File ignored"},
        {"Driver card", icBadSignature, 0x0000FF,
         "Incorrect signature: The signature of the record with the ID 0x0504 is not valid."},
        {"Driver card", icImported, 0x008000, "File imported"},
        {"Vehicle unit", icImported, 0x008000, "File imported"},
    };
    const std::vector<std::string> files = f.SixFiles();
    for (std::size_t i = 0; i < files.size(); ++i) {
        const TImportRow row = import.ImportFile(files[i]);
        EXPECT_EQ(row.FileName, fs::path(files[i]).filename().string());
        EXPECT_EQ(ImportKindText(row.Kind), expected[i].Kind) << files[i];
        EXPECT_EQ(row.Code, expected[i].Code) << files[i];
        EXPECT_EQ(ImportRowColor(row.Code), expected[i].Color) << files[i];
        EXPECT_EQ(ImportStatusText(row), expected[i].Status) << files[i];
    }
    // Just the three imported rows enter the lists; present, ignored and refused files do not.
    ASSERT_EQ(import.ArchivedFiles.size(), 3u);
    // The archived kind is finer than the row's: both cards read "Driver card" there, but the
    // plain one is listed as 1 and the one stored in rewritten form as 3.
    const std::pair<std::string, int> archived[] = {
        {f.CFiles() + "C_new.DDD", 1}, {f.CFiles() + "C_ext.DDD", 3}, {f.MFiles() + "M_vu.DDD", 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(import.ArchivedFiles[i].Path, archived[i].first);
        EXPECT_EQ(import.ArchivedFiles[i].Kind, archived[i].second);
        EXPECT_TRUE(test::IsReadOnly(archived[i].first));
    }
    EXPECT_EQ(import.CopiedSources, (std::vector<std::string>{files[0], files[4], files[5]}));
    // Neither a refused nor an ignored file may leave anything under its name in the archive.
    EXPECT_FALSE(fs::exists(f.CFiles() + "C_bad.DDD"));
    EXPECT_FALSE(fs::exists(f.CFiles() + "x.DDD"));
    // The rewrite drops two records but must keep 0x0520, so an output that is merely empty or cut
    // short would fail here.
    const std::vector<std::uint8_t> ext = test::ReadBytes(f.CFiles() + "C_ext.DDD");
    EXPECT_TRUE(HoldsFid(ext, 0x0520));
    EXPECT_FALSE(HoldsFid(ext, 0x0507));
    EXPECT_FALSE(HoldsFid(ext, 0x050E));
    // A card that needs no rewrite is archived byte for byte.
    EXPECT_EQ(test::ReadBytes(f.CFiles() + "C_new.DDD"), test::ReadBytes(files[0]));

    // Each count that is not zero gives one line, and the six files add up as 2 + 1 + 1 + 1 + 1.
    // No file failed to copy, so that line is missing.
    EXPECT_EQ(ImportSummaryText(import.Counters()),
              "2 driver card archives successfully imported.<br>One tachograph archive successfully "
              "imported.<br>One file was already present.<br>One files with incorrect signature not "
              "imported.<br>One incorrect file ignored.");
    EXPECT_EQ(import.Counters().Cards, 2);
    EXPECT_EQ(import.Counters().VehicleUnits, 1);
}

// The queue runs as the import window runs it, in batches of a few dozen files.
void ImportInBatches(TFileImport& import, const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        import.Queue(file);
        // With 150 files this writes batches of 64 and 64, and the Flush after the loop takes the
        // remaining 22. Without that last call the tail would stay queued.
        if (import.Queued() >= 64)
            import.Flush();
    }
    import.Flush();
}

// The files differ in name only. Since the tests expect all of them archived, equal contents must
// not make a file count as present.
std::vector<std::string> ManyCards(const TImportFolders& f, int count) {
    const std::vector<std::uint8_t> card = test::ValidCard();
    std::vector<std::string> files;
    for (int i = 0; i < count; ++i) {
        files.push_back(f.Source("C_" + std::to_string(i) + ".DDD"));
        test::WriteBytes(files.back(), card);
    }
    return files;
}

// Every file under a final name in the folder is whole; leftovers of the killed run are only
// temporary files.
void ExpectOnlyWholeFiles(const std::string& folder, const std::vector<std::uint8_t>& card, int& whole) {
    // Reset on entry, so after several calls the caller holds the count of the last folder
    // checked, not a sum.
    whole = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        // An interrupted copy may be of any length, so temporary files are neither compared nor
        // counted.
        if (IsAtomicTemporaryName(name))
            continue;
        EXPECT_EQ(test::ReadBytes(entry.path()), card) << name;
        ++whole;
    }
}

// Counts both archive folders, including the known file that lies in the first one before the
// import starts.
std::size_t EntriesIn(const TImportFolders& f) {
    std::size_t count = 0;
    for (const std::string& folder : {f.CFiles(), f.CFiles2()})
        count += std::size_t(std::distance(fs::directory_iterator(folder), {}));
    return count;
}

// The run is killed once the archive folders hold this many entries, temporary files included,
// so that each kill falls at another point of the run whatever the machine's speed.
void KillOnceTheFoldersHold(pid_t child, const TImportFolders& f, std::size_t entries) {
    // Gives up after 100000 pauses of at least 100 microseconds, about ten seconds or more, and
    // kills the child even if the count was not reached.
    for (int i = 0; i < 100000 && EntriesIn(f) < entries; ++i)
        usleep(100);
    kill(child, SIGKILL);
    // Waiting makes sure the child is gone before the folders are inspected, and it reaps the
    // process. Until then its pid stays reserved, so the signal cannot hit a stranger even if the
    // child had already finished.
    waitpid(child, nullptr, 0);
}

TEST(FileImport, AnImportKilledAtAnyPointLeavesOnlyWholeFilesAndResumes) {
    constexpr int Count = 150;
    // A finished run leaves at least 301 entries, 150 names in each folder plus the known file, so
    // even 280 is reached before the end. The smallest limit stops the run near its start.
    for (const std::size_t entries : {2u, 40u, 66u, 180u, 280u}) {
        SCOPED_TRACE(entries);
        TImportFolders f;
        const std::vector<std::string> files = ManyCards(f, Count);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TFileImport import = MakeImport(f, true);
            ImportInBatches(import, files);
            // Ends the child at once, so it neither goes on into the parent's checks nor runs exit
            // handlers or flushes output buffers inherited from the parent.
            _exit(0);
        }
        KillOnceTheFoldersHold(child, f, entries);
        int whole = 0;
        ExpectOnlyWholeFiles(f.CFiles(), test::ValidCard(), whole);
        ExpectOnlyWholeFiles(f.CFiles2(), test::ValidCard(), whole);

        // A new object over the same folders, as after a restart: what it knows of the killed run
        // comes from the files on disk. Leftover temporary files must not make a copy fail.
        TFileImport resumed = MakeImport(f, true);
        ImportInBatches(resumed, files);
        EXPECT_EQ(resumed.Counters().NotCopied, 0);
        ExpectOnlyWholeFiles(f.CFiles2(), test::ValidCard(), whole);
        // Checked last on purpose, because the count below is that of the first archive folder:
        // 150 cards and the known file make 151.
        ExpectOnlyWholeFiles(f.CFiles(), test::ValidCard(), whole);
        EXPECT_EQ(whole, Count + 1); // with the known file of the fixture
    }
}

TEST(FileImport, NamePresentInAnotherCaseIsPresentAndNotCopied) {
    TImportFolders f;
    // Leaves the archive with the name in other letters only, so a lookup by exact spelling would
    // miss it and make a second copy.
    fs::rename(f.CFiles() + "C_known.DDD", f.CFiles() + "c_KNOWN.ddd");
    TFileImport import = MakeImport(f);
    EXPECT_EQ(import.ImportFile(f.Source("C_known.DDD")).Code, icPresent);
    EXPECT_FALSE(fs::exists(f.CFiles() + "C_known.DDD"));
}

// Files queued together are written together: a name taken earlier in the same batch is taken.
TEST(FileImport, ASecondFileOfTheNameInOneBatchIsPresent) {
    TImportFolders f;
    fs::create_directory(f.Root / "other");
    const std::string twin = (f.Root / "other" / "c_NEW.ddd").string();
    fs::copy_file(f.Source("C_new.DDD"), twin);
    TFileImport import = MakeImport(f, true);
    import.Queue(f.Source("C_new.DDD"));
    import.Queue(twin);
    EXPECT_EQ(import.Queued(), 2u);
    // Rows come back in queue order, which lets the first file of a name win and the later one be
    // reported as present.
    const std::vector<TImportRow> rows = import.Flush();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Code, icImported);
    EXPECT_EQ(rows[1].Code, icPresent);
    // The twin's source is not listed, since its own bytes were not archived.
    EXPECT_EQ(import.CopiedSources, std::vector<std::string>{f.Source("C_new.DDD")});
    EXPECT_TRUE(test::IsReadOnly(f.CFiles() + "C_new.DDD"));
    EXPECT_TRUE(test::IsReadOnly(f.CFiles2() + "C_new.DDD"));
    EXPECT_FALSE(fs::exists(f.CFiles() + "c_NEW.ddd"));
    EXPECT_EQ(import.Counters().Present, 1);
    EXPECT_EQ(import.Queued(), 0u);
}

TEST(FileImport, MirrorCopiesAndItsFailures) {
    // Prepare changes the folders before the import object exists, and Check looks at them
    // afterwards. Archived is the expected length of both result lists. A missing second folder
    // still counts as imported, while a folder in the place of the mirror file gives
    // icMirrorFailed with the archive copy kept. The same obstacle in the archive itself gives
    // icCopyFailed and nothing listed.
    struct TCase {
        const char* Name;
        std::function<void(TImportFolders&)> Prepare;
        std::string File;
        TImportCode Code;
        int Archived;
        std::function<void(TImportFolders&)> Check;
    } cases[] = {
        {"mirrored read-only", [](TImportFolders&) {}, "C_new.DDD", icImported, 1,
         [](TImportFolders& f) { EXPECT_TRUE(test::IsReadOnly(f.CFiles2() + "C_new.DDD")); }},
        {"name taken in the mirror is left alone",
         [](TImportFolders& f) {
             // Three bytes of 7 mark the planted file, so any overwrite shows. Its name differs
             // from M_vu.DDD in case only, and that is enough to count as taken.
             test::WriteBytes(f.MFiles2() + "m_VU.ddd", std::vector<std::uint8_t>(3, 7));
         },
         "M_vu.DDD", icImported, 1,
         [](TImportFolders& f) {
             EXPECT_EQ(test::ReadBytes(f.MFiles2() + "m_VU.ddd"), std::vector<std::uint8_t>(3, 7));
             EXPECT_FALSE(fs::exists(f.MFiles2() + "M_vu.DDD"));
         }},
        {"standard-form card: taken name in the mirror leaves no second copy",
         [](TImportFolders& f) {
             test::WriteBytes(f.CFiles2() + "C_ext.DDD", std::vector<std::uint8_t>(3, 7));
         },
         "C_ext.DDD", icImported, 1,
         [](TImportFolders& f) {
             EXPECT_FALSE(fs::exists(f.CFiles2() + "C_ext.DDD (2)"));
             // Archived copies are read-only, so a file that is still writable is the planted one,
             // not a replacement.
             EXPECT_FALSE(test::IsReadOnly(f.CFiles2() + "C_ext.DDD"));
         }},
        {"missing second folder", [](TImportFolders& f) { fs::remove_all(f.Root / "d2"); }, "C_new.DDD",
         icImported, 1, [](TImportFolders&) {}},
        {"folder of the name in the mirror",
         [](TImportFolders& f) { fs::create_directory(f.CFiles2() + "C_new.DDD"); }, "C_new.DDD",
         icMirrorFailed, 1,
         [](TImportFolders& f) { EXPECT_TRUE(test::IsReadOnly(f.CFiles() + "C_new.DDD")); }},
        {"folder of the name in the archive",
         [](TImportFolders& f) { fs::create_directory(f.CFiles() + "C_new.DDD"); }, "C_new.DDD", icCopyFailed,
         0, [](TImportFolders&) {}},
    };
    for (const TCase& c : cases) {
        TImportFolders f;
        c.Prepare(f);
        TFileImport import = MakeImport(f, true);
        const TImportRow row = import.ImportFile(f.Source(c.File));
        EXPECT_EQ(row.Code, c.Code) << c.Name;
        EXPECT_EQ(int(import.ArchivedFiles.size()), c.Archived) << c.Name;
        EXPECT_EQ(int(import.CopiedSources.size()), c.Archived) << c.Name;
        c.Check(f);
        if (c.Code == icMirrorFailed) {
            EXPECT_EQ(ImportStatusText(row), "Error copying to the backup folder");
            // A failed mirror copy is summed up as not copied and not as an imported card,
            // although the file is in the archive and in both lists.
            EXPECT_EQ(ImportSummaryText(import.Counters()), "One file could not be copied.");
        }
        if (c.Code == icCopyFailed) {
            EXPECT_EQ(ImportStatusText(row), "Error copying data!");
        }
    }
}

TEST(FileImport, NameThatIsNoUtf8IsCopiedUnderItsOwnBytes) {
    TImportFolders f;
    // In UTF-8 the byte E9 must be followed by continuation bytes, which neither "t" nor "." is,
    // so the name cannot be decoded. A conversion on the way would change the bytes or fail.
    const std::string name = "C_\xE9t\xE9.DDD";
    fs::copy_file(f.Source("C_new.DDD"), f.Source(name));
    TFileImport import = MakeImport(f);
    const TImportRow row = import.ImportFile(f.Source(name));
    EXPECT_EQ(row.Code, icImported);
    EXPECT_EQ(row.FileName, name);
    EXPECT_TRUE(fs::exists(f.CFiles() + name));
}

// Archived, such a name would reach FTP commands, mails and lists.
TEST(FileImport, ANameWithAControlCharacterIsNotArchivedAndItsFileStays) {
    TImportFolders f;
    for (const std::string name : {"C_k\r\nDELE victim.ddd\r\nx.DDD", "C_tab\there.DDD", "C_esc\x1b.DDD"}) {
        SCOPED_TRACE(testing::PrintToString(name));
        fs::copy_file(f.Source("C_new.DDD"), f.Source(name));
        // Made anew for each name, so the counter is 1 and the lists are empty each time.
        TFileImport import = MakeImport(f);
        const TImportRow row = import.ImportFile(f.Source(name));
        // The row keeps the name exactly as it is, control characters included.
        EXPECT_EQ(row.FileName, name);
        EXPECT_EQ(ImportStatusText(row), "Error copying data!");
        EXPECT_EQ(import.Counters().NotCopied, 1);
        EXPECT_TRUE(import.ArchivedFiles.empty());
        EXPECT_TRUE(import.CopiedSources.empty());
        EXPECT_FALSE(fs::exists(f.CFiles() + name));
        EXPECT_TRUE(fs::exists(f.Source(name)));
    }
}

TEST(FileImport, PathWithoutFolderIsNotReadable) {
    TImportFolders f;
    TFileImport import = MakeImport(f);
    const TImportRow row = import.ImportFile("C_new.DDD");
    EXPECT_EQ(ImportStatusText(row), "File not readable");
    EXPECT_EQ(ImportRowColor(row.Code), 0x0000FFu);
    // A file that cannot be read shares this counter with failed copies.
    EXPECT_EQ(import.Counters().NotCopied, 1);
}

TEST(FileImport, SummaryUsesOneAndSeveralTexts) {
    TImportCounters counters;
    // With all counts at zero the summary is an empty string, not a line saying that nothing
    // happened.
    EXPECT_EQ(ImportSummaryText(counters), "");
    counters.Ignored = 3;
    EXPECT_EQ(ImportSummaryText(counters), "3 incorrect files ignored.");
    // The first value is the card count and the last the ignored count: the text below tells of
    // one card and has no line for ignored files.
    counters = {1, 2, 2, 2, 2, 0};
    EXPECT_EQ(ImportSummaryText(counters),
              "One driver card archive successfully imported.<br>2 tachograph archives successfully "
              "imported.<br>2 files were already present.<br>2 files with incorrect signature not "
              "imported.<br>2 files could not be copied.");
}

// A refused file names the fault of the check that refused it: the forged signature behind EF 050E,
// and for bytes that are no download at all the unknown format.
TEST(FileImport, RefusedFilesNameTheFaultThatRefusedThem) {
    TImportFolders f;
    TFileImport import = MakeImport(f);
    test::TCardImageBuilder builder;
    builder.Contents = test::TCardImageBuilder::TypicalContents();
    builder.Contents.WithCardDownload = true;
    test::TCardImage forged = builder.BuildImage();
    // Flips one bit in the fifth data byte of record 0x0501 after the image was built, so its
    // signature no longer matches. An exclusive-or with a nonzero mask is sure to change the byte.
    forged.Bytes[forged.Record(0x0501).DataOffset() + 4] ^= 0x40;
    test::WriteBytes(f.Root / "src/C_forged.DDD", forged.Bytes);
    // Filled by a fixed formula, so each run sees the same bytes; index 2, for example, gives 119.
    // The first two bytes are then set by hand.
    std::vector<std::uint8_t> noise(4000);
    for (std::size_t i = 0; i < noise.size(); ++i)
        noise[i] = std::uint8_t((i * 2654435761u) >> 13);
    noise[0] = 0x53;
    noise[1] = 0x5D;
    test::WriteBytes(f.Root / "src/noise.DDD", noise);
    // An unknown kind can also end as icBadSignature with a reason, unlike the unknown file among
    // the six, which is ignored.
    const struct {
        const char* File;
        const char* Kind;
        const char* Status;
    } cases[] = {
        {"C_forged.DDD", "Driver card",
         "Incorrect signature: The signature of the record with the ID 0x0501 is not valid."},
        {"noise.DDD", "Unknown", "Incorrect signature: The file format is unknown (0x0000)."},
    };
    for (const auto& c : cases) {
        const TImportRow row = import.ImportFile(f.Source(c.File));
        EXPECT_EQ(row.Code, icBadSignature) << c.File;
        EXPECT_EQ(ImportKindText(row.Kind), c.Kind) << c.File;
        EXPECT_EQ(ImportStatusText(row), c.Status) << c.File;
    }
}

TEST(FileImport, TheEuropeanRootRefusesTestData) {
    TImportFolders f;
    // The same file is imported under the test root in the tests above, so the root key alone
    // causes the refusal.
    TFileImport import(Targets(f, false), EuropeanRootKey());
    const TImportRow row = import.ImportFile(f.Source("C_new.DDD"));
    EXPECT_EQ(row.Code, icBadSignature);
    EXPECT_EQ(ImportStatusText(row),
              "Incorrect signature: The authority certificate is not valid (it may be test data).");
}

} // namespace
} // namespace qelm

namespace qelm {
namespace {

TEST(FileImport, RealDownloadsLandReadOnlyInTheArchive) {
    QELM_REQUIRE_SAMPLE(card, "g1_card_ES.tgd");
    QELM_REQUIRE_SAMPLE(vu, "g1_vu_DE-msca_A.ddd");
    TImportFolders f;
    test::WriteBytes(f.Source("card.tgd"), card);
    test::WriteBytes(f.Source("unit.ddd"), vu);
    // Real downloads are checked against the European root, so MakeImport with its test key cannot
    // be used.
    TFileImport import(Targets(f, false), EuropeanRootKey());
    EXPECT_EQ(import.ImportFile(f.Source("card.tgd")).Code, icImported);
    EXPECT_EQ(import.ImportFile(f.Source("unit.ddd")).Code, icImported);
    // The names carry no C_ or M_ prefix, so the folder follows from the contents.
    EXPECT_TRUE(test::IsReadOnly(f.CFiles() + "card.tgd"));
    EXPECT_TRUE(test::IsReadOnly(f.MFiles() + "unit.ddd"));
    EXPECT_EQ(import.Counters().Cards, 1);
    EXPECT_EQ(import.Counters().VehicleUnits, 1);
}

} // namespace
} // namespace qelm
