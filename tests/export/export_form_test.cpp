/*
 * Drives the export wizard through whole runs against a sandboxed archive and checks the pages
 * shown, the files written and the settings kept. A test adds drivers, then hands its steps to
 * Run, which queues them before Execute so that they press Next and Back on the shown form. The
 * form's hooks for today's date, messages and opened folders are replaced, which makes results
 * repeatable. What needs the live form is checked inside the steps, what must last is checked
 * after Run returns. A second fixture puts a tiny disk under the target folder to make writes fail
 * partway.
 */
#include "acquisition/file_records.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_label.h"
#include "controls/zeq_radio_button.h"
#include "export/export_form.h"
#include "export/export_kinds.h"
#include "platform/rtl/date_time.h"
#include "platform/shell/save_file_dialog.h"
#include "platform/system/special_folders.h"
#include "reportforms/kind_list.h"
#include "reportforms/selection_list_page.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/archive/archive_sandbox.h"
#include "tests/support/hang_guard.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tick_wrap.h"
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <sched.h>
#include <sys/mount.h>

namespace qelm {
namespace {

namespace fs = std::filesystem;

int Day(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}
// Expected values rest on this day, such as the preset archive name Export_2024-05-15.zip and the
// default period of 1 to 30 April.
const int Today = Day(2024, 5, 15);

// The wizard over drivers of the sandbox's tables, whose card files lie in a folder of their own.
class ExportWizard : public testing::Test {
protected:
    void SetUp() override {
        test::TArchiveSandbox::CreateTables();
        Settings->EnsureDataFolders();
        fs::create_directories(FFiles);
        fs::create_directories(DocumentsFolder());
        FForm.OnGetToday = [] { return Today; };
        FForm.OnShowMessage = [this](const std::string& text) { FMessages.push_back(text); };
        FForm.OnOpenFolder = [this](const std::string& folder) { FOpened.push_back(folder); };
        TExportSources sources;
        // The contains test keeps operator[] from adding an empty card for an unknown name. The
        // pointer handed out stays good while more cards are added, because a std::map does not
        // move its elements.
        sources.FindCFile = [this](const std::string& name) -> const TCFileData* {
            return FCards.contains(name) ? &FCards[name] : nullptr;
        };
        sources.FindMFile = [](const std::string&) -> const TMFileData* { return nullptr; };
        // An empty path tells the collection that the file is not on disk.
        sources.CFilePath = [this](const std::string& name) {
            return fs::exists(FFiles / name) ? (FFiles / name).string() : std::string();
        };
        sources.MFilePath = sources.CFilePath;
        sources.FindDriver = [](const std::string& key) { return DriversTable->Find(key); };
        sources.FindVehicle = [](const std::string&) -> TVehicleData* { return nullptr; };
        FForm.Collection = TExportCollection(sources);
    }

    // Card i covers ten days starting at 1 April + 10 * i, so two cards cover 1 to 20 April and
    // leave the rest of the month without data. Each file holds its own name as content. The table
    // owns the driver after Add, so tests fetch it again by key.
    void AddDriver(const std::string& key, const std::string& surname, int cardFiles) {
        auto driver = std::make_unique<TDriverData>(key);
        driver->Loading = true;
        driver->Surname = surname;
        driver->FirstNames = "Ann";
        for (int i = 0; i < cardFiles; ++i) {
            const std::string name = "C_" + key + "_" + std::to_string(i) + ".DDD";
            TCFileData& card = FCards[name];
            card.FileName = name;
            card.FileSize = 1000;
            card.FirstActivity = Day(2024, 4, 1) + 10 * i;
            card.LastActivity = Day(2024, 4, 10) + 10 * i;
            std::ofstream(FFiles / name) << name;
            driver->CardFiles.push_back({name, Day(2024, 4, 10) + 10 * i});
        }
        driver->Loading = false;
        DriversTable->Add(std::move(driver));
    }

    // Entries that can be chosen carry a "1" before their code. A code that matches no entry
    // changes nothing, so a misspelt one would run the test with the kind selected before.
    void ChooseKind(const std::string& code) {
        const auto& items = ExportKindItems();
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] == "1" + code)
                FForm.FExportList->SetSelectedIndex(int(i));
    }

    void Next() { FForm.WeiterKnopf->OnClick(); }
    // The raw export of the driver's files up to the target page.
    void GoToTargetPage() {
        // Needs the wizard on its start page. The raw export has no period page, so the three
        // steps go 12 to 0, 0 to 5 and 5 to 6. The rows must be chosen between the first and
        // second step, while the driver page is shown.
        ChooseKind("FilDrv");
        Next();
        FForm.DriverPage->SelectAll(false);
        Next();
        Next();
    }

    // Runs the wizard; steps act on the shown form and must close it.
    void Run(const std::function<void()>& steps, const std::string& driverKey = {}) {
        // The zero timer fires once Execute processes events, when the form is up. Capturing by
        // reference is fine because Execute does not return before the form has closed.
        QTimer::singleShot(0, &FForm, [&] {
            steps();
            // A failed ASSERT inside the steps leaves just that lambda, with the form still open.
            // Cancel then ends Execute, which would otherwise keep waiting.
            if (FForm.isVisible())
                FForm.AbbruchKnopfClick();
        });
        // A driver key given here arrives already chosen, so tests that pass "D1" go past the
        // driver page without selecting a row.
        FForm.Execute(nullptr, driverKey, {});
    }

    // The order of these members matters. The sandbox and the files folder are built from FRoot,
    // so it comes first; the form comes last and is destroyed first, while the cards it looks up
    // still exist.
    test::TTempDir FRoot;
    test::TArchiveSandbox FArchive{FRoot.Path()};
    fs::path FFiles = FRoot / "files";
    std::map<std::string, TCFileData> FCards;
    std::vector<std::string> FMessages, FOpened;
    TExportForm FForm;
};

TEST_F(ExportWizard, DriverExportIntoAZipArchiveWithThePresetName) {
    AddDriver("D1", "Doe", 2);
    // Stored before the run so that the wizard starts from a value that is neither missing nor 1.
    // Finishing with the archive chosen must replace it by 1.
    RegWriteInteger("FileExportType", 2);
    std::vector<int> pages;
    Run(
        [&] {
            EXPECT_EQ(FForm.FExportList->GetSelectedCode(), "AutSmp");
            EXPECT_FALSE(FForm.rbZip->Checked()) << "any value but 1 is the folder";
            ChooseKind("AutDrv");
            // These three steps end on page 5, where the collected files are counted. Both cards
            // overlap the April period, hence the count of 2.
            for (int i = 0; i < 3; ++i) {
                Next();
                pages.push_back(FForm.PageIndex());
            }
            EXPECT_TRUE(FForm.FilesDetailsPanel.Panel->isVisible());
            EXPECT_EQ(FForm.FileCountLabel->Caption(), "2");
            EXPECT_TRUE(FForm.IncompleteDataPanel.Panel->isVisible()) << "days from 21 April on are missing";
            Next();
            pages.push_back(FForm.PageIndex());
            // The preset is read before the test types its own path over it.
            EXPECT_EQ(FForm.ZipEdit->Text().toStdString(),
                      (fs::path(DocumentsFolder()) / "Export_2024-05-15.zip").string());
            FForm.rbZip->SetChecked(true);
            EXPECT_TRUE(FForm.WeiterKnopf->isEnabled());
            FForm.ZipEdit->SetTextUTF8((FRoot / "Export.zip").string());
            Next();
            pages.push_back(FForm.PageIndex());
            EXPECT_TRUE(FForm.ZipCreatedPanel.Panel->isVisible());
            // The sixth step finishes the wizard and closes the form, so Run's Cancel is not
            // reached and Finished can be true.
            Next();
        },
        "D1");
    EXPECT_EQ(pages, (std::vector<int>{0, 10, 5, 6, 7}));
    EXPECT_TRUE(FForm.Finished);
    EXPECT_TRUE(fs::is_regular_file(FRoot / "Export.zip"));
    EXPECT_EQ(RegReadInteger("FileExportType", 0), 1);
    EXPECT_TRUE(FOpened.empty());
    EXPECT_EQ(DriversTable->Find("D1")->ExportFrom, 0);
}

TEST_F(ExportWizard, FailedArchiveThenFolderWritesTheSameFiles) {
    AddDriver("D1", "Doe", 1);
    // A folder that already has the archive's name makes creating the archive fail whatever rights
    // the test runs with.
    fs::create_directory(FRoot / "taken.zip");
    fs::create_directory(FRoot / "out");
    Run([&] {
        ChooseKind("FilDrv");
        Next();
        FForm.DriverPage->SelectAll(false);
        Next();
        ASSERT_EQ(FForm.PageIndex(), 5);
        Next();
        FForm.rbZip->SetChecked(true);
        FForm.ZipEdit->SetTextUTF8((FRoot / "taken.zip").string());
        Next();
        EXPECT_TRUE(FForm.ZipErrorPanel.Panel->isVisible());
        EXPECT_TRUE(FForm.ZurueckKnopf->isVisible());
        // Back from the result page leads to the target page with the chosen files kept, so
        // switching the target is enough to try again.
        FForm.ZurueckKnopf->OnClick();
        FForm.rbFolder->SetChecked(true);
        FForm.FolderEdit->SetTextUTF8((FRoot / "out").string() + "/");
        Next();
        EXPECT_TRUE(FForm.CopyOKPanel.Panel->isVisible());
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&FForm, &escape);
    });
    EXPECT_TRUE(fs::is_regular_file(FRoot / "out" / "C_D1_0.DDD"));
    EXPECT_TRUE(FOpened.empty()) << "Escape closes without opening the folder";
}

// After 49.7 days of uptime the 32-bit tick wrapped while a copy paced its progress bar, and the
// wizard waited for a tick it never reaches.
TEST_F(ExportWizard, ACopyWhileTheTickCountWrapsEndsOnTime) {
    AddDriver("D1", "Doe", 1);
    fs::create_directory(FRoot / "out");
    Run([&] {
        GoToTargetPage();
        FForm.rbFolder->SetChecked(true);
        FForm.FolderEdit->SetTextUTF8((FRoot / "out").string() + "/");
        {
            // The copy paces for about half a second.
            const test::TTickCountWrap wrap(std::chrono::milliseconds(100));
            // The wrap comes after 100 ms, in the middle of the paced copy. The guard turns an
            // endless wait into a failure with a message after 10 seconds. The inner block ends
            // both before the result is checked, so the rest of the run has a normal tick count.
            const test::THangGuard guard(std::chrono::seconds(10), "the copy still waits for its pace");
            Next();
        }
        EXPECT_TRUE(FForm.CopyOKPanel.Panel->isVisible());
    });
    EXPECT_TRUE(fs::is_regular_file(FRoot / "out" / "C_D1_0.DDD"));
}

// A 64 KiB disk of its own in a mount namespace of the test's own, so the machine's mounts stay.
class FullDiskExport : public ExportWizard {
protected:
    void SetUp() override {
        ExportWizard::SetUp();
        fs::create_directory(FDisk);
        // The order matters: first a mount namespace of its own, then private propagation, so that
        // the new disk does not spread to the machine's mounts, and then the mount itself.
        // GTEST_SKIP leaves SetUp before FMounted is set, and TearDown then has nothing to
        // unmount.
        if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("qelm", FDisk.c_str(), "tmpfs", 0, "size=64k") != 0)
            GTEST_SKIP() << "a disk of its own needs the right to make a mount namespace";
        FMounted = true;
    }
    void TearDown() override {
        // MNT_DETACH takes the disk out of the tree even while a file on it is open. It has to go
        // before FRoot is destroyed, because a folder with something mounted on it cannot be
        // removed.
        if (FMounted)
            umount2(FDisk.c_str(), MNT_DETACH);
        ExportWizard::TearDown();
    }

    // Three card files of 20 KiB that do not compress: the disk fills while the third is written.
    void AddLargeCardFiles() {
        // AddDriver has written short files under these names, and the streams below replace their
        // content. Three times 20 KiB is 60 KiB, so the 64 KiB disk runs out as soon as the files
        // already on it take a few KiB.
        AddDriver("D1", "Doe", 3);
        // The fixed seed gives the same bytes in each run, and random bytes keep the archive about
        // as large as its files.
        std::mt19937 random(7);
        for (int i = 0; i < 3; ++i) {
            std::string bytes(20 * 1024, '\0');
            for (char& c : bytes)
                c = char(random());
            std::ofstream(FFiles / ("C_D1_" + std::to_string(i) + ".DDD"), std::ios::binary) << bytes;
        }
    }
    static std::string Read(const fs::path& file) {
        // A file that cannot be opened reads as an empty string, so a comparison with a 20 KiB
        // source also fails when the copy is absent.
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::vector<std::string> DiskNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(FDisk))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives names in no fixed order; sorting makes the list comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path FDisk = FRoot / "disk";
    bool FMounted = false;
};

TEST_F(FullDiskExport, ArchiveAndFolderFailWithTheirMessagesAndKeepWhatWasThere) {
    AddLargeCardFiles();
    // Both old files bear names that the run is going to write: the archive itself and the third
    // card file, the one during which the disk fills. Their content must survive the failures.
    std::ofstream(FDisk / "Export.zip") << "the archive of before";
    std::ofstream(FDisk / "C_D1_2.DDD") << "the file of before";
    std::string zipLines, copyLines;
    std::vector<std::string> afterZip;
    Run([&] {
        GoToTargetPage();
        FForm.rbZip->SetChecked(true);
        FForm.ZipEdit->SetTextUTF8((FDisk / "Export.zip").string());
        Next();
        ASSERT_TRUE(FForm.ZipErrorPanel.Panel->isVisible());
        for (TZeqLabel* line : FForm.ZipErrorPanel.Lines)
            zipLines += line->Caption() + "|";
        EXPECT_TRUE(FForm.ZurueckKnopf->isVisible());
        EXPECT_TRUE(FForm.AbbruchKnopf->isVisible());
        // Taken before the folder copy, which may add whole files of its own to the disk.
        afterZip = DiskNames();
        FForm.ZurueckKnopf->OnClick();
        FForm.rbFolder->SetChecked(true);
        FForm.FolderEdit->SetTextUTF8(FDisk.string() + "/");
        Next();
        ASSERT_TRUE(FForm.CopyFailedPanel.Panel->isVisible());
        for (TZeqLabel* line : FForm.CopyFailedPanel.Lines)
            copyLines += line->Caption() + "|";
    });
    const std::string space =
        "Check whether there is enough space left on the destination drive and that the "
        "media is not write protected.|";
    EXPECT_EQ(zipLines, "The Zip-archive could not be created.|" + space +
                            "Click on \"Back\" and select a different destination folder.|");
    // Just the first line of the copy panel is compared, cut at the first bar.
    EXPECT_EQ(copyLines.substr(0, copyLines.find('|') + 1), "The files could not be copied.|");
    EXPECT_EQ(afterZip, (std::vector<std::string>{"C_D1_2.DDD", "Export.zip"})) << "no temporary is left";
    EXPECT_EQ(Read(FDisk / "Export.zip"), "the archive of before");
    EXPECT_EQ(Read(FDisk / "C_D1_2.DDD"), "the file of before") << "no half copy under the final name";
    for (const std::string& name : DiskNames())
        if (name != "Export.zip" && name != "C_D1_2.DDD") {
            EXPECT_EQ(Read(FDisk / name), Read(FFiles / name)) << name << " is whole or absent";
        }
}

TEST_F(FullDiskExport, AFailedCopyOverTheSameBytesGoesOn) {
    AddLargeCardFiles();
    // The third file is on the disk before the run. With the first two copied, 60 of 64 KiB are
    // used, which leaves no room for another 20 KiB. The failed write counts as done because the
    // target already holds the same bytes.
    fs::copy_file(FFiles / "C_D1_2.DDD", FDisk / "C_D1_2.DDD");
    bool copied = false;
    Run([&] {
        GoToTargetPage();
        // No target is picked here, so the test relies on the folder being what the page starts
        // with.
        FForm.FolderEdit->SetTextUTF8(FDisk.string() + "/");
        Next();
        copied = FForm.CopyOKPanel.Panel->isVisible();
    });
    EXPECT_TRUE(copied) << "the disk fills on the last file, which the folder holds already";
    for (int i = 0; i < 3; ++i) {
        const std::string name = "C_D1_" + std::to_string(i) + ".DDD";
        EXPECT_EQ(Read(FDisk / name), Read(FFiles / name)) << name;
    }
}

TEST_F(ExportWizard, SimpleExportWithNothingChosenShowsTheSelectionError) {
    AddDriver("D1", "Doe", 1);
    std::vector<int> pages;
    Run([&] {
        // No kind is chosen, so the preselected AutSmp runs: 12 to 0, 0 to 2, and with neither a
        // driver nor a vehicle chosen on to page 4. Back then returns to the vehicle list.
        for (int i = 0; i < 3; ++i) {
            Next();
            pages.push_back(FForm.PageIndex());
        }
        FForm.ZurueckKnopf->OnClick();
        pages.push_back(FForm.PageIndex());
    });
    EXPECT_EQ(pages, (std::vector<int>{0, 2, 4, 2}));
}

TEST_F(ExportWizard, ChosenDriversKeepTheirPeriods) {
    AddDriver("D1", "Doe", 1);
    AddDriver("D2", "Roe", 1);
    Run([&] {
        Next();
        FForm.DriverPage->SelectAll(false);
        Next();
        ASSERT_EQ(FForm.SelDriverPage->ListView->GetItemCount(), 2);
        // The date edits apply to the selected rows, so this leaves the second driver as the one
        // to be changed.
        FForm.SelDriverPage->ListView->GetItem(0)->SetSelected(false);
        FForm.DrvBisEdit->SetADate(Day(2024, 3, 5));
        // The hook is called by the test with the day just set. The default start of 1 April lies
        // after the new end of 5 March, so the start is pulled back to 5 March.
        FForm.DrvBisEdit->OnDateChanged(Day(2024, 3, 5));
        EXPECT_EQ(FForm.DrvVonEdit->ADate(), Day(2024, 3, 5)) << "the start moves to the end";
        const auto* second = static_cast<TDriverData*>(FForm.SelDriverPage->ListView->GetItem(1)->Data);
        EXPECT_EQ(second->ExportTo, Day(2024, 3, 5));
        FForm.ZurueckKnopf->OnClick();
        // Dropping the first driver makes the next page fill its list anew. The remaining driver
        // must appear with the period set before, not with the default one.
        FForm.DriverPage->ListView->GetItem(0)->SetSelected(false);
        Next();
        ASSERT_EQ(FForm.SelDriverPage->ListView->GetItemCount(), 1);
        EXPECT_EQ(FForm.SelDriverPage->ListView->GetItem(0)->Key, second->Key);
        EXPECT_EQ(second->ExportFrom, Day(2024, 3, 5));
    });
    // The period is stored in the table's driver, which outlives the wizard, so it must be back at
    // 0 once the form has closed.
    EXPECT_EQ(DriversTable->Find("D1")->ExportTo, 0);
    EXPECT_EQ(DriversTable->Find("D2")->ExportTo, 0);
}

// Each end of a chosen driver's period is changed on its own; the other end follows only when the
// period would end before it starts.
TEST_F(ExportWizard, ChangingOneEndOfAChosenPeriodKeepsTheOther) {
    AddDriver("D1", "Doe", 1);
    AddDriver("D2", "Roe", 1);
    // Each step starts from the result of the one before and lists both periods in full, so a
    // change reaching the wrong driver shows. In the third, a start of 20 April passes D2's end of
    // 10 April and takes it along; in the fourth, an end of 3 April pulls D1's start back from 5
    // April.
    const struct Step {
        const char* key;
        bool from;
        int date;
        int d1From, d1To, d2From, d2To;
    } steps[] = {
        {"D2", false, Day(2024, 4, 10), Day(2024, 4, 1), Day(2024, 4, 30), Day(2024, 4, 1), Day(2024, 4, 10)},
        {"D1", true, Day(2024, 4, 5), Day(2024, 4, 5), Day(2024, 4, 30), Day(2024, 4, 1), Day(2024, 4, 10)},
        {"D2", true, Day(2024, 4, 20), Day(2024, 4, 5), Day(2024, 4, 30), Day(2024, 4, 20), Day(2024, 4, 20)},
        {"D1", false, Day(2024, 4, 3), Day(2024, 4, 3), Day(2024, 4, 3), Day(2024, 4, 20), Day(2024, 4, 20)},
    };
    Run([&] {
        Next();
        FForm.DriverPage->SelectAll(false);
        Next();
        TKuvoListView* list = FForm.SelDriverPage->ListView;
        for (const Step& step : steps) {
            // Exactly one row is selected, the one whose driver the step changes.
            for (int i = 0; i < list->GetItemCount(); ++i)
                list->GetItem(i)->SetSelected(list->GetItem(i)->Key == step.key);
            TZeqDateEdit* edit = step.from ? FForm.DrvVonEdit : FForm.DrvBisEdit;
            edit->SetADate(step.date);
            edit->OnDateChanged(step.date);
            const TDriverData* d1 = DriversTable->Find("D1");
            const TDriverData* d2 = DriversTable->Find("D2");
            const std::string what = std::string(step.key) + (step.from ? " from " : " to ") +
                                     FormatDateTime("dd.mm.yyyy", step.date);
            EXPECT_EQ(d1->ExportFrom, step.d1From) << what;
            EXPECT_EQ(d1->ExportTo, step.d1To) << what;
            EXPECT_EQ(d2->ExportFrom, step.d2From) << what;
            EXPECT_EQ(d2->ExportTo, step.d2To) << what;
        }
    });
}

TEST_F(ExportWizard, TypedArchiveNameGetsItsExtensionAndTheOverwriteQuestion) {
    AddDriver("D1", "Doe", 1);
    std::ofstream(FRoot / "report.zip") << "old";
    std::vector<std::string> questions;
    bool answer = false;
    // The answer is read by reference at each question, so the steps can switch from No to Yes
    // between two clicks.
    FForm.OnAskConfirm = [&](const std::string& question) {
        questions.push_back(question);
        return answer;
    };
    // The hook is global and refers to locals of this test, which is why it is cleared after the
    // run. It types report.txt; the wizard turns that into report.zip, finds the old file and
    // asks.
    SaveFileDialogHook = [&](const TSaveFileRequest&, std::string& typed) {
        typed = (FRoot / "report.txt").string();
        return true;
    };
    Run(
        [&] {
            ChooseKind("FilDrv");
            // D1 is chosen through its key, so three steps without a selection reach the target
            // page.
            Next();
            Next();
            Next();
            ASSERT_EQ(FForm.PageIndex(), 6);
            FForm.rbZip->SetChecked(true);
            const QString preset = FForm.ZipEdit->Text();
            FForm.BrowseZipButton->OnClick();
            EXPECT_EQ(FForm.ZipEdit->Text(), preset) << "No keeps the old name";
            answer = true;
            FForm.BrowseZipButton->OnClick();
            EXPECT_EQ(FForm.ZipEdit->Text().toStdString(), (FRoot / "report.zip").string());
            EXPECT_TRUE(FForm.WeiterKnopf->isEnabled());
        },
        "D1");
    SaveFileDialogHook = nullptr;
    // One question for each click on Browse, the refused one included.
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_NE(questions[0].find((FRoot / "report.zip").string()), std::string::npos);
    // The folder of the accepted archive is remembered, with a slash at its end.
    EXPECT_EQ(RegReadString("ZipExportDir", ""), FRoot.Path().string() + "/");
}

} // namespace
} // namespace qelm
