/*
 * Drives the global company table through its XML file Cmp.zqdb: a test writes the file and
 * reloads the table, or adds branches and saves them, then checks the records or the text. Covered
 * are the choice of the main branch, the elements that are skipped, the use of the second folder
 * and the choice of new branch ids. New ids depend on more than this table, since the settings
 * keep a counter and driver and vehicle records name branches too. Because tables and settings are
 * globals, a test must restart them to see what was really stored.
 */
#include "archive/company_table.h"
#include "archive/drivers_table.h"
#include "archive/profiles_list.h"
#include "archive/vehicles_table.h"
#include "startup/settings.h"
#include "tests/archive/archive_folder.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::TArchiveFolder;

const std::string Declaration = "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n";

class CompanyTable_ : public TArchiveFolder {
protected:
    std::filesystem::path File() const { return First() / "Data/Cmp.zqdb"; }
    std::filesystem::path File2() const { return Second() / "Data/Cmp.zqdb"; }

    // The root element has the same name as the branch elements inside it, so the text passed in
    // holds only the inner ones.
    void Load(const std::string& elements) {
        WriteText(File(), Declaration + "<Company>" + elements + "</Company>");
        CompanyTable->Reload();
    }
    // A new program start: the settings forget the ids they handed out.
    void NewStart() {
        // The folders are copied out before the assignment destroys the old settings, and set
        // again before Restart, so that the restart already works on the test's folders.
        const std::string folder1 = Settings->DataFolder1, folder2 = Settings->DataFolder2;
        Settings = std::make_unique<TZeqAppSettings>();
        Settings->DataFolder1 = folder1;
        Settings->DataFolder2 = folder2;
        Settings->DoubleSave = false;
        Restart();
    }
    // Ids in the order in which OnCompanyAdded was called, which need not be the order of the
    // table.
    std::vector<std::string> Announced;
    void SetUp() override {
        TArchiveFolder::SetUp();
        CompanyTable->OnCompanyAdded = [this](TCompanyData& c) { Announced.push_back(c.Id); };
    }
};

TEST_F(CompanyTable_, SavesCompactWithAttributesInTheirOrderAndOptionalOnesLeftOut) {
    auto full = std::make_unique<TCompanyData>("FM000002");
    full->ProfileId = 3;
    // The literal is split because a \x escape swallows every hex digit that follows: the d of
    // "dition", and the e of "e 1" further down, would otherwise become part of the byte before
    // them.
    full->Name = "Sp\xC3\xA4"
                 "dition & S\xC3\xB6hne";
    full->ShortName = "SpS";
    full->Street = "Hauptstra\xC3\x9F"
                   "e 1";
    full->City = "K\xC3\xB6ln";
    full->PostCode = "50667";
    full->Region = "NRW";
    full->Phone = "+49 221 1";
    full->Fax = "+49 221 2";
    full->Email = "info@example.com";
    full->ContactPerson = "A. \"Boss\" <B>";
    full->ContactPosition = "CEO";
    full->Country = "D";
    auto bare = std::make_unique<TCompanyData>("FM000001");
    bare->Name = "Bare";
    bare->City = "Town";
    bare->Country = "A";
    CompanyTable->Add(std::move(full));
    CompanyTable->Add(std::move(bare));
    EXPECT_EQ(Announced, (std::vector<std::string>{"FM000002", "FM000001"}));
    // Added branches name no main branch; once read back, the first stands for the company.
    ASSERT_TRUE(CompanyTable->Save());

    // The branches were added as 2, 1 but are written in the order of their ids. The bare one has
    // pi 1 without having set it, and leaves out ck, st, zp and the other optional attributes. A >
    // in a value stays as it is, while &, < and quotes are escaped.
    EXPECT_EQ(ReadText(File()),
              Declaration +
                  "<Company>"
                  "<Company pi=\"1\" id=\"FM000001\" cn=\"Bare\" ct=\"Town\" cy=\"A\" pb=\"False\"/>"
                  "<Company pi=\"3\" id=\"FM000002\" cn=\"Sp\xC3\xA4"
                  "dition &amp; S\xC3\xB6hne\" ck=\"SpS\" "
                  "st=\"Hauptstra\xC3\x9F"
                  "e 1\" ct=\"K\xC3\xB6ln\" zp=\"50667\" rg=\"NRW\" tl=\"+49 221 1\" "
                  "fx=\"+49 221 2\" em=\"info@example.com\" pn=\"A. &quot;Boss&quot; &lt;B>\" ps=\"CEO\" "
                  "cy=\"D\" pb=\"False\"/>"
                  "</Company>");

    Restart();
    CompanyTable->Reload();
    const TCompanyData* read = CompanyTable->Find("FM000002");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->Name, "Sp\xC3\xA4"
                          "dition & S\xC3\xB6hne");
    EXPECT_EQ(read->ContactPerson, "A. \"Boss\" <B>");
    EXPECT_EQ(read->ProfileId, 3);
    EXPECT_EQ(read->Street, "Hauptstra\xC3\x9F"
                            "e 1");
    EXPECT_EQ(CompanyTable->MainCompanyName(), "Bare");
}

// The first in the file is FM000009, so the order of the file decides here and not the lower id.
// Both True and yes are read as a set flag.
TEST_F(CompanyTable_, OfTwoMainBranchesTheFirstInTheFileWins) {
    Load("<Company pi=\"1\" id=\"FM000009\" cn=\"Nine\" pb=\"True\"/>"
         "<Company pi=\"1\" id=\"FM000003\" cn=\"Three\" pb=\"yes\"/>");
    EXPECT_EQ(CompanyTable->MainCompanyName(), "Nine");
    EXPECT_FALSE(CompanyTable->Find("FM000003")->IsMain);
    CompanyTable->Save();
    const std::string saved = ReadText(File());
    // The flag taken from the second branch is saved as False. City and country are written even
    // when empty, unlike the optional attributes.
    EXPECT_NE(saved.find("id=\"FM000003\" cn=\"Three\" ct=\"\" cy=\"\" pb=\"False\""), std::string::npos);
    EXPECT_NE(saved.find("id=\"FM000009\" cn=\"Nine\" ct=\"\" cy=\"\" pb=\"True\""), std::string::npos);
}

// The first branch read stands in as main branch while its own IsMain stays false; only the save
// turns that into pb="True". Blanks around the name are cut off on reading.
TEST_F(CompanyTable_, WithoutAMainBranchTheFirstReadBecomesItAndIsSavedSo) {
    Load(
        "<Company id=\"FM000009\" cn=\" Nine \" cy=\"D\" pb=\"no\"/><Company id=\"FM000003\" cn=\"Three\"/>");
    EXPECT_EQ(CompanyTable->MainCompany(), CompanyTable->Find("FM000009"));
    EXPECT_FALSE(CompanyTable->Find("FM000009")->IsMain);
    EXPECT_EQ(CompanyTable->MainCompanyName(), "Nine");
    EXPECT_EQ(CompanyTable->MainCompanyCountry(), "D");
    // A missing pi is read as 0, whereas a branch newly made in the program starts with 1.
    EXPECT_EQ(CompanyTable->Find("FM000009")->ProfileId, 0);
    CompanyTable->Save();
    EXPECT_NE(ReadText(File()).find("id=\"FM000009\" cn=\"Nine\" ct=\"\" cy=\"D\" pb=\"True\""),
              std::string::npos);
}

// Only the length of the id is checked: FM00001 has seven characters and is skipped, while "xx yy
// zz" has eight with its blanks and is kept. The element name may be in lower case, a different
// name is ignored, and of a repeated id the first element counts. Skipped elements are not
// announced.
TEST_F(CompanyTable_, ElementsWithoutAnEightCharacterIdOrWithARepeatedIdAreSkipped) {
    Load("<Company id=\"FM00001\" cn=\"Seven\"/><Company id=\"xx yy zz\" cn=\"Odd\"/>"
         "<company id=\"FM000002\" cn=\"First\"/><Company id=\"FM000002\" cn=\"Second\"/><Other "
         "id=\"FM000004\"/>");
    EXPECT_EQ(CompanyTable->Count(), 2);
    EXPECT_EQ(CompanyTable->Find("FM000002")->Name, "First");
    EXPECT_EQ(CompanyTable->Find("xx yy zz")->Name, "Odd");
    EXPECT_EQ(Announced, (std::vector<std::string>{"xx yy zz", "FM000002"}));
}

TEST_F(CompanyTable_, ABranchFileOnlyInTheSecondFolderIsReadAndSavedToTheFirst) {
    WriteText(File2(), Declaration + "<Company><Company id=\"FM000001\" cn=\"Mirror\"/></Company>");
    CompanyTable->Reload();
    ASSERT_NE(CompanyTable->Find("FM000001"), nullptr);
    // The remembered size is that of the file really read, here the one in the second folder.
    EXPECT_EQ(CompanyTable->CmpFileSize, static_cast<std::int64_t>(std::filesystem::file_size(File2())));
    ASSERT_TRUE(CompanyTable->Save());
    EXPECT_NE(ReadText(File()).find("Mirror"), std::string::npos);
    // Every saved branch has a pb attribute and the text written above has none, so its absence
    // shows that the second file was left alone while DoubleSave is off.
    EXPECT_EQ(ReadText(File2()).find("pb="), std::string::npos);

    Settings->DoubleSave = true;
    ASSERT_TRUE(CompanyTable->Save());
    EXPECT_EQ(ReadText(File2()), ReadText(File()));
}

TEST_F(CompanyTable_, BrokenOrMissingFilesGiveAnEmptyTable) {
    // The empty string stands for a missing file; the others are an element cut short and text
    // that is not XML.
    for (const std::string& content :
         {std::string(), std::string("<Company><Company id="), std::string("\xFF\xFE garbage")}) {
        if (content.empty())
            std::filesystem::remove(File());
        else
            WriteText(File(), content);
        CompanyTable->Reload();
        EXPECT_EQ(CompanyTable->Count(), 0);
        EXPECT_EQ(CompanyTable->MainCompany(), nullptr);
        EXPECT_EQ(CompanyTable->MainCompanyName(), "");
        TStringList<TCompanyData> names;
        // An entry put in beforehand shows that FillNames clears the list even when there is no
        // branch to add.
        names.Add("stale");
        CompanyTable->FillNames(names);
        EXPECT_EQ(names.Count(), 0);
    }
}

// The counter file may be gone or started again while the branches stay.
TEST_F(CompanyTable_, ANewIdIsNeverOneInUseAndTheCounterGoesOnAboveThem) {
    // The highest id with a number is FM000007, so the next ones are 8 and 9. FMxyz123 has no
    // number and must not disturb the search.
    const std::string branches = "<Company pi=\"1\" id=\"FM000000\" cn=\"Zero\"/>"
                                 "<Company pi=\"1\" id=\"FM000007\" cn=\"Seven\"/>"
                                 "<Company pi=\"1\" id=\"FMxyz123\" cn=\"Odd\"/>";
    for (const std::string counterFile :
         {"", "not xml at all", "<?xml version=\"1.0\"?><settings><mcn>0</mcn></settings>"}) {
        // The counter stored by the previous pass would hide a failure in this one.
        std::filesystem::remove(First() / "Data/Set.zqdb");
        if (!counterFile.empty())
            WriteText(First() / "Data/Set.zqdb", counterFile);
        NewStart();
        Load(branches);
        EXPECT_EQ(CompanyTable->NewCompanyId(), "FM000008") << counterFile;
        EXPECT_EQ(CompanyTable->NewCompanyId(), "FM000009") << counterFile;
        // After another start, without loading the branches, the settings alone go on with 10, so
        // the raised counter was stored and not just held in memory.
        NewStart();
        EXPECT_EQ(Settings->NewCompanyId(), "FM000010") << counterFile;
    }
}

// Cmp.zqdb lost branch FM000005 and Set.zqdb is gone: its id, still named elsewhere, is not
// handed out again, or its drivers and vehicles would join the new branch.
TEST_F(CompanyTable_, ANewIdStaysAboveTheIdsOfBranchesADamagedFileLost) {
    const std::string kept = "<Company id=\"FM000000\" cn=\"Zero\"/><Company id=\"FM000001\" cn=\"One\"/>";
    const std::string lost = "<Company id=\"FM000005\" cn=\"Lost\"/>";
    const std::string driver = "013_DF000001234560", vehicle = "013_BXY123";
    // Every case leaves FM000000 and FM000001 readable and lets FM000005 appear in one place only:
    // the unreadable rest of the file, a driver, a vehicle or the .damaged copy. An empty string
    // means that this source is not written.
    struct TCase {
        const char* Name;
        std::string File, KeptCopy, DriverBranch, VehicleBranch;
    } cases[] = {
        {"garbled after the kept branches",
         Declaration + "<Company>" + kept + "<Co\x01\x02" + lost + "</Company>", "", "", ""},
        {"named by a driver", Declaration + "<Company>" + kept + "<Compa", "", "FM000005", ""},
        {"named by a vehicle", Declaration + "<Company>" + kept + "<Compa", "", "", "FM000005"},
        {"named by the copy an earlier save kept", Declaration + "<Company>" + kept + "</Company>",
         Declaration + "<Company>" + kept + lost + "<Comp", "", ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Removes Set.zqdb and any .damaged copy along with the branch file, so that no case finds
        // the id through the source of an earlier one.
        std::filesystem::remove_all(First() / "Data");
        std::filesystem::remove_all(DriversFolder());
        std::filesystem::remove_all(VehiclesFolder());
        WriteText(File(), c.File);
        if (!c.KeptCopy.empty())
            WriteText(First() / "Data/Cmp.zqdb.damaged", c.KeptCopy);
        if (!c.DriverBranch.empty())
            WriteText(DriversFolder() / (driver + ".zqdrv"),
                      RecordText({"<ZEQDRV_" + driver + ">", "cst:13", "cno:DF00000123456001", "csn:Muster",
                                  "cid:" + c.DriverBranch}));
        if (!c.VehicleBranch.empty())
            WriteText(VehiclesFolder() / (vehicle + ".zqveh"),
                      RecordText({"<ZEQVEH_" + vehicle + ">", "rst:13", "rno:B XY 123", "pid:0",
                                  "cid:" + c.VehicleBranch}));
        // All three tables are loaded before the id is asked for, because the branches named by
        // drivers and vehicles count as well.
        NewStart();
        CompanyTable->Reload();
        DriversTable->Reload();
        VehiclesTable->Reload();
        ASSERT_EQ(CompanyTable->Count(), 2);
        // The two branches that were read would give FM000002; the trace of FM000005 raises it to
        // 5 + 1 = 6. The lost branch itself is not brought back, as the count of 2 shows.
        EXPECT_EQ(CompanyTable->NewCompanyId(), "FM000006");
    }
}

TEST_F(CompanyTable_, NamesListsAndProfilesFollowTheIds) {
    ProfilesList->Reload();
    const int own = ProfilesList->AddProfile("Own")->Id;
    Load("<Company id=\"FM000002\" cn=\"Two\" ct=\"B\" pi=\"" + std::to_string(own) +
         "\"/><Company id=\"FM000001\" cn=\"One\" ct=\"A\" pi=\"1\" pb=\"True\"/><Company id=\"FM000003\" "
         "cn=\"Three\" "
         "pi=\"0\"/>");
    TStringList<TCompanyData> names;
    // The names come in the order of the ids, not of the file or the alphabet, by which Three
    // would stand before Two. Each entry carries its branch as object.
    CompanyTable->FillNames(names);
    ASSERT_EQ(names.Count(), 3);
    EXPECT_EQ(names[0], "One, A");
    EXPECT_EQ(names[1], "Two, B");
    EXPECT_EQ(names.Objects(1), CompanyTable->Find("FM000002"));
    EXPECT_EQ(CompanyTable->CountWithProfile(own), 1);
    EXPECT_EQ(CompanyTable->Find("FM000001")->Profile(), &ProfilesList->DefaultProfile());
    EXPECT_EQ(CompanyTable->Find("FM000003")->Profile(), &ProfilesList->DefaultProfile());
    EXPECT_EQ(CompanyTable->Find("FM000002")->Profile()->Name, "Own");
    // A branch whose profile was deleted gets a null Profile(), not the default one that ids 0 and
    // 1 lead to, so callers have to check for it.
    ProfilesList->DeleteProfile(own);
    EXPECT_EQ(CompanyTable->Find("FM000002")->Profile(), nullptr);

    // Delete hands the record over to the caller, who can still read it. For an id that is no
    // longer there the result is null.
    std::unique_ptr<TCompanyData> taken = CompanyTable->Delete("FM000001");
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->Name, "One");
    EXPECT_EQ(CompanyTable->Delete("FM000001"), nullptr);
    // The main branch was taken out: the lowest id left stands for the company.
    EXPECT_EQ(CompanyTable->MainCompanyName(), "Two");
}

} // namespace
} // namespace qelm
