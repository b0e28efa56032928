// The real downloads archived under their own mixed-case names, as an archive made by hand or
// by an earlier version holds them: every window and command that reads the catalogue reaches
// them by its upper-case names.
#include "acquisition/file_types.h"
#include "archive/cfile_table.h"
#include "archive/drivers_table.h"
#include "archive/mfile_table.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "dialogs/cfile_form.h"
#include "dialogs/mfile_form.h"
#include "dialogs/outdated_run.h"
#include "dialogs/sig_error_form.h"
#include "mainwindow/commands/signatures/signature_checks.h"
#include "mainwindow/imports/folder_import.h"
#include "startup/settings.h"
#include "tests/archive/provider_folder.h"
#include "tests/support/modal_steps.h"
#include "tests/support/samples.h"
#include "ui/xelt_message.h"

#include <QWidget>
#include <filesystem>

namespace qelm {
namespace {

namespace fs = std::filesystem;

// The mixed case matters: the catalogue holds these names in capitals, so a path built from the
// catalogue's spelling would miss the file on a case-sensitive file system.
const char* const CardSamples[] = {"g1_card_ES.tgd", "g1_card_RU.ddd"};
const char* const UnitSample = "g1_vu_DE-msca_A.ddd";

// The fixture is itself the user interface that TSignatureChecks talks to: it passes *this to
// Checks, gives FWindow as the owner and ignores progress and mail calls. SetUp takes the samples
// through a real folder import, so the tests work on the archive and tables as the program fills
// them.
class ArchivedSamples : public test::TProviderFolder, private TSignatureChecksUi {
protected:
    void SetUp() override {
        TProviderFolder::SetUp();
        // Archived as an import archives them: the cards rewritten into the standard form, each
        // file under its own name.
        const fs::path dropped = First() / "dropped";
        for (const char* name : CardSamples) {
            QELM_REQUIRE_SAMPLE(bytes, name);
            WriteBytes(dropped / name, bytes);
        }
        QELM_REQUIRE_SAMPLE(unit, UnitSample);
        WriteBytes(dropped / UnitSample, unit);
        const TFolderImportResult imported =
            ImportFolderFiles(dropped.string() + "/", *Settings, TachoFileKind, {});
        // Two cards and one vehicle unit. A fatal failure in SetUp keeps the test body from
        // running, so no test works on a half-filled archive.
        ASSERT_EQ(imported.CardsCopied + imported.VuCopied, 3);
        // Loaded after the import, since DriverOf and Vehicle look the new files up in the tables.
        Provider->LoadAll();
        // Takes the place of the error window and gathers the problems of all checks in a test, so
        // one look at Problems at the end covers cards and units.
        ShowSignatureErrorsRunner = [this](QWidget*, const TErrorList& problems, int, const auto&) {
            Problems.insert(Problems.end(), problems.begin(), problems.end());
        };
    }
    void TearDown() override {
        // The runner holds this fixture's pointer; left set, a later check would call into a
        // destroyed object.
        ShowSignatureErrorsRunner = nullptr;
        TProviderFolder::TearDown();
    }

    // The check's result box closed as it opens; its lines, or empty when none showed.
    std::string CheckedQuietly(const std::function<void()>& check) {
        std::string shown;
        // Set up before check() runs, because the box opens inside that call and has to be closed
        // from there.
        test::WhenReady([] { return MsgBox.Form && MsgBox.Form->isVisible(); },
                        [&] {
                            shown = "box";
                            MsgBox.CloseCurrent();
                        });
        check();
        return shown;
    }
    // Two lookups: the file's record gives the driver's key, the key gives the driver. Null means
    // that the card or its driver isn't in the tables. The sample's mixed-case name is passed as
    // it is, so the file lookup has to ignore case.
    TDriverData* DriverOf(const char* sample) {
        const TCFileData* card = CFileTable->Find(sample);
        return card ? DriversTable->Find(card->DriverKey) : nullptr;
    }
    TVehicleData* Vehicle() {
        const TMFileData* unit = MFileTable->Find(UnitSample);
        return unit ? VehiclesTable->Find(unit->VehicleKey) : nullptr;
    }
    // One body serves the card and the vehicle-unit window, which share the member names used
    // here. The step waits until Execute has made the form visible, then selects every row, takes
    // over the mail handler, mails and closes. The handler must be set before the click, and
    // closing comes last because it ends the window.
    template <class TForm, class TRecord>
    std::vector<std::string> ListedAndMailed(const TRecord& record, std::vector<std::string>& mailed) {
        TForm form;
        std::vector<std::string> listed;
        test::WhenReady([&] { return form.isVisible(); },
                        [&] {
                            for (int i = 0; i < form.ListView->GetItemCount(); ++i) {
                                listed.push_back(form.ListView->GetItem(i)->GetCaption());
                                form.ListView->GetItem(i)->SetSelected(true);
                            }
                            form.OnSendMail = [&](const std::vector<std::string>& paths) { mailed = paths; };
                            form.MailFilesClick();
                            form.CloseButtonClick();
                        });
        form.Execute(nullptr, record);
        return listed;
    }

    QWidget* Owner() override { return &FWindow; }
    void ShowProgressPanel(const std::string&) override {}
    void HideProgressPanel() override {}
    void SetProgressMax(int) override {}
    void SetProgressPosition(int) override {}
    void SetProgressText(const std::string&) override {}
    void MailCardFiles(const std::vector<std::string>&) override {}

    QWidget FWindow;
    TKuvoListView* FDrivers = new TKuvoListView(&FWindow, 0);
    TKuvoListView* FVehicles = new TKuvoListView(&FWindow, 0);
    // Declared after the window and the two lists, as it takes references to the lists when it is
    // built.
    TSignatureChecks Checks{*this, *FDrivers, *FVehicles};
    TErrorList Problems;
};

// The names go in as the catalogue spells them, and the noted paths must come out as the disk
// spells them. Both checks have to end with a box and without a problem.
TEST_F(ArchivedSamples, TheCatalogueNamesReCheckClean) {
    std::vector<std::string> read;
    // Notes each path before reading it; a file that can't be read counts as empty bytes, which
    // the comparison of paths below tells apart from a wrong name.
    Checks.ReadCheckedFile = [&](const std::string& path) {
        read.push_back(path);
        return test::ReadFileBytes(path).value_or(std::vector<std::uint8_t>());
    };
    std::vector<std::string> cards;
    for (const char* sample : CardSamples) {
        const TDriverData* driver = DriverOf(sample);
        ASSERT_NE(driver, nullptr) << "card " << (&sample - CardSamples);
        for (const TArchivedFile& file : driver->CardFiles)
            cards.push_back(file.FileName);
    }
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0], "G1_CARD_ES.TGD") << "the catalogue knows the upper-case name";
    EXPECT_EQ(CheckedQuietly([&] { Checks.CheckCardFileSignatures(cards); }), "box");
    ASSERT_NE(Vehicle(), nullptr);
    std::vector<std::string> units;
    for (const TArchivedFile& file : Vehicle()->VehicleUnitFiles)
        units.push_back(file.FileName);
    EXPECT_EQ(CheckedQuietly([&] { Checks.CheckVuFileSignatures(units); }), "box");
    EXPECT_TRUE(Problems.empty()) << Problems.size() << " problems, the first with "
                                  << (Problems.empty() ? "" : Problems[0].FileName);
    // The exact vector also fixes that each file is read once, the cards in the order given and
    // the unit last.
    EXPECT_EQ(read, (std::vector<std::string>{(CFiles() / CardSamples[0]).string(),
                                              (CFiles() / CardSamples[1]).string(),
                                              (MFiles() / UnitSample).string()}));
}

TEST_F(ArchivedSamples, TheFileWindowsListAndMailTheFilesAsNamedOnDisk) {
    const TDriverData* driver = DriverOf(CardSamples[0]);
    ASSERT_NE(driver, nullptr);
    // Used for both windows; the second run's mail handler replaces the first one's paths.
    std::vector<std::string> mailed;
    EXPECT_EQ(ListedAndMailed<TCFileForm>(*driver, mailed), std::vector<std::string>{CardSamples[0]});
    EXPECT_EQ(mailed, std::vector<std::string>{(CFiles() / CardSamples[0]).string()});
    ASSERT_NE(Vehicle(), nullptr);
    EXPECT_EQ(ListedAndMailed<TMFileForm>(*Vehicle(), mailed), std::vector<std::string>{UnitSample});
    EXPECT_EQ(mailed, std::vector<std::string>{(MFiles() / UnitSample).string()});

    // A problem of the check names the catalogue's spelling; the window's commands take the file.
    TError problem;
    // The capitals must lead to g1_card_RU.ddd on disk, and IsCard picks the card folder from the
    // two that are passed.
    problem.FileName = "G1_CARD_RU.DDD";
    problem.IsCard = true;
    EXPECT_EQ(ProblemPath(problem, CFiles().string() + "/", MFiles().string() + "/"),
              (CFiles() / CardSamples[1]).string());
}

// Cards take the way of moving and the unit the way of deleting, so both operations must turn a
// catalogue name into the file's own name.
TEST_F(ArchivedSamples, OutdatedFilesAreMovedAndDeletedUnderTheirOwnNames) {
    // With this argument all three archived samples are collected, which the size check makes sure
    // of before the entries are used.
    const std::vector<TOutdatedEntry> entries = CollectOutdatedFiles(1e6);
    ASSERT_EQ(entries.size(), 3u);
    std::vector<std::string> shown;
    for (const TOutdatedEntry& entry : entries)
        shown.push_back(OutdatedShownName(entry));
    EXPECT_EQ(shown, (std::vector<std::string>{CardSamples[0], CardSamples[1], UnitSample}))
        << "the window lists the names on disk";
    const TArchiveFolders folders = ArchiveFoldersFromSettings();
    const std::string backup = (First() / "backup").string() + "/";
    for (const TOutdatedEntry& entry : entries) {
        if (entry.IsCardFile)
            EXPECT_TRUE(MoveOutdatedEntry(entry, folders, backup, false)) << entry.FileName;
        else
            EXPECT_TRUE(DeleteOutdatedEntry(entry, folders, false)) << entry.FileName;
    }
    // A moved card must be gone from the archive and lie in the backup's subfolder C under its
    // unchanged mixed-case name.
    for (const char* sample : CardSamples) {
        EXPECT_FALSE(fs::exists(CFiles() / sample));
        EXPECT_TRUE(fs::exists(First() / "backup/C" / sample));
    }
    EXPECT_FALSE(fs::exists(MFiles() / UnitSample));
}

} // namespace
} // namespace qelm
