/*
 * Checks the stored form of one owner's comments by loading a TCommentList from a text file,
 * changing it and reading the file text back. Add, Change and Delete write the file themselves, so
 * the tests never call a save. One path helper serves the first data folder, the second one that
 * is also written when DoubleSave is on, and the .damaged copy kept of a file that could not be
 * read in full.
 */
#include "archive/comments.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"
#include "tests/support/damage_reports.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

const std::string Owner = "013_B-XY123";

using test::TDamageReports;

class Comments : public test::TArchiveFolder {
protected:
    // Takes the owner as it appears in the file name. A key with characters such as / must be
    // passed in its replaced form, while TCommentList takes the raw key.
    std::filesystem::path FileOf(const std::string& owner, const std::filesystem::path& root) const {
        return root / "Data/com" / (owner + ".zqcom");
    }
    void WriteComments(const std::vector<std::string>& lines) {
        WriteText(FileOf(Owner, First()), CrLf(lines));
    }
};

// Records keep the order of the file: the one with id 3 stays second although its day is earlier.
TEST_F(Comments, NextIdFollowsTheHighestIdOfTheFile) {
    WriteComments({"<ZEQCOM>", "cid:7", "com:late", "adt:40000", "<ZEQCOM>", "cid:3", "com:early",
                   "adt:39999", "amn:600", "eid:K1"});
    TCommentList list(Owner);
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.Comments().size(), 2u);
    EXPECT_EQ(list.Comments()[1]->Minute, 600);
    EXPECT_EQ(list.Comments()[1]->EntryId, "K1");
    // The last record has id 3 but the highest is 7, so the new id is 7 + 1 = 8, not 4, which a
    // later file could already hold.
    EXPECT_EQ(list.Add("K2", 40001, 5, "new")->Id, 8);
    EXPECT_EQ(
        ReadText(FileOf(Owner, First())),
        CrLf({"<ZEQCOM>", "cid:7", "com:late", "adt:40000", "<ZEQCOM>", "cid:3", "com:early", "adt:39999",
              "amn:600", "eid:K1", "<ZEQCOM>", "cid:8", "com:new", "adt:40001", "amn:5", "eid:K2"}));
}

// A line before the first marker, a record without a day and one with an empty text are dropped,
// and a missing id is filled in. These count as repairs, not damage: Load returns true and
// rewrites the file at once.
TEST_F(Comments, LoadingRepairsTheFile) {
    WriteComments({"cid:99", "<ZEQCOM>", "com:no id", "adt:40000", "<ZEQCOM>", "cid:2", "com:no day",
                   "<ZEQCOM>", "cid:4", "com:", "adt:40000", "<ZEQCOM>", "cid:5", "com:kept", "adt:40002"});
    TCommentList list(Owner);
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.Comments().size(), 2u);
    EXPECT_EQ(list.Comments()[0]->Id, 1) << "given before the highest id is known";
    EXPECT_EQ(list.LastId, 5);
    EXPECT_EQ(ReadText(FileOf(Owner, First())), CrLf({"<ZEQCOM>", "cid:1", "com:no id", "adt:40000",
                                                      "<ZEQCOM>", "cid:5", "com:kept", "adt:40002"}));
}

// Only the record with the unreadable id is lost; its neighbours are kept.
TEST_F(Comments, AFileWithABadNumberIsReadAroundItReportedAndKeptBeforeItIsWrittenAgain) {
    const std::vector<std::string> lines{"<ZEQCOM>", "com:first",  "adt:40000", "<ZEQCOM>",
                                         "cid:x2",   "com:second", "adt:40001", "<ZEQCOM>",
                                         "cid:3",    "com:third",  "adt:40002"};
    WriteComments(lines);
    Settings->DoubleSave = true;
    WriteText(FileOf(Owner, Second()), CrLf(lines));
    TDamageReports damaged;
    TCommentList list(Owner);
    EXPECT_FALSE(list.Load());
    ASSERT_EQ(list.Comments().size(), 2u);
    EXPECT_EQ(list.Comments()[0]->Text, "first");
    EXPECT_EQ(list.Comments()[1]->Text, "third");
    EXPECT_EQ(ReadText(FileOf(Owner, First())), CrLf(lines)) << "loading writes nothing";
    EXPECT_EQ(damaged.Of(FileOf(Owner, First()).string()), 1);

    // The first change after a damaged load copies the old text in both folders, then rewrites.
    // The new id is 3 + 1 = 4, and minute 0 gets no amn line.
    list.Add("K", 40003, 0, "new");
    for (const auto& root : {First(), Second()}) {
        EXPECT_EQ(ReadText(FileOf(Owner, root).string() + ".damaged"), CrLf(lines)) << root;
        EXPECT_EQ(ReadText(FileOf(Owner, root)),
                  CrLf({"<ZEQCOM>", "cid:1", "com:first", "adt:40000", "<ZEQCOM>", "cid:3", "com:third",
                        "adt:40002", "<ZEQCOM>", "cid:4", "com:new", "adt:40003", "eid:K"}));
    }
    // The copy is kept once: a later change does not replace it by the repaired file.
    list.Add("K", 40004, 0, "later");
    EXPECT_EQ(ReadText(FileOf(Owner, First()).string() + ".damaged"), CrLf(lines));
}

TEST_F(Comments, ADamagedFileWhoseCopyCannotBeKeptIsNotWrittenOver) {
    const std::vector<std::string> lines{"<ZEQCOM>", "cid:1", "com:first", "adt:x"};
    WriteComments(lines);
    // A directory that is not empty takes the name of the copy, so no file can be put there.
    std::filesystem::create_directories(FileOf(Owner, First()).string() + ".damaged/in-the-way");
    TCommentList list(Owner);
    EXPECT_FALSE(list.Load());
    list.Add("K", 40003, 0, "new");
    EXPECT_EQ(ReadText(FileOf(Owner, First())), CrLf(lines));
    EXPECT_TRUE(list.Modified) << "kept for the next try";
}

TEST_F(Comments, ChangeAndDeleteFindTheCommentByDayMinuteAndId) {
    Settings->DoubleSave = true;
    TCommentList list(Owner);
    list.Load();
    const TCommentData* added = list.Add("K", 40000, 60, "text");
    // Day and id match but the minute is 61 instead of 60, so nothing is changed. All three must
    // fit.
    EXPECT_FALSE(list.Change(40000, 61, added->Id, "other"));
    EXPECT_TRUE(list.Change(40000, 60, added->Id, "other"));
    TCommentList again(Owner);
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Comments()[0]->Text, "other");
    EXPECT_TRUE(std::filesystem::exists(FileOf(Owner, Second())));
    EXPECT_FALSE(list.Delete(40001, 60, 1));
    // The first comment of an empty list has id 1. Deleting the last comment removes the file in
    // both folders instead of leaving an empty one.
    EXPECT_TRUE(list.Delete(40000, 60, 1));
    EXPECT_FALSE(std::filesystem::exists(FileOf(Owner, First())));
    EXPECT_FALSE(std::filesystem::exists(FileOf(Owner, Second())));
}

// In the file name / becomes % and * becomes _. The second list gets the raw key again and must
// arrive at the same file.
TEST_F(Comments, OwnerKeyIsStoredUnderItsSafeName) {
    TCommentList list("013_AB/CD*1");
    list.Add("", 40000, 0, "x");
    EXPECT_TRUE(std::filesystem::exists(FileOf("013_AB%CD_1", First())));
    TCommentList again("013_AB/CD*1");
    ASSERT_TRUE(again.Load());
    EXPECT_EQ(again.Comments().size(), 1u);
}

} // namespace
} // namespace qelm
