// The window's input routing alone: lists on a bare window, the main page and the dialogs as the
// test sets them, and the window's commands noted.
#include "mainwindow/frame/main_window_input.h"

#include "chrome/kuvo_list_scroll_box.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "driverviews/zeq_notebook.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace qelm {
namespace {

// Tests how wheel turns and key presses are routed to lists and commands. This host stands in for
// the window: it answers with the dialog state and main page a test has set, and notes each
// command in Calls in the order it arrives. The fixture puts real lists on a plain widget and
// hands them to TMainWindowInput together with the host. Tests then call Wheel, ShortCut or Filter
// and read the outcome from the return value, the scroll positions, the selected row and Calls.
class TNotedInputHost final : public TMainWindowInputHost {
public:
    bool IsAnyDialogOpen() override { return DialogOpen; }
    int MainPage() override { return Page; }
    void ShowHelpTopic() override { Calls.push_back("help"); }
    void ToggleCalculator() override { Calls.push_back("calculator"); }
    bool MessageShortCut(int key, bool control) override {
        // The key is noted even when the answer is false, so Calls shows that the message tab was
        // asked. Ctrl+A, key 65, is noted as "message 65 ctrl".
        Calls.push_back("message " + std::to_string(key) + (control ? " ctrl" : ""));
        return MessageTakes;
    }

    bool DialogOpen = false;
    int Page = 0;
    bool MessageTakes = false;
    std::vector<std::string> Calls;
};

// The master lists on the left, each pair on a notebook's two tabs and all three pairs one over the
// other as only the main page tells them apart; the branch's two lists on the right.
class MainWindowInput : public testing::Test {
protected:
    void SetUp() override {
        FWindow.setGeometry(0, 0, 900, 600);
        // The driver, vehicle and branch notebooks share one rectangle on purpose: the cursor
        // position alone cannot tell which of their lists is meant.
        F.DriverLists = Notebook({0, 0, 300, 600});
        // Each List call adds a page, so the order of the calls gives the tab: the active list is
        // tab 0, the inactive one tab 1.
        F.ActiveDrivers = List(F.DriverLists);
        F.InactiveDrivers = List(F.DriverLists);
        F.VehicleLists = Notebook({0, 0, 300, 600});
        F.ActiveVehicles = List(F.VehicleLists);
        F.InactiveVehicles = List(F.VehicleLists);
        F.Branches = List(Notebook({0, 0, 300, 600}));
        F.BranchDetails = Notebook({300, 0, 600, 500});
        F.BranchDrivers = List(F.BranchDetails);
        F.BranchVehicles = List(F.BranchDetails);
        F.Messages = List(Notebook({300, 500, 600, 100}));
        // Built only now, when all the list pointers in F are set.
        FInput = std::make_unique<TMainWindowInput>(FWindow, FHost, F);
        // The lists must be on screen in an active window before they can take the keyboard focus
        // or be found under the cursor.
        FWindow.show();
        FWindow.activateWindow();
        QApplication::processEvents();
    }

    TZeqNotebook* Notebook(QRect bounds) {
        // The notebook belongs to FWindow as its Qt child, so nothing here deletes it.
        auto* notebook = new TZeqNotebook(&FWindow);
        notebook->setGeometry(bounds);
        return notebook;
    }
    TKuvoListView* List(TZeqNotebook* notebook) {
        QWidget* page = notebook->AddPage("page");
        auto* list = new TKuvoListView(page, 0);
        list->setGeometry(0, 0, notebook->width(), notebook->height());
        list->AddSection("Name", 100);
        list->BeginUpdate();
        // 200 rows are far more than fit into the notebook, which gives the scroll bar room to
        // move. The numbers in the texts are what the filter test searches for.
        for (int i = 0; i < 200; ++i)
            list->AddItem()->GetTexts().Add("row " + std::to_string(i));
        list->EndUpdate();
        FLists.push_back(list);
        return list;
    }
    static int Position(const TKuvoListView* list) { return list->ScrollBox()->verticalScrollBar()->value(); }
    // Every list goes back to the top, so that a position above 0 afterwards means it was
    // scrolled.
    void ResetPositions() {
        for (TKuvoListView* list : FLists)
            list->ScrollBox()->verticalScrollBar()->setValue(0);
    }
    // The lists that moved since the positions were reset.
    std::vector<TKuvoListView*> Moved() const {
        // Only downward scrolling is noticed, as a list already at the top cannot go further up.
        // The lists come in the order they were created.
        std::vector<TKuvoListView*> moved;
        for (TKuvoListView* list : FLists)
            if (Position(list) > 0)
                moved.push_back(list);
        return moved;
    }
    // x 150 lies within the master lists, which end at 300. Right() at (600, 250) lies on the
    // branch details, above the message list that starts at y 500.
    static QPoint Left() { return {150, 300}; }
    static QPoint Right() { return {600, 250}; }
    QPoint Global(QPoint local) const { return FWindow.mapToGlobal(local); }
    // The scroll box inside the list takes the focus, hence the check for an ancestor of the focus
    // widget. A failed check leaves only this helper, not the test that called it.
    void Focus(TKuvoListView* list, int row) {
        list->SetItemIndex(row);
        list->ScrollBox()->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(list->isAncestorOf(QApplication::focusWidget()));
    }

    // Declared before FInput and so destroyed after it: the input object goes first, then the
    // window with its notebooks and lists.
    QWidget FWindow;
    TMainWindowInputLists F;
    TNotedInputHost FHost;
    std::unique_ptr<TMainWindowInput> FInput;
    std::vector<TKuvoListView*> FLists;
};

TEST_F(MainWindowInput, AWheelTurnGoesToTheShownListUnderTheCursorOfThePageInFront) {
    struct TCase {
        int Page;
        int Tab; // of the page's notebooks
        QPoint At;
        TKuvoListView* TMainWindowInputLists::*Expected; // nullptr: nothing takes the turn
    };
    using L = TMainWindowInputLists;
    // The last three cases have no taker: the branch details lie under Right() but do not belong
    // to page 0, page 3 has no list to scroll, and y 700 is below the window, which is 600 high.
    const TCase cases[] = {
        {0, 0, Left(), &L::ActiveDrivers},
        {0, 1, Left(), &L::InactiveDrivers},
        {1, 0, Left(), &L::ActiveVehicles},
        {1, 1, Left(), &L::InactiveVehicles},
        {2, 0, Left(), &L::Branches},
        {2, 0, Right(), &L::BranchDrivers},
        {2, 1, Right(), &L::BranchVehicles},
        {0, 0, Right(), nullptr},
        {3, 0, Left(), nullptr},
        {2, 0, {150, 700}, nullptr},
    };
    for (const TCase& c : cases) {
        for (TZeqNotebook* notebook : {F.DriverLists, F.VehicleLists, F.BranchDetails})
            notebook->SetPageIndex(c.Tab);
        // Lets the page switches settle before the positions are reset, so that only the wheel
        // turn can move a list.
        QApplication::processEvents();
        ResetPositions();
        FHost.Page = c.Page;
        // -120 is one notch downwards, the only direction in which a list at the top can move.
        const bool taken = FInput->Wheel(Qt::NoModifier, -120, Global(c.At));
        EXPECT_EQ(taken, c.Expected != nullptr) << "page " << c.Page << " tab " << c.Tab;
        const std::vector<TKuvoListView*> expected =
            c.Expected ? std::vector<TKuvoListView*>{F.*c.Expected} : std::vector<TKuvoListView*>{};
        // Comparing all the moved lists also catches a turn that reaches one of the lists lying
        // underneath.
        EXPECT_EQ(Moved(), expected) << "page " << c.Page << " tab " << c.Tab;
    }
}

TEST_F(MainWindowInput, AnOpenDialogKeepsTheWheelFromTheWindow) {
    FHost.DialogOpen = true;
    // The same turn on page 0 scrolls ActiveDrivers when no dialog is open, so the refusal here
    // comes from DialogOpen.
    EXPECT_FALSE(FInput->Wheel(Qt::NoModifier, -120, Global(Left())));
    EXPECT_TRUE(Moved().empty());
}

TEST_F(MainWindowInput, OnlyTheWindowsOwnWidgetsAreRouted) {
    QWidget other;
    other.show();
    const QPoint at = Global(Left());
    QWheelEvent wheel(QPointF(10, 10), at, {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    // The event and its global position are the same in both calls; only the receiving widget
    // differs, and that decides.
    EXPECT_FALSE(FInput->Filter(&other, &wheel));
    EXPECT_TRUE(Moved().empty());
    EXPECT_TRUE(FInput->Filter(F.ActiveDrivers->ScrollBox()->viewport(), &wheel));
    EXPECT_EQ(Moved(), std::vector<TKuvoListView*>{F.ActiveDrivers});

    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    EXPECT_FALSE(FInput->Filter(&other, &f1));
    EXPECT_TRUE(FInput->Filter(&FWindow, &f1));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_F1, Qt::NoModifier);
    EXPECT_FALSE(FInput->Filter(&FWindow, &release));
    // F1 goes to the help command and then to the message tab as well. Neither the other window's
    // key press nor the key release leaves a note.
    EXPECT_EQ(FHost.Calls, (std::vector<std::string>{"help", "message " + std::to_string(Qt::Key_F1)}));
}

TEST_F(MainWindowInput, FunctionKeysRunTheirCommandsAndTheMessageTabSeesEveryKey) {
    // MessageTakes is still false here, so F2 counts as handled because of its own command, while
    // Ctrl+A is left unhandled.
    EXPECT_TRUE(FInput->ShortCut(Qt::Key_F2, Qt::NoModifier));
    EXPECT_FALSE(FInput->ShortCut(Qt::Key_A, Qt::ControlModifier));
    FHost.MessageTakes = true;
    // Shift is not passed on as control, so this note has no " ctrl".
    EXPECT_TRUE(FInput->ShortCut(Qt::Key_A, Qt::ShiftModifier));
    EXPECT_EQ(FHost.Calls, (std::vector<std::string>{"calculator", "message " + std::to_string(Qt::Key_F2),
                                                     "message " + std::to_string(Qt::Key_A) + " ctrl",
                                                     "message " + std::to_string(Qt::Key_A)}));
}

TEST_F(MainWindowInput, UpAndDownMoveTheFocusedListOfThePageByOneRow) {
    struct TCase {
        int Page;
        TKuvoListView* TMainWindowInputLists::*Focused;
        int Rows;
        int Row;
        int Key;
        bool Handled;
        int RowAfter;
    };
    using L = TMainWindowInputLists;
    const TCase cases[] = {
        {0, &L::ActiveDrivers, 200, 0, Qt::Key_Up, true, 0}, // swallowed on the first row
        {0, &L::ActiveDrivers, 200, 4, Qt::Key_Up, true, 3},
        {0, &L::InactiveDrivers, 200, 4, Qt::Key_Down, true, 5},
        {0, &L::Messages, 200, 7, Qt::Key_Down, true, 8},
        {0, &L::Messages, 3, 2, Qt::Key_Down, true, 2}, // the message list stops at its last row
        {1, &L::InactiveVehicles, 200, 0, Qt::Key_Down, true, 1},
        {2, &L::Branches, 200, 3, Qt::Key_Up, true, 2},
        {1, &L::ActiveDrivers, 200, 4, Qt::Key_Down, false, 4}, // not a list of the page in front
        {2, &L::Messages, 3, 1, Qt::Key_Down, false, 1},
        {3, &L::Branches, 200, 4, Qt::Key_Up, false, 4},
    };
    for (const TCase& c : cases) {
        TKuvoListView* list = F.*c.Focused;
        // Rows are only ever removed, and the lists are shared by all cases. A case needing 200
        // rows must therefore stand before one that cuts the same list to 3, as with Messages.
        while (list->GetItemCount() > c.Rows)
            list->DeleteItem(list->GetItemCount() - 1);
        FHost.Page = c.Page;
        Focus(list, c.Row);
        EXPECT_EQ(FInput->ShortCut(c.Key, Qt::NoModifier), c.Handled)
            << "page " << c.Page << " row " << c.Row;
        EXPECT_EQ(list->GetItemIndex(), c.RowAfter) << "page " << c.Page << " row " << c.Row;
    }
    FWindow.setFocus();
    EXPECT_FALSE(FInput->ShortCut(Qt::Key_Down, Qt::NoModifier)) << "no list has the focus";
}

// The search hides the rows with a 1, among them 1 and 10 to 19: the details must never switch to a record
// not shown.
TEST_F(MainWindowInput, UpAndDownOnAFilteredListStepOverTheHiddenRows) {
    TKuvoListView* list = F.ActiveDrivers;
    // The search texts are brought up to date with the rows' texts before the filter is applied.
    for (int i = 0; i < list->GetItemCount(); ++i)
        list->GetItem(i)->UpdateSearchText();
    list->ApplyFilter("-1");
    // Makes sure the filter has taken effect; with row 1 still shown the steps below would prove
    // nothing.
    ASSERT_FALSE(list->GetItem(1)->Visible());
    FHost.Page = 0;
    struct TStep {
        int Row;
        int Key;
        int RowAfter;
    };
    // Rows 0, 2 to 9 and 20 are shown around the gaps. Down from 0 passes 1 and lands on 2, down
    // from 9 passes 10 to 19 and lands on 20, and the two upward steps go back over the same gaps.
    const TStep steps[] = {
        {0, Qt::Key_Down, 2}, {9, Qt::Key_Down, 20}, {20, Qt::Key_Up, 9}, {2, Qt::Key_Up, 0}};
    for (const TStep& step : steps) {
        Focus(list, step.Row);
        EXPECT_TRUE(FInput->ShortCut(step.Key, Qt::NoModifier));
        EXPECT_EQ(list->GetItemIndex(), step.RowAfter) << "from row " << step.Row;
    }
}

} // namespace
} // namespace qelm
