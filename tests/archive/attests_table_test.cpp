/*
 * Tests how driver attestations are stored as tagged text lines, searched and deleted, and how
 * their kinds and periods are put into words. The fixture adds an attestation table to the archive
 * folder's sandbox, and the tests feed it either lines directly or files under Data/att. A header
 * line names the driver to whom the following lines belong, and each fid line there starts the
 * data of an attestation. Where saving is tested, the table is reloaded or the file examined, so
 * that the result comes from disk.
 */
#include "archive/attest_kinds.h"
#include "archive/attests_table.h"
#include "platform/rtl/date_time.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

const std::string Key = "013_DF000001234560";

class Attestations : public test::TArchiveFolder {
protected:
    void SetUp() override {
        TArchiveFolder::SetUp();
        // Created after the base SetUp, which makes the settings with the data folders, and freed
        // before them in TearDown.
        AttestsTable = std::make_unique<TAttestsTable>();
    }
    void TearDown() override {
        AttestsTable.reset();
        TArchiveFolder::TearDown();
    }
    std::filesystem::path FileOf(const std::string& key, const std::filesystem::path& root) const {
        return root / "Data/att" / (key + ".zqatt");
    }
    // Loads the lines as the single attestation of Key. The result points into the table, and the
    // next call clears that table, so an earlier result must not be read after it.
    const TAttestData& LoadOne(const std::vector<std::string>& lines) {
        AttestsTable->Clear();
        std::vector<std::string> all{"<ZEQATT_" + Key + ">"};
        all.insert(all.end(), lines.begin(), lines.end());
        AttestsTable->LoadFromLines(all);
        // EXPECT rather than ASSERT, because googletest's fatal checks need a function returning
        // void.
        EXPECT_EQ(AttestsTable->CountFor(Key), 1);
        return *AttestsTable->FindList(Key)->Attestations().front();
    }
};

TEST_F(Attestations, LinesReadDatesFromDaysAndSecondsInAnyOrder) {
    const TAttestData& a =
        LoadOne({"fid:X", "pd1:38353", "pd2:43200", "aft:43200", "afd:38353", "atd:38354"});
    EXPECT_EQ(a.Id, "X");
    EXPECT_EQ(a.DriverKey, Key);
    // Day and seconds are added up: 38353 is 2005-01-01, and 43200 of the day's 86400 seconds make
    // 0.5. The start of the period gives the same sum although its seconds line comes before its
    // day line.
    EXPECT_DOUBLE_EQ(a.CreatedOn, EncodeDate(2005, 1, 1) + 0.5);
    EXPECT_DOUBLE_EQ(a.PeriodFrom, EncodeDate(2005, 1, 1) + 0.5);
    // No seconds line was given for the end, so it falls on midnight.
    EXPECT_DOUBLE_EQ(a.PeriodTo, EncodeDate(2005, 1, 2));
    EXPECT_EQ(a.FlagR, 1) << "no gnr line";

    const TAttestData& flags =
        LoadOne({"geu:1", "gnf:0", "GUT:7", "act:x", "dbd:25000", "glg:5", "xyz:1", "cnm:"});
    EXPECT_EQ(flags.EuForm, 0);
    EXPECT_EQ(flags.CurrentLayout, 1);
    EXPECT_EQ(flags.FlagU, 1);
    // The bad number costs its own line alone: the dbd and glg lines that follow it are still
    // read.
    EXPECT_EQ(flags.ActivityKind, 0) << "malformed number ignored";
    EXPECT_EQ(flags.DriverBirthDate, 25000);
    EXPECT_EQ(flags.Languages, 5u);
}

TEST_F(Attestations, AddedAttestationIsWrittenAndReadBackWhole) {
    auto a = std::make_unique<TAttestData>(Key);
    EXPECT_TRUE(a->Id.starts_with(Key));
    EXPECT_EQ(a->Id.size(), Key.size() + 15);
    a->CreatedOn = EncodeDate(2021, 3, 1) + EncodeTime(9, 30, 15, 0);
    a->FlagR = 0;
    a->CurrentLayout = 1;
    a->Languages = 3;
    a->CompanyName = "Test Transport GmbH";
    a->SignerName = "M\xC3\xBCller";
    a->DriverSurname = "Mustermann";
    a->DriverBirthDate = EncodeDate(1970, 3, 15);
    a->ActivityKind = 1;
    a->PeriodFrom = EncodeDate(2021, 2, 1);
    a->PeriodTo = EncodeDate(2021, 2, 14) + EncodeTime(23, 59, 0, 0);
    // Copied now, because the object belongs to the table after the move.
    const std::string id = a->Id;
    AttestsTable->Add(Key, std::move(a));

    const std::string text = ReadText(FileOf(Key, First()));
    // The whole text is compared, so the order of the lines counts as well. Each time is split
    // into day and seconds: 09:30:15 is 9 * 3600 + 30 * 60 + 15 = 34215, and 23:59 is 86340.
    EXPECT_EQ(text, CrLf({"<ZEQATT_" + Key + ">", "fid:" + id, "pd1:44256", "pd2:34215", "gnr:0", "gnf:1",
                          "glg:3", "cnm:Test Transport GmbH", "cps:M\xC3\xBCller", "dsn:Mustermann",
                          "dbd:25642", "act:1", "afd:44228", "aft:0", "atd:44241", "att:86340"}));
    // Reads the file again, so the attestation found below is the saved one and not the object
    // added above.
    AttestsTable->Reload();
    const TAttestData* back = AttestsTable->Find(Key, id);
    ASSERT_NE(back, nullptr);
    EXPECT_DOUBLE_EQ(back->PeriodTo, EncodeDate(2021, 2, 14) + EncodeTime(23, 59, 0, 0));
    EXPECT_EQ(back->SignerName, "M\xC3\xBCller");
}

TEST_F(Attestations, DeletingTheLastAttestationRemovesTheFileAndItsMirror) {
    // Set before the first Add so that the second folder gets its copy; SetUp makes new settings
    // for each test, so the change does not carry over.
    Settings->DoubleSave = true;
    auto first = std::make_unique<TAttestData>(Key);
    first->Id = "A";
    auto second = std::make_unique<TAttestData>(Key);
    second->Id = "B";
    // Delete finds an attestation by its address, so the addresses are kept before ownership moves
    // to the table.
    TAttestData* a = first.get();
    TAttestData* b = second.get();
    AttestsTable->Add(Key, std::move(first));
    AttestsTable->Add(Key, std::move(second));
    ASSERT_TRUE(std::filesystem::exists(FileOf(Key, Second())));
    EXPECT_NE(AttestsTable->Delete(Key, a), nullptr);
    // B is still in the list, so the file has to stay until it goes too.
    EXPECT_TRUE(std::filesystem::exists(FileOf(Key, First())));
    EXPECT_EQ(AttestsTable->Delete(Key, a), nullptr) << "no longer in the list";
    EXPECT_NE(AttestsTable->Delete(Key, b), nullptr);
    EXPECT_FALSE(std::filesystem::exists(FileOf(Key, First())));
    EXPECT_FALSE(std::filesystem::exists(FileOf(Key, Second())));
    EXPECT_EQ(AttestsTable->Delete("013_NOBODY00000000", b), nullptr);
    EXPECT_EQ(AttestsTable->Find("013_NOBODY00000000", "B"), nullptr);
}

TEST_F(Attestations, OneFileMayHoldSeveralDriversAndTheLoadReportsEachFile) {
    // The file names f0 to f3 match neither key: the headers inside decide the driver. The other
    // driver's id "o" occurs in all four files and still counts four times, so equal ids are not
    // merged.
    const std::string other = "013_DF000009999990";
    for (int i = 0; i < 4; ++i)
        WriteText(
            First() / "Data/att" / ("f" + std::to_string(i) + ".zqatt"),
            CrLf({"<ZEQATT_" + Key + ">", "fid:" + std::to_string(i), "<ZEQATT_" + other + ">", "fid:o"}));
    WriteText(First() / "Data/att/tiny.zqatt", "abc");
    std::vector<int> progress;
    // The callback holds a reference to a local vector, so no load may run once this test has
    // returned.
    AttestsTable->OnLoadProgress = [&](int percent) { progress.push_back(percent); };
    AttestsTable->Reload();
    // The five files give steps of 25 up to 100 and then a second 100; tiny.zqatt is too short for
    // a header and adds no attestation.
    EXPECT_EQ(progress, (std::vector<int>{0, 25, 50, 75, 100, 100}));
    EXPECT_EQ(AttestsTable->CountFor(Key), 4);
    EXPECT_EQ(AttestsTable->CountFor(other), 4);
}

TEST_F(Attestations, PeriodsThatTouchOverlap) {
    auto a = std::make_unique<TAttestData>(Key);
    a->PeriodFrom = EncodeDate(2021, 3, 1) + 0.25;
    a->PeriodTo = EncodeDate(2021, 3, 1) + 0.5;
    AttestsTable->Add(Key, std::move(a));
    const TAttestList* list = AttestsTable->FindList(Key);
    // The stored period runs from 06:00 to 12:00. A search starting at exactly 12:00 still meets
    // it, while one starting at 0.51, about a quarter of an hour later, does not.
    EXPECT_NE(list->FindOverlapping(EncodeDate(2021, 3, 1) + 0.5, EncodeDate(2021, 3, 2)), nullptr);
    EXPECT_EQ(list->FindOverlapping(EncodeDate(2021, 3, 1) + 0.51, EncodeDate(2021, 3, 2)), nullptr);
}

TEST(AttestKinds, NamesColoursAndPeriodTexts) {
    EXPECT_EQ(AttestKindName(0), "Sick leave");
    EXPECT_EQ(AttestKindCaption(1), "Vacation (Attestation of activities)");
    EXPECT_EQ(AttestKindCaption(2), AttestKindName(2));
    // Numbers outside the known kinds give fallbacks instead of failing: empty texts, white as the
    // colour and 0xFFFFFF as the image index. 5 still has an image of its own, 6 does not.
    EXPECT_EQ(AttestKindName(6), "");
    EXPECT_EQ(AttestKindCaption(-1), "");
    EXPECT_EQ(AttestKindColor(4), BreakColor);
    EXPECT_EQ(AttestKindColor(9), 0xFFFFFFu);
    EXPECT_EQ(AttestKindImageIndex(5), 5);
    EXPECT_EQ(AttestKindImageIndex(6), 0xFFFFFF);

    const double day = EncodeDate(2010, 3, 1);
    // Midnight to 23:59 counts as a whole day, which needs no text; other times within one day
    // give the times without the date.
    EXPECT_EQ(AttestPeriodText(day, day + EncodeTime(23, 59, 0, 0)), "");
    EXPECT_EQ(AttestPeriodText(day + EncodeTime(8, 0, 0, 0), day + EncodeTime(12, 0, 0, 0)),
              "08:00 to 12:00");
    const std::string across = AttestPeriodText(day, day + 2 + EncodeTime(12, 0, 0, 0));
    // Over several days each end is written separately: the start at midnight shows its date
    // alone, the end at 12:00 shows date and time. The expected text uses the program's own format
    // settings, so it holds whatever they are.
    EXPECT_EQ(across, FormatDateTime(DateFormatText, day) + " to " +
                          FormatDateTime(DateTimeFormatText, day + 2 + EncodeTime(12, 0, 0, 0)));
}

} // namespace
} // namespace qelm
