/*
 * Damages archive files as an interrupted write would and checks what the next load and the next
 * save make of them. Driver and vehicle files end with a save stamp; without it the file is
 * skipped as a whole and left untouched by later saves. Branch and profile files are read as far
 * as they can be, and their old text goes into a .damaged copy when the file is rewritten. The
 * tests compare file contents byte for byte, because a table that looks right in memory does not
 * show what was lost on disk.
 */
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/record_file.h"
#include "archive/vehicles_table.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"
#include "tests/support/damage_reports.h"

#include <gtest/gtest.h>

#include <functional>

namespace qelm {
namespace {

// The keys fit the records saved below: nation 13 in three digits, then the first 14 characters of
// the card number, or the registration without its blanks. The file names are built from them.
const std::string DriverKey = "013_DF000001234560";
const std::string VehicleKey = "013_BXY123";

class DamagedRecordFiles : public test::TArchiveFolder {
protected:
    // Lets one test run over both tables. Folder is the path of the record's file itself, not of
    // its directory, and Mirror is the path of its copy in the second folder.
    struct TKind {
        const char* Name;
        std::filesystem::path Folder, Mirror;
        std::function<void()> SaveRecord;
        std::function<void()> Load;
        std::function<bool()> Loaded;
        // The lambdas stored here spell out their reference return type. With a deduced type they
        // would return a copy, and the reference handed on would point to a vector already
        // destroyed.
        std::function<const std::vector<std::string>&()> Skipped;
    };

    void SaveDriver() {
        auto record = std::make_unique<TDriverData>(DriverKey);
        record->CardNation = 13;
        record->CardNumber = "DF00000123456001";
        record->Surname = "Muster";
        record->Street = "Lange Strasse 100";
        // The long remark makes sure that a cut at two fifths of the file falls well before the
        // save stamp.
        record->Remark = std::string(300, 'r');
        DriversTable->Add(std::move(record))->Save();
    }
    void SaveVehicle() {
        auto record = std::make_unique<TVehicleData>(VehicleKey);
        record->Nation = 13;
        record->Registration = "B XY 123";
        record->Remark = std::string(300, 'r');
        VehiclesTable->Add(std::move(record))->Save();
    }

    // The lambdas look up the global tables when they are called, so they remain usable after a
    // Restart between saving and loading.
    std::vector<TKind> Kinds() {
        const std::string driverFile = DriverKey + ".zqdrv", vehicleFile = VehicleKey + ".zqveh";
        return {
            {"driver", DriversFolder() / driverFile, Second() / "Data/drv" / driverFile,
             [this] { SaveDriver(); }, [] { DriversTable->LoadAll(); },
             [] { return DriversTable->Find(DriverKey) != nullptr; },
             []() -> const std::vector<std::string>& { return DriversTable->SkippedFiles(); }},
            {"vehicle", VehiclesFolder() / vehicleFile, Second() / "Data/veh" / vehicleFile,
             [this] { SaveVehicle(); }, [] { VehiclesTable->LoadAll(); },
             [] { return VehiclesTable->Find(VehicleKey) != nullptr; },
             []() -> const std::vector<std::string>& { return VehiclesTable->SkippedFiles(); }},
        };
    }
};

TEST_F(DamagedRecordFiles, AFileCutShortIsSkippedAndNeitherItNorItsMirrorIsWrittenOver) {
    Settings->DoubleSave = true;
    for (const TKind& kind : Kinds()) {
        kind.SaveRecord();
        const std::string whole = ReadText(kind.Folder);
        // The line break is part of the search, so that svd: inside a value is not taken for the
        // stamp. The position found is the end of the last content line.
        const std::size_t stamp = whole.find("\r\nsvd:");
        ASSERT_NE(stamp, std::string::npos) << kind.Name;
        // Cut anywhere before the save stamp, as a kill or a full disk leaves it, and followed by
        // what the disk held there before.
        for (const std::size_t length : {whole.size() * 2 / 5, stamp, stamp + 3}) {
            SCOPED_TRACE(std::string(kind.Name) + " cut to " + std::to_string(length));
            const std::string damaged = whole.substr(0, length) + "\x01\xfe garbage \x7f";
            WriteText(kind.Folder, damaged);
            const std::string mirror = ReadText(kind.Mirror);
            Restart();
            kind.Load();
            EXPECT_FALSE(kind.Loaded());
            ASSERT_EQ(kind.Skipped().size(), 1u);
            EXPECT_EQ(kind.Skipped()[0], kind.Folder.string());

            // Saves a complete new record under the same key. The skipped file must win, since its
            // remains may be all that is left of the old record, and the mirror must not change
            // either.
            kind.SaveRecord();
            EXPECT_EQ(ReadText(kind.Folder), damaged);
            EXPECT_EQ(ReadText(kind.Mirror), mirror);
        }
        // The whole file loads again.
        WriteText(kind.Folder, whole);
        // Being skipped is not remembered beyond a load: once the file is whole again, the record
        // is back and the list of skipped files is empty.
        Restart();
        kind.Load();
        EXPECT_TRUE(kind.Loaded()) << kind.Name;
        EXPECT_TRUE(kind.Skipped().empty()) << kind.Name;
    }
}

TEST_F(DamagedRecordFiles, ABranchFileReadInPartIsKeptBesideTheFirstSave) {
    Settings->DoubleSave = true;
    const auto file = First() / "Data/Cmp.zqdb", mirror = Second() / "Data/Cmp.zqdb";
    const std::string declaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n";
    const std::string whole = declaration + "<Company><Company id=\"FM000001\" cn=\"One\"/>"
                                            "<Company id=\"FM000002\" cn=\"Two\"/></Company>";
    // The cut of 30 characters takes the closing tag and the last 20 of the second branch, leaving
    // it at <Company id=" with no value. The case with the bad id is correct XML, but counts as
    // damaged because its six-character id makes the branch drop out.
    struct TCase {
        const char* Name;
        std::string Content;
        bool Damaged;
    } cases[] = {
        {"whole", whole, false},
        {"cut", whole.substr(0, whole.size() - 30), true},
        {"bad id", declaration + "<Company><Company id=\"FM0001\" cn=\"Short\"/></Company>", true},
        {"garbage", "\xFF\xFE garbage", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A copy left by the previous case would make the check for its existence meaningless.
        std::filesystem::remove(First() / "Data/Cmp.zqdb.damaged");
        std::filesystem::remove(Second() / "Data/Cmp.zqdb.damaged");
        WriteText(file, c.Content);
        WriteText(mirror, whole);
        CompanyTable->Reload();
        // The added branch serves as a mark: if it is found in the file, the save really rewrote
        // it.
        CompanyTable->Add(std::make_unique<TCompanyData>("FM000009"));
        ASSERT_TRUE(CompanyTable->Save());
        EXPECT_NE(ReadText(file).find("FM000009"), std::string::npos);
        EXPECT_EQ(std::filesystem::exists(First() / "Data/Cmp.zqdb.damaged"), c.Damaged);
        if (!c.Damaged)
            continue;
        EXPECT_EQ(ReadText(First() / "Data/Cmp.zqdb.damaged"), c.Content);
        // Each folder keeps its own old file: the copy in the second one holds the whole text that
        // stood there, not the damaged text of the first.
        EXPECT_EQ(ReadText(Second() / "Data/Cmp.zqdb.damaged"), whole);
        // Only the first save after the load keeps the old file.
        ASSERT_TRUE(CompanyTable->Save());
        EXPECT_EQ(ReadText(First() / "Data/Cmp.zqdb.damaged"), c.Content);
    }
}

TEST_F(DamagedRecordFiles, AProfileFileWithDroppedProfilesIsKeptBeforeItIsRewritten) {
    const auto file = First() / "Data/prf.zqdb";
    // Night is dropped for its awt value of 99; the 20 used in the next test is accepted. The load
    // then rewrites the file without Night at once, so the copy has to be made during Reload.
    const std::string dropped = CrLf({"<PROFILE>", "prf:[DEFAULT]", "pid:1", "<PROFILE>", "prf:Night",
                                      "pid:2", "awt:99", "<PROFILE>", "prf:Day", "pid:3"});
    WriteText(file, dropped);
    ProfilesList->Reload();
    EXPECT_EQ(ReadText(First() / "Data/prf.zqdb.damaged"), dropped);
    EXPECT_EQ(ReadText(file).find("Night"), std::string::npos);
    EXPECT_NE(ReadText(file).find("prf:Day"), std::string::npos);

    // A file read whole is saved without a copy.
    std::filesystem::remove(First() / "Data/prf.zqdb.damaged");
    ProfilesList->Reload();
    ProfilesList->AddProfile("Evening");
    ProfilesList->Save();
    EXPECT_FALSE(std::filesystem::exists(First() / "Data/prf.zqdb.damaged"));
}

TEST_F(DamagedRecordFiles, AProfileFileReadInPartKeepsItsProfilesAndIsKeptAtTheNextSave) {
    const auto file = First() / "Data/prf.zqdb";
    const std::vector<std::string> own = {"<PROFILE>", "prf:[DEFAULT]", "pid:1", "<PROFILE>",
                                          "prf:Night", "pid:2",         "awt:20"};
    // Read on without care, the lines after the damage would turn Night into Lost with id 7 and 26
    // weeks. Values after an unreadable line must therefore not reach the profile before it, nor
    // make a new one.
    struct TCase {
        const char* Name;
        std::vector<std::string> Tail;
    } cases[] = {
        {"cut marker", {"<PROF", "prf:Lost", "pid:7", "awt:26"}},
        {"garbled marker", {"<PRXFILE>", "prf:Lost", "pid:7", "awt:26"}},
        {"garbled value line", {"awt26", "prf:Lost", "pid:7", "awt:26"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> lines = own;
        lines.insert(lines.end(), c.Tail.begin(), c.Tail.end());
        const std::string damaged = CrLf(lines);
        WriteText(file, damaged);
        std::filesystem::remove(First() / "Data/prf.zqdb.damaged");
        ProfilesList->Reload();
        const TProfilesData* night = ProfilesList->FindById(2);
        ASSERT_NE(night, nullptr);
        EXPECT_EQ(night->Name, "Night");
        EXPECT_EQ(night->AverageWeeks, 20);
        EXPECT_EQ(ProfilesList->FindById(7), nullptr);
        EXPECT_EQ(ReadText(file), damaged) << "nothing dropped: the file waits for the next save";

        ProfilesList->AddProfile("Evening");
        ProfilesList->Save();
        EXPECT_EQ(ReadText(First() / "Data/prf.zqdb.damaged"), damaged);
        EXPECT_NE(ReadText(file).find("prf:Night"), std::string::npos);
    }
}

// A profile file cut at any line end, also between two profiles, is read in part: reported once
// and kept at the next save. A whole file, of this writer or without the count line of older
// ones, is read whole.
TEST_F(DamagedRecordFiles, AProfileFileCutAtALineEndIsReadInPart) {
    const auto file = First() / "Data/prf.zqdb";
    ProfilesList->Reload();
    ProfilesList->AddProfile("Night");
    ProfilesList->AddProfile("Day");
    ProfilesList->Modified = true;
    ProfilesList->Save();
    const std::string whole = ReadText(file);
    std::vector<std::string> lines = SplitFileLines(whole);
    // Empty pieces after the last line break are removed, so that every shorter list of lines
    // below is a real cut.
    while (!lines.empty() && lines.back().empty())
        lines.pop_back();
    std::vector<std::string> older = lines;
    // Without its cnt line the text has the older form, which is also accepted as whole. Both
    // forms give three profiles, the default one and the two added.
    std::erase_if(older, [](const std::string& line) { return line.starts_with("cnt:"); });
    EXPECT_EQ(older.size() + 1, lines.size()) << "one line counts the profiles";
    for (const std::string& content : {whole, CrLf(older)}) {
        WriteText(file, content);
        test::TDamageReports reports;
        ProfilesList->Reload();
        EXPECT_EQ(reports.Of(file.string()), 0);
        EXPECT_EQ(ProfilesList->Profiles.size(), 3u);
    }
    // Leaves out at least one line each time. The count line must not be the last one: the longest
    // cut would then equal the older form and pass as whole.
    for (std::size_t kept = 1; kept < lines.size(); ++kept) {
        SCOPED_TRACE(kept);
        const std::string cut = CrLf(std::vector<std::string>(lines.begin(), lines.begin() + kept));
        WriteText(file, cut);
        std::filesystem::remove(First() / "Data/prf.zqdb.damaged");
        // Made anew in each pass, so that only the reports of this load are counted.
        test::TDamageReports reports;
        ProfilesList->Reload();
        EXPECT_EQ(reports.Of(file.string()), 1);
        ProfilesList->AddProfile("Evening");
        ProfilesList->Save();
        EXPECT_EQ(ReadText(First() / "Data/prf.zqdb.damaged"), cut);
    }
}

// The prf line has no marker before it and so belongs to no profile. With nothing read, the
// default profile is written during Reload already, after the old text was copied.
TEST_F(DamagedRecordFiles, AProfileFileWithoutAnyProfileIsKeptBeforeTheDefaultReplacesIt) {
    const auto file = First() / "Data/prf.zqdb";
    const std::string garbage = "\x01\x02 not a profile file\r\nprf:Night\r\n";
    WriteText(file, garbage);
    ProfilesList->Reload();
    EXPECT_EQ(ReadText(First() / "Data/prf.zqdb.damaged"), garbage);
    EXPECT_NE(ReadText(file).find("prf:[DEFAULT]"), std::string::npos);
}

// The svd line has to begin a line and may be followed only by the other stamp lines or an empty
// one. Content after it, such as csn:Mus, means the file is not whole, and so does a stamp without
// svd. A remark that contains svd: does not count.
TEST(SaveStamp, OnlyTheStampLinesMayFollowTheSvdLine) {
    struct TCase {
        std::vector<std::string> Lines;
        bool Whole;
    } cases[] = {
        {{"cst:13", "svd:45000", "svt:3600", "svu:anna"}, true},
        {{"cst:13", "svd:45000", "svt:36"}, true}, // cut inside the stamp: the content is whole
        {{"cst:13", "svd:45000", "svt:3600", "svu:anna", ""}, true},
        {{"cst:13", "svd:45000", "svt:3600", "svu:anna", "csn:Mus"}, false},
        {{"cst:13", "csn:Muster", "svt:3600", "svu:anna"}, false},
        {{"cst:13", "rem:svd:45000"}, false},
        {{}, false},
    };
    // The message guards against the case without lines, for which back() would be undefined.
    for (const TCase& c : cases)
        EXPECT_EQ(EndsWithSaveStamp(c.Lines), c.Whole) << (c.Lines.empty() ? "" : c.Lines.back());
}

} // namespace
} // namespace qelm
