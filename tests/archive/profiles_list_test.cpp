/*
 * Writes profile files by hand or through the list, reloads them, and checks both the profiles in
 * memory and the text on disk. Reload repairs as it reads: it creates a missing default profile,
 * drops profiles with values out of range and rewrites the file. The rest covers line parsing,
 * ids, unique names and the second copy written when double saving is on.
 */
#include "archive/profiles_list.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::TArchiveFolder;

class ProfilesList_ : public TArchiveFolder {
protected:
    std::filesystem::path File() const { return First() / "Data/prf.zqdb"; }
    std::filesystem::path File2() const { return Second() / "Data/prf.zqdb"; }

    // The smallest valid profile. Values it leaves out keep their defaults, so one extra line is
    // the sole thing under test.
    static std::vector<std::string> Profile(int id, const std::string& name, const std::string& extra = {}) {
        std::vector<std::string> lines{"<PROFILE>", "prf:" + name, "pid:" + std::to_string(id)};
        if (!extra.empty())
            lines.push_back(extra);
        return lines;
    }
    static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts)
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }
};

// Keeps the list's order, since the default profile has to come first.
std::vector<int> Ids(const TProfilesList& list) {
    std::vector<int> ids;
    for (const auto& p : list.Profiles)
        ids.push_back(p->Id);
    return ids;
}

TEST_F(ProfilesList_, MissingFileWritesTheDefaultProfileInFifteenLines) {
    // No file exists yet, so loading creates the default profile and saves it at once.
    ProfilesList->Reload();
    ASSERT_EQ(Ids(*ProfilesList), std::vector<int>{1});
    EXPECT_EQ(ReadText(File()),
              CrLf({"cnt:1", "<PROFILE>", "prf:[DEFAULT]", "pid:1", "c56:1", "c15:1", "wta:1", "aiw:0",
                    "isb:0", "awt:16", "mwt:600", "wfm:1440", "wto:360", "wti:120", "cwt:1", "igs:0"}));
    EXPECT_FALSE(ProfilesList->Modified);
    // Double saving is not switched on in this test, so the second folder gets nothing.
    EXPECT_FALSE(std::filesystem::exists(File2()));
}

TEST_F(ProfilesList_, EveryValueRoundTripsAndTheMirrorGetsTheSameBytes) {
    Settings->DoubleSave = true;
    ProfilesList->Reload();
    TProfilesData* p = ProfilesList->AddProfile("Night shifts");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Id, 2);
    // Each value differs from its default, so one that was not written or not read would show
    // after the restart.
    p->CheckEc561 = 0;
    p->CheckDirective15 = 0;
    p->CheckNationalWorkingTime = 0;
    p->AvailabilityIsWork = 1;
    p->ShortBreaksOption = 1;
    p->AverageWeeks = 26;
    p->MaxDailyWork = 720;
    p->NightFrom = 1200;
    p->NightTo = 480;
    p->NightMinimum = 1;
    p->CheckNightWork = 0;
    p->IgnoreSuspectWork = 1;
    ProfilesList->Save();
    EXPECT_EQ(ReadText(File()), ReadText(File2()));
    std::vector<std::string> before, after;
    // Taken before the restart, and p is not used afterwards. Comparing the written lines covers
    // every value in one go.
    p->WriteLines(before);

    Restart();
    ProfilesList->Reload();
    const TProfilesData* read = ProfilesList->FindById(2);
    ASSERT_NE(read, nullptr);
    read->WriteLines(after);
    EXPECT_EQ(before, after);
    // A complete, valid file is read without marking the list for another save.
    EXPECT_FALSE(ProfilesList->Modified);
}

TEST_F(ProfilesList_, ProfilesOutOfRangeAreDroppedAndTheFileRewrittenWithoutThem) {
    struct TCase {
        const char* Line;
        bool Kept;
    };
    // For awt, 15 and 27 fall just outside, while 16 and 26 are used elsewhere as good values.
    // Text in place of a number does not cost the profile its place.
    const TCase cases[] = {{"awt:27", false},   {"awt:15", false},  {"mwt:610", false}, {"mwt:750", false},
                           {"wfm:1170", false}, {"wto:510", false}, {"wti:1", true},    {"wti:0", true},
                           {"wti:20", false},   {"wti:240", true},  {"awt:x", true},    {"prf:", false}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        std::vector<std::string> profile = Profile(3, "Tested", c.Line);
        // The last case stands for a profile with no name line at all, so its lines are replaced
        // as a whole.
        if (std::string(c.Line) == "prf:")
            profile = {"<PROFILE>", "pid:3"};
        // A valid default profile goes first, so a rewrite can only come from the profile under
        // test.
        WriteText(File(), CrLf(Join({Profile(1, "[DEFAULT]"), profile})));
        ProfilesList->Reload();
        EXPECT_EQ(ProfilesList->IdExists(3), c.Kept);
        // The text must agree with memory both ways: a dropped profile is gone from the file, and
        // a kept one is still there.
        EXPECT_EQ(ReadText(File()).find("pid:3") != std::string::npos, c.Kept);
    }
}

TEST_F(ProfilesList_, DefaultIsPutFirstAndIdsGoOnAfterTheHighestRead) {
    WriteText(File(), CrLf(Profile(5, "Own")));
    ProfilesList->Reload();
    // The default takes id 1 and the first place, although the file held just profile 5.
    EXPECT_EQ(Ids(*ProfilesList), (std::vector<int>{1, 5}));
    EXPECT_EQ(ProfilesList->Profiles[0]->Name, "[DEFAULT]");
    EXPECT_NE(ReadText(File()).find("pid:1"), std::string::npos);
    // One more than the highest id read, not the lowest free one.
    EXPECT_EQ(ProfilesList->AddProfile("Next")->Id, 6);
}

TEST_F(ProfilesList_, LinesAreReadByTheirRules) {
    // In order: a name before any profile, a key in capitals, a number among blanks, an empty
    // value, an unknown key and a line without its colon. The name and the unknown key have no
    // effect.
    WriteText(File(),
              "prf:Before any profile\r\n" + CrLf(Join({Profile(1, "[DEFAULT]"),
                                                        {"AWT:20", "mwt:  540  ", "wti:", "zzz:1", "c56"},
                                                        {"<profile>", "awt:18"},
                                                        Profile(1, "Twin")})));
    ProfilesList->Reload();
    // The twin with the same id is kept as a second profile, and FindById returns the first.
    ASSERT_EQ(Ids(*ProfilesList), (std::vector<int>{1, 1}));
    const TProfilesData* first = ProfilesList->FindById(1);
    EXPECT_EQ(first->Name, "[DEFAULT]");
    // The short "c56" and the lower-case "<profile>" are damage: the lines after them are lost
    // rather than applied to the profile before.
    EXPECT_EQ(first->AverageWeeks, 20);
    EXPECT_EQ(first->MaxDailyWork, 540);
    // The empty wti line leaves the default of 120.
    EXPECT_EQ(first->NightMinimum, 120);
    EXPECT_EQ(ProfilesList->Profiles[1]->Name, "Twin");
}

TEST_F(ProfilesList_, NamesAreUniqueWithoutRegardToCaseAndTheDefaultStays) {
    ProfilesList->Reload();
    // Refused with null, because letter case does not make a name different.
    EXPECT_EQ(ProfilesList->AddProfile("[default]"), nullptr);
    TProfilesData* own = ProfilesList->AddProfile("Own");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(ProfilesList->FindByName("OWN"), own);
    // The default cannot be deleted, and an id that does not exist is reported the same way.
    EXPECT_FALSE(ProfilesList->DeleteProfile(1));
    EXPECT_FALSE(ProfilesList->DeleteProfile(99));
    // The profile is gone after this call, so own must not be used below.
    EXPECT_TRUE(ProfilesList->DeleteProfile(own->Id));
    EXPECT_EQ(Ids(*ProfilesList), std::vector<int>{1});
    // No save is called here, so deleting has written the file by itself.
    EXPECT_EQ(ReadText(File()).find("Own"), std::string::npos);
    // Id 2 belonged to the deleted profile and is not given out again.
    EXPECT_EQ(ProfilesList->AddProfile("Again")->Id, 3);

    ProfilesList->ResetToDefault();
    EXPECT_EQ(Ids(*ProfilesList), std::vector<int>{1});
    TStringList<TProfilesData> names;
    ProfilesList->FillNames(names);
    ASSERT_EQ(names.Count(), 1);
    EXPECT_EQ(names[0], "[DEFAULT]");
    // The names carry pointers to the list's own profiles, not copies.
    EXPECT_EQ(names.Objects(0), &ProfilesList->DefaultProfile());
}

} // namespace
} // namespace qelm
