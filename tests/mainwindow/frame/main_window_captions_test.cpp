// The window's own controls take the texts of a language chosen after they were built: each
// control the number of its own text.
#include "mainwindow/frame/main_window_captions.h"

#include "chrome/entry_s.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "chrome/xelt_main_tabs_header.h"
#include "chrome/xelt_page_control_tabs_header.h"
#include "chrome/xelt_tab.h"
#include "controls/menu_item.h"
#include "controls/zeq_main_title_panel.h"
#include "startup/languages.h"
#include "startup/text_tools.h"
#include "tests/mainwindow/frame/laid_down_window.h"

#include <span>
#include <vector>

namespace qelm {
namespace {

// Checks that controls built under one language show the texts of another one chosen afterwards.
// SetUp lays the window down in English and then selects German, and ApplyAll brings the new texts
// onto the controls. The tests read the captions back and compare them with what LangText, or a
// caption built from it, gives for the expected number. LangText answers in the language selected
// at the moment of the call, so expected texts must be looked up after the switch.
constexpr int English = 9;
constexpr int German = 7;

// Built in English, captioned in German.
class MainWindowCaptions : public test::TLaidDownWindow {
protected:
    // Languages has to exist with English selected before the base class lays the window down, as
    // the controls take their first texts there. German comes last, so a German caption can only
    // have arrived through FCaptions.
    void SetUp() override {
        Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, English);
        Languages->SelectLanguage(English);
        TLaidDownWindow::SetUp();
        Languages->SelectLanguage(German);
    }
    // The reverse of SetUp: the window is taken down while Languages still exists.
    void TearDown() override {
        TLaidDownWindow::TearDown();
        Languages.reset();
    }
    void ApplyAll() {
        FCaptions.ApplyTitleBar(FMasters);
        FCaptions.ApplyBarsAndLists(FMasters);
        FCaptions.RewriteNeverArchivedRows(FMasters);
    }
    // The captions come in tab order, so a comparison also fails on swapped, missing or extra
    // tabs.
    static std::vector<std::string> TabCaptions(const TXeltTabsHeader* tabs) {
        std::vector<std::string> captions;
        for (int i = 0; i < tabs->TabCount(); ++i)
            captions.push_back(tabs->Tab(i).Caption);
        return captions;
    }
    static std::vector<std::string> ColumnCaptions(TKuvoListView* list) {
        std::vector<std::string> captions;
        for (int i = 0; i < list->GetSectionCount(); ++i)
            captions.push_back(list->GetSection(i)->Caption());
        return captions;
    }
    // Looks the numbers up at once in the selected language; the result does not follow a later
    // switch.
    static std::vector<std::string> Texts(std::initializer_list<int> numbers) {
        std::vector<std::string> texts;
        for (int number : numbers)
            texts.push_back(LangText(number));
        return texts;
    }

    // C is a member of the base fixture and so already constructed here; this happens before SetUp
    // selects a language.
    TMainWindowCaptions FCaptions{C};
};

TEST_F(MainWindowCaptions, TabStripsAndColumnsTakeTheirOwnTexts) {
    // Without this check the test could pass on captions that never changed, for instance if both
    // languages gave the same text.
    ASSERT_NE(C.FDetailTabs.Driver->Tab(0).Caption, LangText(2690)) << "built in the other language";
    ApplyAll();
    EXPECT_EQ(C.FTitleBar->Caption(), "Qelm 3");
    const TMasterListControls& m = FMasters.Controls();
    // The Shown vectors are copies taken while the table is built, so ApplyAll must have run
    // before it.
    const struct {
        const char* Name;
        std::vector<std::string> Shown;
        std::vector<std::string> Expected;
    } cases[] = {
        {"main tabs", TabCaptions(C.FMainTabsHeader), Texts({1067, 1208, 2530})},
        {"driver list tabs", TabCaptions(m.DriverTabs), Texts({2535, 2536})},
        {"branch list tabs", TabCaptions(m.BranchTabs), Texts({2535})},
        {"driver details", TabCaptions(C.FDetailTabs.Driver), Texts({2690, 1069, 3248, 3524, 2319})},
        {"vehicle details", TabCaptions(C.FDetailTabs.Vehicle), Texts({2690, 1069, 1502})},
        {"branch details", TabCaptions(C.FDetailTabs.Company), Texts({2652, 1208})},
        {"active drivers", ColumnCaptions(m.ActiveDrivers), Texts({1309, 1310, 1311, 2748})},
        {"inactive vehicles", ColumnCaptions(m.InactiveVehicles), Texts({1356, 1311})},
        {"messages", ColumnCaptions(C.FLists.Messages), Texts({2317, 2096, 3186})},
        {"branch vehicles", ColumnCaptions(C.FLists.BranchVehicles),
         Texts({1356, 2608, 2607, 2611, 2625, 2626, 1501})},
        {"branch drivers", ColumnCaptions(C.FLists.BranchDrivers),
         Texts({1081, 1080, 1650, 2664, 2663, 1963, 1083, 1116, 2926, 2927, 2925})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Name;
}

TEST_F(MainWindowCaptions, EveryEntryAndMenuItemTakesItsOwnText) {
    ApplyAll();
    for (const TMainEntrySpec& spec : MainEntries) {
        const TEntryS& entry = *(C.FEntries.*spec.Slot);
        const std::string caption = LangText(spec.Caption);
        // With StripAccelerators set, a text such as "&Print" is expected as "Print"; otherwise
        // the ampersand stays.
        EXPECT_EQ(entry.Caption(), spec.StripAccelerators ? RemoveAmpersands(caption) : caption)
            << spec.Field;
        // A Short of 0 means the entry has no short text to compare.
        if (spec.Short) {
            EXPECT_EQ(entry.ShortCaption(), LangText(spec.Short)) << spec.Field;
        }
    }
    // Both sides rest on MenuCaption, so this shows that each item got its own caption, not how a
    // caption is put together.
    for (const TMainMenuSpec& spec : MainMenus)
        EXPECT_EQ((C.FMenuItems.*spec.Slot)->Caption(), MenuCaption(spec)) << spec.Item;
}

// Only a row marked never archived, and only in its days column, says so in the new language.
TEST_F(MainWindowCaptions, NeverArchivedRowsSayItInTheNewLanguage) {
    const TMasterListControls& m = FMasters.Controls();
    // The caption is the first column.
    auto row = [](TKuvoListView* list, bool neverArchived, std::initializer_list<const char*> texts) {
        TListViewItem* item = list->AddItem();
        // The caption becomes Texts()[0], the key by which the rows are found again below.
        item->SetCaption(*texts.begin());
        for (const char* text : std::span(texts).subspan(1))
            item->GetTexts().Add(text);
        item->UserFlag1 = neverArchived;
    };
    // The rows move as the lists sort them again.
    auto texts = [](TKuvoListView* list, const std::string& first) {
        // Collects the columns of every row with that first text, so the names must be unique
        // within a list. An unknown name gives an empty vector.
        std::vector<std::string> shown;
        for (int i = 0; i < list->GetItemCount(); ++i)
            if (list->GetItem(i)->Texts()[0] == first)
                for (int column = 0; column < list->GetItem(i)->Texts().Count(); ++column)
                    shown.push_back(list->GetItem(i)->Texts()[column]);
        return shown;
    };
    // The days column is the third for drivers and the second for vehicles. Novak and B-XY 1 are
    // marked and have it; Berg has it but is not marked, so "12" must stay; Lind is marked but has
    // only two texts, and no third may be added.
    row(m.ActiveDrivers, true, {"Novak", "Jana", "old"});
    row(m.InactiveDrivers, false, {"Berg", "Ole", "12"});
    row(m.InactiveDrivers, true, {"Lind", "Eva"});
    row(m.ActiveVehicles, true, {"B-XY 1", "old"});
    ApplyAll();
    const std::string notArchived = LangText(1357);
    using T = std::vector<std::string>;
    EXPECT_EQ(texts(m.ActiveDrivers, "Novak"), (T{"Novak", "Jana", notArchived}));
    EXPECT_EQ(texts(m.InactiveDrivers, "Berg"), (T{"Berg", "Ole", "12"}));
    EXPECT_EQ(texts(m.InactiveDrivers, "Lind"), (T{"Lind", "Eva"}));
    EXPECT_EQ(texts(m.ActiveVehicles, "B-XY 1"), (T{"B-XY 1", notArchived}));
}

} // namespace
} // namespace qelm
