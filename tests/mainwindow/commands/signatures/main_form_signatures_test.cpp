/*
 * Drives the real main form over a generated archive in a sandbox and checks what its signature
 * commands and caption bar links lead to. The fixture loads the form, writes card files for chosen
 * drivers and then calls a command, a menu item or a link handler directly. Results come back by
 * two routes: a polling timer reads and closes message boxes, and replaceable runners stand in for
 * the larger windows and record their arguments. Since the commands run nested event loops,
 * zero-interval timers can watch the progress panel while a check is still under way. Globals such
 * as the runners, the dialog hook and the mailto handler are shared state.
 */
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/company_details_caption_bar.h"
#include "chrome/driver_details_caption_bar.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "chrome/vehicle_details_caption_bar.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_blue_panel.h"
#include "controls/zeq_label.h"
#include "driverviews/zeq_notebook.h"
#include "evaluation/vehicle_details.h"
#include "platform/shell/open_file_dialog.h"
#include "platform/system/special_folders.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"
#include "tests/fixtures/card_image_builder.h"
#include "tests/fixtures/test_pki.h"
#include "tests/fixtures/vu_image_builder.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"
#include "tests/mainwindow/lists/list_archive.h"
#include "ui/xelt_message.h"

#include <QApplication>
#include <QDesktopServices>
#include <QElapsedTimer>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <fstream>
#include <optional>

namespace qelm {
namespace {

using test::TCardImageBuilder;

// Keys of the generated archive's first two drivers. Tests give these drivers files of their own,
// so the expected file counts depend on which of them was filled.
const std::string First = test::ListDriverKey(0);
const std::string Second = test::ListDriverKey(1);

// Signed by the builder's test keys, so it verifies once the form's root key has been replaced in
// Loaded().
std::vector<std::uint8_t> ValidCard() {
    return TCardImageBuilder{TCardImageBuilder::TypicalContents()}.Build();
}

// A card whose first activity record has one byte changed after signing.
std::vector<std::uint8_t> FlippedActivityCard() {
    // BuildImage is used in place of Build because it also gives the record offsets, which are
    // needed to hit the data of a particular record.
    const test::TCardImage image = TCardImageBuilder{TCardImageBuilder::TypicalContents()}.BuildImage();
    std::vector<std::uint8_t> bytes = image.Bytes;
    // The XOR with 1 always changes the byte, whatever it held, while the length and the stored
    // signature stay as they were. Offset 10 is counted from the start of the record's data, so
    // the record's header remains intact.
    bytes[image.Record(0x0504).DataOffset() + 10] ^= 0x01;
    return bytes;
}

// Creates the missing parent folders first, because an ofstream does not create them and would
// otherwise fail without a word.
void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Closes every message box as it appears and keeps its lines joined by "|".
class TBoxWatcher {
public:
    // A box shown from a command blocks in its own event loop, and this timer fires inside that
    // loop. That lets the box be read and closed while the command is still waiting for it.
    TBoxWatcher() {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (!MsgBox.Form || !MsgBox.Form->isVisible())
                return;
            // Null and empty labels are skipped, and the separator goes in from the second text
            // on. Two filled labels "A" and "B" give "A|B", a single one gives just "A".
            std::string text;
            for (const TZeqLabel* label : MsgBox.Form->Labels)
                if (label && !label->Caption().empty())
                    text += (text.empty() ? "" : "|") + label->Caption();
            Boxes.push_back(text);
            // The text has to be stored before this call, as closing ends the box whose labels
            // were read.
            MsgBox.CloseCurrent();
        });
        FTimer.start(1);
    }
    std::vector<std::string> Boxes;

private:
    QTimer FTimer;
};

// The generated archive with its first two drivers given card files of the card folder, the
// checks trusting the test root; the signature-error window only records what it would show.
class MainFormSignatures : public test::TMainFormSandbox {
protected:
    // The base sandbox is set up before the watcher, and TearDown undoes the two in reverse order.
    // The runner copies its arguments into Shown, so a test can look at them after the command has
    // returned.
    void SetUp() override {
        TMainFormSandbox::SetUp();
        Watcher.emplace();
        ShowSignatureErrorsRunner = [this](QWidget*, const TErrorList& problems, int fileCount, const auto&) {
            Shown.push_back({problems, fileCount});
        };
    }
    void TearDown() override {
        Watcher.reset();
        TMainFormSandbox::TearDown();
    }
    // The archive must be on disk before the form loads it. The root key is set after loading and
    // before any check, since cards from the test builder chain to the test root.
    THobixMainForm_2934& Loaded() {
        test::WriteListArchive(1, 3, 1);
        THobixMainForm_2934& form = LoadedForm(3);
        form.Signatures().SignatureRootKey = test::TestPki().RootKey;
        return form;
    }
    // Replaces the driver's file list and writes the contents as C_<key>_0.DDD, C_<key>_1.DDD and
    // so on. The list holds bare names, while the card folder is prefixed for writing. The
    // assertion leaves just this helper when the driver is unknown, and the calling test goes on.
    void GiveCardFiles(const std::string& key, const std::vector<std::vector<std::uint8_t>>& files) {
        TDriverData* driver = DriversTable->Find(key);
        ASSERT_NE(driver, nullptr);
        driver->CardFiles.clear();
        for (std::size_t i = 0; i < files.size(); ++i) {
            const std::string name = "C_" + key + "_" + std::to_string(i) + ".DDD";
            WriteFile(Settings->CFilesPath() + name, files[i]);
            driver->CardFiles.push_back({name, 0});
        }
    }
    // Goes through the list control's rows, not the table, so it finds what the list currently
    // offers. Without a matching key the selection stays as it was.
    void Select(const std::string& key) {
        TKuvoListView* list = test::ListView(Form(), "FActiveDriverListView");
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItem(i)->Key == key)
                list->SetItemIndex(i);
    }

    // One call of the signature-error window: the problems found and the number of files checked,
    // which includes files without a problem.
    struct TShown {
        TErrorList Problems;
        int FileCount;
    };
    std::vector<TShown> Shown;
    // Held as an optional so that its timer starts in SetUp after the base sandbox and stops in
    // TearDown before the sandbox goes.
    std::optional<TBoxWatcher> Watcher;
    // The boxes shown by the command.
    std::vector<std::string> Boxes(const std::function<void()>& command) {
        // Boxes from earlier commands are dropped first, so the result belongs to this command
        // alone. An empty result means that no box came up.
        Watcher->Boxes.clear();
        command();
        return Watcher->Boxes;
    }
};

// Covers the outcomes that end in a plain box. One file and several files have different wording,
// and a missing selection is reported even though the driver has a file.
TEST_F(MainFormSignatures, TheOutcomeOfASelectedDriversCheck) {
    struct TCase {
        const char* Name;
        int Files;
        bool Select;
        std::string Box;
    } cases[] = {
        {"no files", 0, true, "No files were found for the signature verification."},
        {"no row selected", 1, false, "Please select a driver from the list first."},
        {"one valid file", 1, true, "The digital signature of one file was checked.|No problems were found."},
        {"two valid files", 2, true,
         "The digital signatures of 2 files were checked.|No problems were found."},
    };
    THobixMainForm_2934& form = Loaded();
    for (const TCase& c : cases) {
        // Repeats the same valid card as often as the case asks; with 0 the driver ends up with an
        // empty file list.
        GiveCardFiles(First, std::vector<std::vector<std::uint8_t>>(std::size_t(c.Files), ValidCard()));
        // The form is shared by the cases, so both the selected rows and the current index are
        // cleared. Otherwise the "no row selected" case would still find the row chosen by the
        // case before it.
        test::ListView(form, "FActiveDriverListView")->SelectNone();
        test::ListView(form, "FActiveDriverListView")->SetItemIndex(-1);
        if (c.Select)
            Select(First);
        // A zero-interval timer fires whenever the event loop runs, so even a briefly shown panel
        // is caught. The flag is only ever raised, and must stay false because one or two files
        // are checked without the panel.
        bool panelSeen = false;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] { panelSeen |= !form.InitPanel()->isHidden(); });
        probe.start(0);
        EXPECT_EQ(Boxes([&] { form.CheckDriverSignatures(false); }), std::vector<std::string>{c.Box})
            << c.Name;
        EXPECT_FALSE(panelSeen) << c.Name;
        EXPECT_TRUE(form.isEnabled()) << c.Name;
    }
    EXPECT_TRUE(Shown.empty());
}

// Three files are enough to bring up the panel, unlike the two in the test above. The probe
// samples the window from inside the check's event processing.
TEST_F(MainFormSignatures, ThreeFilesCountThroughTheProgressPanel) {
    THobixMainForm_2934& form = Loaded();
    GiveCardFiles(First, {ValidCard(), ValidCard(), ValidCard()});
    Select(First);
    std::vector<std::string> labels;
    bool disabled = false;
    QElapsedTimer sinceLast;
    // Stays -1 until the panel is seen hidden after the third label, so a panel that never closes
    // also fails the lower bound of 200.
    qint64 lingered = -1;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        disabled |= !form.isEnabled();
        // The probe runs many times per file, so a text is kept only when it differs from the last
        // one. The clock restarts with each new text and ends up measuring from the third label.
        const std::string label = form.InitPanel()->findChild<TZeqLabel*>("InitProgressLabel")->Caption();
        if (!form.InitPanel()->isHidden() && (labels.empty() || labels.back() != label) && !label.empty()) {
            labels.push_back(label);
            sinceLast.start();
        }
        // Taken at the first sample with the panel hidden again. The result box that follows keeps
        // an event loop running, which gives the probe its chance to see this.
        if (!!form.InitPanel()->isHidden() && lingered < 0 && labels.size() == 3)
            lingered = sinceLast.elapsed();
    });
    probe.start(0);
    const std::vector<std::string> boxes = Boxes([&] { form.CheckDriverSignatures(false); });
    EXPECT_EQ(labels, (std::vector<std::string>{"Checking file 1 of 3", "Checking file 2 of 3",
                                                "Checking file 3 of 3"}));
    // The last text must stay readable for at least 200 ms before the panel goes.
    EXPECT_GE(lingered, 200);
    EXPECT_TRUE(disabled);
    EXPECT_EQ(boxes, std::vector<std::string>{
                         "The digital signatures of 3 files were checked.|No problems were found."});
}

// Checks all drivers while a filter matches none of them, so the hidden rows must still be
// covered. The valid card adds to the file count but not to the problems: 2 files, 1 problem.
TEST_F(MainFormSignatures, AFlippedByteReachesTheErrorWindowAlsoForAHiddenRow) {
    THobixMainForm_2934& form = Loaded();
    GiveCardFiles(First, {ValidCard()});
    GiveCardFiles(Second, {FlippedActivityCard()});
    test::ListView(form, "FActiveDriverListView")->ApplyFilter("zzz");
    // With a problem found, the error window takes the place of the result box, so no box may
    // appear.
    EXPECT_EQ(Boxes([&] { form.CheckDriverSignatures(true); }), std::vector<std::string>{});
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].FileCount, 2);
    ASSERT_EQ(Shown[0].Problems.size(), 1u);
    const TError& problem = Shown[0].Problems[0];
    EXPECT_EQ(problem.Kind, 7);
    // The same record that FlippedActivityCard alters, so the problem is pinned to the damaged
    // record and not to the card as a whole.
    EXPECT_EQ(problem.Ident, 0x0504);
    EXPECT_TRUE(problem.IsCard);
    EXPECT_EQ(problem.FileName, Settings->CFilesPath() + "C_" + Second + "_0.DDD");
}

// Mixes a valid card, a damaged vehicle unit file and a path that was never written. The three
// share one error window, and the missing file counts as checked.
TEST_F(MainFormSignatures, ChosenFilesGoToTheirOwnCheckerAndAnUnreadableOneIsAProblem) {
    THobixMainForm_2934& form = Loaded();
    const std::string folder = (FRoot.Path() / "chosen").string() + "/";
    WriteFile(folder + "card.ddd", ValidCard());
    test::TVuImageBuilder vu;
    vu.Contents = test::TVuImageBuilder::TypicalContents();
    std::vector<std::uint8_t> unit = vu.Build();
    // XOR with 0xFF inverts all bits of the middle byte, so it surely differs. Which record that
    // byte lies in depends on the builder's contents, hence no particular kind of problem is
    // expected below.
    unit[unit.size() / 2] ^= 0xFF;
    WriteFile(folder + "unit.ddd", unit);
    form.CheckFileSignatures({folder + "card.ddd", folder + "unit.ddd", folder + "missing.ddd"});
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].FileCount, 3);
    bool unitProblem = false, missingProblem = false;
    for (const TError& problem : Shown[0].Problems) {
        // The valid card may not appear among the problems; on failure the message prints the
        // problem as text.
        EXPECT_NE(problem.FileName, folder + "card.ddd") << SignatureErrorsToText({problem});
        unitProblem |= problem.FileName == folder + "unit.ddd" && !problem.IsCard;
        missingProblem |= problem.FileName == folder + "missing.ddd";
    }
    EXPECT_TRUE(unitProblem);
    EXPECT_TRUE(missingProblem);
    EXPECT_TRUE(form.isEnabled());
}

// An exception from reading a file must reach the caller, but not before the window is usable
// again and the panel is hidden. A window left disabled would lock the user out.
TEST_F(MainFormSignatures, AThrowingCheckLeavesTheWindowEnabled) {
    THobixMainForm_2934& form = Loaded();
    GiveCardFiles(First, {ValidCard()});
    Select(First);
    form.Signatures().ReadCheckedFile = [](const std::string&) -> std::vector<std::uint8_t> {
        throw std::runtime_error("seam");
    };
    EXPECT_THROW(form.CheckDriverSignatures(false), std::runtime_error);
    EXPECT_TRUE(form.isEnabled());
    EXPECT_TRUE(form.InitPanel()->isHidden());
}

TEST_F(MainFormSignatures, SignatureArrowsOpenTheirMenusWhoseItemsRunTheChecks) {
    THobixMainForm_2934& form = Loaded();
    // The form must be visible, since a popup's visibility and its global position are compared
    // below.
    form.show();
    struct TCase {
        const char* Entry;
        const char* Menu;
        std::vector<int> Texts;
    } cases[] = {
        {"FDrvSignatureEntry", "DrvSignaturePopupActionBar", {1414, 1415, 3161}},
        {"FVehSignatureEntry", "VehSignaturePopupActionBar", {1453, 1452, 3161}},
        {"FDrvDeactivateEntry", "DrvDisablePopupActionBar", {2575, 2576, 3595}},
        {"FVehDeactivateEntry", "VehDisablePopupActionBar", {2577, 2578}},
    };
    for (const TCase& c : cases) {
        // The case's entry name is not looked up as an object; it only selects the tool bar and
        // the caption. "FVehDeactivateEntry" contains neither "Drv" nor "Signature", so it leads
        // to FVehicleActiveToolBar and text 2645.
        const bool drivers = std::string(c.Entry).find("Drv") != std::string::npos;
        const int caption = std::string(c.Entry).find("Signature") != std::string::npos ? 1413 : 2645;
        auto* bar = static_cast<TToolBarS*>(
            form.findChild<QWidget*>(drivers ? "FDriverActiveToolBar" : "FVehicleActiveToolBar"));
        ASSERT_NE(bar, nullptr);
        // Stays null both when no caption matches and when the matching entry has no menu, because
        // the dynamic_cast then fails; the assertion covers both.
        TMenuEntryS* arrow = nullptr;
        for (TEntryS* candidate : bar->Entries())
            if (candidate->Caption() == LangText(caption))
                arrow = dynamic_cast<TMenuEntryS*>(candidate);
        ASSERT_NE(arrow, nullptr) << c.Entry;
        arrow->OnDropDown(arrow);
        auto* menu = form.findChild<TXPExActionMenu*>(c.Menu);
        ASSERT_TRUE(menu && menu->isVisible()) << c.Menu;
        // The drop-down point is relative to the tool bar, so it is mapped to the screen before it
        // is compared with the menu's position.
        const TPoint point = arrow->GetDropDownPoint();
        EXPECT_EQ(menu->pos(), arrow->ToolBar->mapToGlobal(QPoint(point.X, point.Y))) << c.Menu;
        std::vector<std::string> texts;
        // The ampersands marking keyboard shortcuts are removed on both sides, so the comparison
        // covers the wording and the order of the items.
        for (const QAction* action : menu->actions())
            texts.push_back(action->text().remove('&').toStdString());
        std::vector<std::string> expected;
        for (int text : c.Texts)
            expected.push_back(QString::fromStdString(LangText(text)).remove('&').toStdString());
        EXPECT_EQ(texts, expected) << c.Menu;
        menu->hide();
    }
    // Clicking the item that checks all drivers must reach the same check as the direct call,
    // shown by the damaged card of the second driver.
    GiveCardFiles(Second, {FlippedActivityCard()});
    auto* all = static_cast<TMenuItem*>(form.findChild<QAction*>("DrvCheckSignatureAllMenuItem"));
    ASSERT_NE(all, nullptr);
    all->OnClick();
    ASSERT_EQ(Shown.size(), 1u);
    EXPECT_EQ(Shown[0].Problems.at(0).Kind, 7);
}

// The two clicks show the start folder being remembered: the first request starts in the documents
// folder, the second in the folder of the files just chosen.
TEST_F(MainFormSignatures, AnyFilesStartWhereTheLastChoiceWasAndGoToTheirOwnCheckers) {
    THobixMainForm_2934& form = Loaded();
    const std::string folder = (FRoot.Path() / "elsewhere").string() + "/";
    WriteFile(folder + "card.ddd", FlippedActivityCard());
    test::TVuImageBuilder vu;
    vu.Contents = test::TVuImageBuilder::TypicalContents();
    std::vector<std::uint8_t> unit = vu.Build();
    unit[unit.size() / 2] ^= 0xFF;
    WriteFile(folder + "unit.ddd", unit);
    std::vector<TOpenFileRequest> requests;
    // Stands in for the open dialog. Returning true means that the user accepted, with the two
    // paths as the choice.
    OpenFilesDialogHook = [&](const TOpenFileRequest& request, std::vector<std::string>& chosen) {
        requests.push_back(request);
        chosen = {folder + "card.ddd", folder + "unit.ddd"};
        return true;
    };
    // The item belongs to the vehicles' menu, yet one of the chosen files is a card. The checker
    // must therefore follow from the file and not from the page.
    auto* any = static_cast<TMenuItem*>(form.findChild<QAction*>("VehCheckSignatureAnyFileMenuItem"));
    ASSERT_NE(any, nullptr);
    any->OnClick();
    any->OnClick();
    // The hook refers to this test's local variables, so it is cleared before they go out of
    // scope.
    OpenFilesDialogHook = nullptr;
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].StartFolder, DocumentsFolder());
    EXPECT_EQ(NameFilters(requests[0].Filter), NameFilters(LangText(1460)));
    EXPECT_EQ(requests[1].StartFolder, folder);
    EXPECT_EQ(RegReadString("CheckBaseDir", ""), folder);
    ASSERT_EQ(Shown.size(), 2u);
    bool card = false, unitChecked = false;
    for (const TError& problem : Shown[0].Problems) {
        card |= problem.FileName == folder + "card.ddd" && problem.IsCard;
        unitChecked |= problem.FileName == folder + "unit.ddd" && !problem.IsCard;
    }
    EXPECT_TRUE(card);
    EXPECT_TRUE(unitChecked);
}

TEST_F(MainFormSignatures, TheFilesLinkOpensTheCardFileWindowOnlyWithFiles) {
    THobixMainForm_2934& form = Loaded();
    std::vector<std::string> opened;
    // Calls the check callback at once, as if the user had started a check in the window. It
    // passes a bare file name, the form in which the driver's list holds it.
    ShowCardFileWindowRunner = [&](QWidget*, const TDriverData& driver, const auto&, const auto& check) {
        opened.push_back(driver.Key);
        check({"C_" + First + "_0.DDD"});
    };
    auto* bar = form.findChild<TDriverDetailsCaptionBar*>("FDriverCaptionBar");
    GiveCardFiles(First, {});
    bar->SetDriver(DriversTable->Find(First));
    EXPECT_EQ(Boxes([&] { bar->OnFilesClick(bar->Driver()); }),
              std::vector<std::string>{"There are no files available for this driver."});
    EXPECT_TRUE(opened.empty());
    GiveCardFiles(First, {FlippedActivityCard()});
    EXPECT_TRUE(Boxes([&] { bar->OnFilesClick(bar->Driver()); }).empty());
    EXPECT_EQ(opened, std::vector<std::string>{First});
    // The damaged card makes the callback visible: its problem arrives in the main window's error
    // runner.
    ASSERT_EQ(Shown.size(), 1u) << "the window's check runs the card check of the main window";
    EXPECT_EQ(Shown[0].FileCount, 1);

    auto* vehicleBar = form.findChild<TVehicleDetailsCaptionBar*>("FVehicleCaptionBar");
    TVehicleData* vehicle = VehiclesTable->Find(test::ListVehicleKey(0));
    ASSERT_NE(vehicle, nullptr);
    std::vector<std::string> vuOpened;
    ShowVuFileWindowRunner = [&](QWidget*, const TVehicleData& shown, const auto&, const auto&) {
        vuOpened.push_back(shown.Key);
    };
    vehicle->VehicleUnitFiles.clear();
    EXPECT_EQ(Boxes([&] { vehicleBar->OnFilesClick(vehicle); }),
              std::vector<std::string>{"There are no files available for this vehicle."});
    EXPECT_TRUE(vuOpened.empty());
    // This file does not exist on disk. An entry in the vehicle's list is enough for the link to
    // open the window.
    vehicle->VehicleUnitFiles.push_back({"M_UNIT.DDD", 0});
    EXPECT_TRUE(Boxes([&] { vehicleBar->OnFilesClick(vehicle); }).empty());
    EXPECT_EQ(vuOpened, std::vector<std::string>{vehicle->Key});
}

// Three states are told apart: no cached model does nothing at all, a model without locks gives a
// box, and a model with a lock opens the window.
TEST_F(MainFormSignatures, TheLocksLinkNeedsACachedModelWithLocks) {
    THobixMainForm_2934& form = Loaded();
    auto* bar = form.findChild<TVehicleDetailsCaptionBar*>("FVehicleCaptionBar");
    TVehicleData* vehicle = VehiclesTable->Find(test::ListVehicleKey(0));
    ASSERT_NE(vehicle, nullptr);
    std::vector<const TVehicleDetailsData*> opened;
    ShowVehicleLocksWindowRunner = [&](QWidget*, TVehicleData& shown, TVehicleDetailsData& model) {
        EXPECT_EQ(&shown, vehicle);
        opened.push_back(&model);
    };
    VehicleDetailsList->Remove(vehicle->Key);
    EXPECT_TRUE(Boxes([&] { bar->OnLocksClick(vehicle); }).empty());
    // Get makes the model again after the removal and keeps it cached, which is why the same click
    // now gets an answer.
    TVehicleDetailsData* model = VehicleDetailsList->Get(vehicle->Key);
    ASSERT_NE(model, nullptr);
    model->Locks.clear();
    EXPECT_EQ(Boxes([&] { bar->OnLocksClick(vehicle); }),
              std::vector<std::string>{"No company locks are saved for this vehicle."});
    EXPECT_TRUE(opened.empty());
    model->Locks.push_back({"lock", std::make_unique<TVehicleLocksData>(TVehicleEventData{})});
    EXPECT_TRUE(Boxes([&] { bar->OnLocksClick(vehicle); }).empty());
    // Compares addresses, so the window must receive the cached model itself and not a copy.
    EXPECT_EQ(opened, std::vector<const TVehicleDetailsData*>{model});
}

TEST_F(MainFormSignatures, TheCompanyLinkShowsTheDriversRowOnItsBranchPage) {
    THobixMainForm_2934& form = Loaded();
    auto* bar = form.findChild<TDriverDetailsCaptionBar*>("FDriverCaptionBar");
    TDriverData* driver = DriversTable->Find(First);
    ASSERT_NE(driver, nullptr);
    ASSERT_FALSE(driver->CompanyId().empty());
    bar->OnCompanyClick(driver);
    EXPECT_EQ(form.findChild<TZeqNotebook*>("_MainNotebook")->GetPageIndex(), 2);
    EXPECT_EQ(test::ListView(form, "FActiveCompanyListView")->SelectedKey(), driver->CompanyId());

    // Back to page 0 first, so that an unwanted jump to the branch page would show once the driver
    // has no company.
    form.findChild<TZeqNotebook*>("_MainNotebook")->SetPageIndex(0);
    driver->LeaveCompany();
    bar->OnCompanyClick(driver);
    EXPECT_EQ(form.findChild<TZeqNotebook*>("_MainNotebook")->GetPageIndex(), 0);
}

// Takes the mailto: links the desktop would open; `during` runs inside each open.
class TMailCatcher : public QObject {
    Q_OBJECT
public:
    std::vector<std::string> Opened;
    std::function<void()> During;
public Q_SLOTS:
    // Qt finds this slot by the name given to setUrlHandler and calls it before openUrl returns,
    // so During runs while the click is still being handled.
    void Open(const QUrl& url) {
        Opened.push_back(url.toString().toStdString());
        if (During)
            During();
    }
};

TEST_F(MainFormSignatures, TheBranchMailLinkOpensOnceAtATimeAndTellsAFailure) {
    THobixMainForm_2934& form = Loaded();
    auto* bar = static_cast<TCompanyDetailsCaptionBar*>(form.findChild<QWidget*>("FCompanyCaptionBar"));
    ASSERT_NE(bar, nullptr);
    TCompanyData branch("FM000099");
    branch.Email = "office@example.org";
    TMailCatcher catcher;
    QDesktopServices::setUrlHandler("mailto", &catcher, "Open");
    bool cursorDuring = false;
    // Clicks the link again from inside the first open. If the second click were let through, it
    // would open the URL again and re-enter this callback without end; one entry in Opened shows
    // that it was dropped.
    catcher.During = [&] {
        cursorDuring = QApplication::overrideCursor() != nullptr;
        bar->OnEmailClick(&branch);
    };
    EXPECT_TRUE(Boxes([&] { bar->OnEmailClick(&branch); }).empty());
    // Taken back while the catcher still exists, since Qt would otherwise keep a handler whose
    // object is gone.
    QDesktopServices::unsetUrlHandler("mailto");
    EXPECT_EQ(catcher.Opened, std::vector<std::string>{"mailto:office@example.org"});
    EXPECT_TRUE(cursorDuring);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // Two addresses in the one field end in the failure box, and the wait cursor must be gone
    // after this path too.
    branch.Email = "two@example.org, three@example.org";
    EXPECT_EQ(Boxes([&] { bar->OnEmailClick(&branch); }),
              std::vector<std::string>{"The default e-mail client could not be started."});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace qelm

#include "main_form_signatures_test.moc"
