/*
 * Exercises the edit through synthetic key, mouse, input method and tool tip events and checks its
 * text, caret, selection, undo history and pixels. The fixture makes characters 8 px wide, so
 * caret positions can be worked out from indices. NewEdit hooks up callbacks that record into the
 * fixture's shared Selections and Changes. Tests that need real focus run their steps from a zero
 * timer inside a modal form, and tests that inspect painted text drop the fixed metrics first.
 */
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "platform/shell/wide_clipboard.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "render.h"
#include "tests/support/shown_text.h"
#include <QHelpEvent>
#include <QKeyEvent>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace qelm {
namespace {

using Sel = std::pair<int, int>;
constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;

// Delivered synchronously and straight to the widget, so it needs no focus and the result can be
// checked on the next line.
void Key(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(to, &e);
}

void Keys(QWidget* to, int key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    for (int i = 0; i < times; ++i)
        Key(to, key, modifiers);
}

// Sends one event per UTF-16 unit, with key code 0 so that only the text acts. A surrogate pair
// would arrive as two halves; it has to be sent whole through Key.
void Type(QWidget* to, const QString& text) {
    for (QChar c : text)
        Key(to, 0, Qt::NoModifier, QString(c));
}

// Every character 8 px wide, so that positions can be counted.
class JaqoEditTest : public ::testing::Test {
protected:
    void SetUp() override { SetTextMetrics(&FMetrics); }
    // SetTextMetrics was given a pointer to a member, so it is taken back here, before the
    // fixture's members are destroyed.
    void TearDown() override { SetTextMetrics(nullptr); }

    TJaqoEdit* NewEdit(const QString& text = {}, TAlignment alignment = taLeftJustify) {
        auto* edit = new TJaqoEdit(&FParent);
        edit->SetTextAlignment(alignment);
        edit->SetText(text);
        // Hooked up after SetText, so the initial text leaves no entry. The start counts from 1,
        // and the length is negative when the caret lies before the anchor: {4, 3} covers indices
        // 3 to 5.
        edit->OnSelectionChanged = [this](int start, int length) { Selections.push_back({start, length}); };
        edit->OnChange = [this] { ++Changes; };
        return edit;
    }

    TFixedTextMetrics FMetrics{8, 10, 3};
    QWidget FParent;
    std::vector<Sel> Selections;
    int Changes = 0;
};

// The tip shows the typed text as typed, also where it looks like rich text.
TEST_F(JaqoEditTest, TheTipShowsTheTextAsTyped) {
    FParent.resize(300, 40);
    FParent.show();
    for (const QString text : {"<b>Anna</b>", "A < B  &  C", "&lt;", "<i>x"}) {
        TJaqoEdit* edit = NewEdit(text);
        edit->setGeometry(0, 0, 40, 20);
        QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(edit, &tip);
        EXPECT_EQ(test::ShownTip(QToolTip::text()), FromQString(text));
        delete edit;
    }
    QToolTip::hideText();
}

TEST_F(JaqoEditTest, GeometryAndScrollingOfALongText) {
    TJaqoEdit* edit = NewEdit();
    EXPECT_EQ(edit->size(), QSize(200, 19));
    EXPECT_EQ(edit->XL(), 5);
    EXPECT_EQ(edit->XR(), 195);
    EXPECT_EQ(edit->CaretX(), 5);
    edit->SetShowSerchImage(true);
    EXPECT_EQ(edit->XL(), 20);
    EXPECT_EQ(edit->LeftIndent(), 4);
    edit->SetShowSerchImage(false);

    edit->SetText(QString(30, 'x'));
    Key(edit, Qt::Key_End);
    // Between 5 and 195 there is room for 23 whole characters. With the caret after character 30,
    // seven are scrolled off; FirstVisible counts from 1 and so is 8, and the caret stands at 5 +
    // 23 * 8 = 189.
    EXPECT_EQ(edit->State().FirstVisible, 8);
    EXPECT_EQ(edit->CaretX(), 189);
    // With an unmoved view the caret at index 7 would stand on the left edge, 5. Instead the view
    // has gone back to the first character, which gives 5 + 7 * 8 = 61.
    Keys(edit, Qt::Key_Left, 23);
    EXPECT_EQ(edit->CaretIndex(), 7);
    EXPECT_EQ(edit->State().FirstVisible, 1);
    EXPECT_EQ(edit->CaretX(), 61);
    Key(edit, Qt::Key_Home);
    EXPECT_EQ(edit->CaretX(), 5);
}

TEST_F(JaqoEditTest, CaretStaysOnItsCharacterWhatEverMovesIt) {
    // Word steps may leave the view by several characters at once; the caret must still stand at its index.
    TJaqoEdit* edit = NewEdit("alpha beta gamma delta epsilon zeta eta theta iota kappa");
    const std::vector<std::pair<int, Qt::KeyboardModifiers>> keys{
        {Qt::Key_End, {}},     {Qt::Key_Left, Ctrl},          {Qt::Key_Left, Ctrl},  {Qt::Key_Left, Ctrl},
        {Qt::Key_Left, Ctrl},  {Qt::Key_Left, Ctrl},          {Qt::Key_Left, Ctrl},  {Qt::Key_Left, Ctrl},
        {Qt::Key_Left, {}},    {Qt::Key_Right, Ctrl},         {Qt::Key_Right, Ctrl}, {Qt::Key_Right, Ctrl},
        {Qt::Key_Right, Ctrl}, {Qt::Key_Right, Ctrl},         {Qt::Key_Right, {}},   {Qt::Key_Right, Ctrl},
        {Qt::Key_Home, {}},    {Qt::Key_Right, Ctrl | Shift}, {Qt::Key_End, Shift}};
    for (auto [key, modifiers] : keys) {
        Key(edit, key, modifiers);
        const TEditState& s = edit->State();
        EXPECT_EQ(s.CaretX, edit->XL() + 8 * (s.CaretIndex - (s.FirstVisible - 1))) << key;
        EXPECT_GE(s.CaretX, edit->XL());
        EXPECT_LE(s.CaretX, edit->XR());
    }
}

TEST_F(JaqoEditTest, ClickLandsOnTheNearerBoundary) {
    struct Case {
        TAlignment alignment;
        const char* text;
        int x, index;
    };
    // The boundaries of abc are at 5, 13, 21 and 29: x 9 is halfway between the first two and goes
    // right, 8 goes left. Right-aligned ab runs from 179 to 195, so 191 is the halfway point
    // there. Points beyond the text go to its nearer end.
    const Case cases[] = {{taLeftJustify, "abc", 9, 1},   {taLeftJustify, "abc", 8, 0},
                          {taLeftJustify, "abc", 500, 3}, {taRightJustify, "ab", 191, 2},
                          {taRightJustify, "ab", 190, 1}, {taRightJustify, "ab", 0, 0}};
    for (const Case& c : cases) {
        TJaqoEdit* edit = NewEdit(c.text, c.alignment);
        // Starts the caret at the end, so that a result of 0 can only come from the click.
        Key(edit, Qt::Key_End);
        test::Click(edit, {c.x, 9});
        EXPECT_EQ(edit->CaretIndex(), c.index) << c.text << " at " << c.x;
        EXPECT_EQ(edit->SelLength(), 0);
    }
}

TEST_F(JaqoEditTest, KeyTable) {
    // Ctrl steps stop at word starts: back from 9 to 6 and 0, then forward across abc and all
    // three blanks to 6. With no further word, the end of the text is the stop.
    TJaqoEdit* edit = NewEdit("abc   def");
    Key(edit, Qt::Key_End);
    Key(edit, Qt::Key_Left, Ctrl);
    EXPECT_EQ(edit->CaretIndex(), 6);
    Key(edit, Qt::Key_Left, Ctrl);
    EXPECT_EQ(edit->CaretIndex(), 0);
    Key(edit, Qt::Key_Right, Ctrl);
    EXPECT_EQ(edit->CaretIndex(), 6);
    Key(edit, Qt::Key_Right, Ctrl);
    EXPECT_EQ(edit->CaretIndex(), 9);

    edit->SetText("abcdef");
    Keys(edit, Qt::Key_Right, 3);
    Selections.clear();
    Key(edit, Qt::Key_End, Shift);
    Key(edit, Qt::Key_Home, Shift);
    // The anchor stays at 3 while the caret goes to either side of it. The second selection is
    // reported with length -3, whereas SelStart and SelLength give it normalised as 0 and 3.
    EXPECT_EQ(Selections, (std::vector<Sel>{{4, 3}, {1, -3}}));
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 3);
    Key(edit, Qt::Key_Right);
    EXPECT_EQ(Selections.back(), Sel(0, 0));
    EXPECT_EQ(edit->SelLength(), 0);

    Key(edit, Qt::Key_Up);
    Key(edit, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(edit->Text(), "abcdef");
    Key(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "bcdef");
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "cdef");
    Key(edit, Qt::Key_A, Ctrl);
    EXPECT_EQ(Selections.back(), Sel(1, 4));
    // All four characters are still selected, so Delete or the typed x would change the text if
    // the edit were not read-only.
    edit->SetReadOnly(true);
    Key(edit, Qt::Key_Delete);
    Type(edit, "x");
    EXPECT_EQ(edit->Text(), "cdef");
}

TEST_F(JaqoEditTest, TypingFilters) {
    TJaqoEdit* edit = NewEdit("abc");
    edit->SetMaxLength(3);
    Key(edit, Qt::Key_End);
    Type(edit, "d");
    EXPECT_EQ(edit->Text(), "abc");
    Key(edit, Qt::Key_Left);
    Key(edit, Qt::Key_Left, Shift);
    // A full field still takes a character that replaces a selection: b gives way to x and the
    // length stays 3. Lowering the limit then cuts the text at its end.
    Type(edit, "x");
    EXPECT_EQ(edit->Text(), "axc");
    edit->SetMaxLength(2);
    EXPECT_EQ(edit->Text(), "ax");

    TJaqoEdit* digits = NewEdit();
    digits->SetValidChars(CharRange('0', '9'));
    Type(digits, "4a2");
    EXPECT_EQ(digits->Text(), "42");
    WideClipboard.SetAsWideText("a1b2");
    Key(digits, Qt::Key_V, Ctrl);
    EXPECT_EQ(digits->Text(), "4212");

    TJaqoEdit* free = NewEdit();
    WideClipboard.SetAsWideText("one\ntwo");
    Key(free, Qt::Key_V, Ctrl);
    EXPECT_EQ(free->Text(), "one\ntwo");
    Type(free, "\t");
    EXPECT_EQ(free->Text(), "one\ntwo");

    TJaqoEdit* upper = NewEdit();
    upper->SetCharCase(ecUpperCase);
    // The ß stays as it is instead of growing to SS. Changing the case later also converts the
    // text already there.
    Type(upper, QString::fromUtf8("äß"));
    EXPECT_EQ(upper->Text(), QString::fromUtf8("Äß"));
    upper->SetCharCase(ecLowerCase);
    EXPECT_EQ(upper->Text(), QString::fromUtf8("äß"));
}

TEST_F(JaqoEditTest, SurrogatePairsAreNeverSplit) {
    // One character of two UTF-16 units, so index 2 in the text below lies inside it. The arrow
    // keys go from 1 to 3 and back, and Delete and Backspace remove both units.
    const QString truck = QString::fromUtf8("\xF0\x9F\x9A\x9A");
    TJaqoEdit* edit = NewEdit("a" + truck + "b");
    Keys(edit, Qt::Key_Right, 2);
    EXPECT_EQ(edit->CaretIndex(), 3);
    Key(edit, Qt::Key_Left);
    EXPECT_EQ(edit->CaretIndex(), 1);
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "ab");
    edit->SetText("a" + truck);
    Key(edit, Qt::Key_End);
    Key(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "a");
    // One unit is free but the pair needs two, so it is dropped whole.
    edit->SetMaxLength(2);
    Key(edit, 0, Qt::NoModifier, truck);
    EXPECT_EQ(edit->Text(), "a");
    // Zero lifts the limit and lets all four units in. The limit of 3 would then cut the pair in
    // half, so only xy remains; likewise a caret set to 2 moves back to 1.
    edit->SetMaxLength(0);
    edit->SetText("xy" + truck);
    edit->SetMaxLength(3);
    EXPECT_EQ(edit->Text(), "xy");
    edit->SetText("a" + truck);
    edit->SetCaretIndex(2);
    EXPECT_EQ(edit->CaretIndex(), 1);
}

TEST_F(JaqoEditTest, RightAlignedTextGrowsToTheLeft) {
    TJaqoEdit* edit = NewEdit({}, taRightJustify);
    EXPECT_EQ(edit->CaretX(), 195);
    Type(edit, "12");
    EXPECT_EQ(edit->Text(), "12");
    EXPECT_EQ(edit->CaretX(), 195);
    Key(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->Text(), "1");
    EXPECT_EQ(edit->CaretX(), 195);
    Key(edit, Qt::Key_Home);
    EXPECT_EQ(edit->CaretX(), 187);
    Key(edit, Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(edit->CaretX(), 195);

    // Text set from code puts the caret before the first character, where typing then goes.
    Type(edit, "99");
    edit->SetText("1250");
    EXPECT_EQ(edit->CaretIndex(), 0);
    EXPECT_EQ(edit->CaretX(), 195 - 4 * 8);
    // The text grows 8 px to the left while the caret moves one character on, and the two cancel
    // out: four characters still follow the caret, at 195 - 32 = 163.
    Type(edit, "-");
    EXPECT_EQ(edit->Text(), "-1250");
    EXPECT_EQ(edit->CaretX(), 195 - 4 * 8);
}

TEST_F(JaqoEditTest, MouseSelectsByDraggingAndADoubleClickIsASecondPress) {
    TJaqoEdit* edit = NewEdit("abcdef");
    test::SendMouse(edit, QEvent::MouseButtonPress, {13, 9});
    // In a drag no button changes, but the left one is held. The mouse goes from index (13 - 5) /
    // 8 = 1 to (37 - 5) / 8 = 4.
    QMouseEvent drag(QEvent::MouseMove, QPointF(37, 9), QPointF(edit->mapToGlobal(QPoint(37, 9))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drag);
    test::SendMouse(edit, QEvent::MouseButtonRelease, {37, 9});
    EXPECT_EQ(Selections.back(), Sel(2, 3));
    EXPECT_EQ(edit->SelStart(), 1);

    test::Click(edit, {21, 9});
    // Qt sends the second press of a double click as this event type. Here it places the caret, at
    // (21 - 5) / 8 = 2, and selects no word.
    test::SendMouse(edit, QEvent::MouseButtonDblClick, {21, 9});
    test::SendMouse(edit, QEvent::MouseButtonRelease, {21, 9});
    EXPECT_EQ(edit->CaretIndex(), 2);
    EXPECT_EQ(edit->SelLength(), 0);
    EXPECT_EQ(edit->State().SelAnchor, 0);
}

TEST_F(JaqoEditTest, UndoAndRedo) {
    TJaqoEdit* edit = NewEdit("x");
    Key(edit, Qt::Key_End);
    Type(edit, "ab");
    Key(edit, Qt::Key_Z, Ctrl);
    EXPECT_EQ(edit->Text(), "xa");
    EXPECT_EQ(edit->CaretIndex(), 2);
    Key(edit, Qt::Key_Y, Ctrl);
    EXPECT_EQ(edit->Text(), "xab");
    EXPECT_EQ(edit->CaretIndex(), 3);
    Key(edit, Qt::Key_Z, Ctrl);
    // A new change discards the redo steps, so Ctrl+Y does nothing. Of the five undos that follow,
    // two have a step to take back and the rest must be harmless.
    Type(edit, "c");
    EXPECT_EQ(edit->Text(), "xac");
    Key(edit, Qt::Key_Y, Ctrl);
    EXPECT_EQ(edit->Text(), "xac");
    Keys(edit, Qt::Key_Z, 5, Ctrl);
    EXPECT_EQ(edit->Text(), "x");
    EXPECT_LE(edit->CaretIndex(), 1);

    edit->SetText("abcd");
    Key(edit, Qt::Key_Right);
    Keys(edit, Qt::Key_Right, 2, Shift);
    // Removing the selection and inserting X form one undo step, which also brings the selection
    // back.
    Type(edit, "X");
    EXPECT_EQ(edit->Text(), "aXd");
    Key(edit, Qt::Key_Z, Ctrl);
    EXPECT_EQ(edit->Text(), "abcd");
    EXPECT_EQ(edit->SelStart(), 1);
    EXPECT_EQ(edit->SelLength(), 2);

    // SetText empties the history, so the undo cannot return to abcd.
    edit->SetText("fresh");
    Key(edit, Qt::Key_Z, Ctrl);
    EXPECT_EQ(edit->Text(), "fresh");
}

TEST_F(JaqoEditTest, ChangeFiresForEveryUserChangeButNotForText) {
    TJaqoEdit* edit = NewEdit("abc");
    EXPECT_EQ(Changes, 0);
    Key(edit, Qt::Key_End);
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
    };
    // The text goes through abcd, abc, bc, empty, bc, empty and bc, so seven of the nine keys
    // change it. Cut has to come before paste, as it fills the clipboard.
    const Step steps[] = {
        {0, {}, "d"},          {Qt::Key_Backspace, {}, {}}, {Qt::Key_Home, {}, {}}, {Qt::Key_Delete, {}, {}},
        {Qt::Key_A, Ctrl, {}}, {Qt::Key_X, Ctrl, {}},       {Qt::Key_V, Ctrl, {}},  {Qt::Key_Z, Ctrl, {}},
        {Qt::Key_Y, Ctrl, {}}};
    int expected = 0;
    for (const Step& s : steps) {
        Key(edit, s.key, s.modifiers, s.text);
        bool changes = s.key != Qt::Key_Home && s.key != Qt::Key_A;
        expected += changes ? 1 : 0;
        EXPECT_EQ(Changes, expected) << s.key;
    }
    EXPECT_EQ(edit->Text(), "bc");
    edit->SetText("other");
    EXPECT_EQ(Changes, expected);
}

TEST_F(JaqoEditTest, PastingIntoAFullFieldCutsThePastedTextAndKeepsTheRest) {
    TJaqoEdit* edit = NewEdit("abc");
    edit->SetMaxLength(5);
    Key(edit, Qt::Key_Right);
    // Only two places are free: XY goes in at index 1 and Z is dropped, rather than bc being
    // pushed out. One undo takes back the whole paste.
    WideClipboard.SetAsWideText("XYZ");
    Key(edit, Qt::Key_V, Ctrl);
    EXPECT_EQ(edit->Text(), "aXYbc");
    EXPECT_EQ(edit->CaretIndex(), 3);
    Key(edit, Qt::Key_Z, Ctrl);
    EXPECT_EQ(edit->Text(), "abc");
}

TEST_F(JaqoEditTest, ClipboardKeys) {
    TJaqoEdit* edit = NewEdit(QString::fromUtf8("in Zürich ŞĂ"));
    Keys(edit, Qt::Key_Right, 3);
    Key(edit, Qt::Key_End, Shift);
    Key(edit, Qt::Key_C, Ctrl);
    EXPECT_EQ(FromQString(WideClipboard.GetAsWideText()), "Zürich ŞĂ");
    WideClipboard.SetAsWideText("none");
    Key(edit, Qt::Key_Insert, Ctrl);
    EXPECT_EQ(FromQString(WideClipboard.GetAsWideText()), "Zürich ŞĂ");
    Key(edit, Qt::Key_Delete, Shift);
    EXPECT_EQ(edit->Text(), "in ");
    Key(edit, Qt::Key_Insert, Shift);
    Key(edit, Qt::Key_Insert, Shift);
    EXPECT_EQ(FromQString(edit->Text()), "in Zürich ŞĂZürich ŞĂ");
    EXPECT_EQ(edit->HintText(), "in Zürich ŞĂZürich ŞĂ");

    TJaqoEdit* password = NewEdit("geheim");
    password->SetPasswordChar('*');
    Key(password, Qt::Key_A, Ctrl);
    // With the whole password selected, neither the copy nor the cut keys may replace this marker,
    // and Shift+Delete must not delete the text either.
    WideClipboard.SetAsWideText("sentinel");
    Key(password, Qt::Key_C, Ctrl);
    Key(password, Qt::Key_X, Ctrl);
    Key(password, Qt::Key_Delete, Shift);
    EXPECT_EQ(WideClipboard.GetAsWideText(), "sentinel");
    EXPECT_EQ(password->Text(), "geheim");
    EXPECT_EQ(password->HintText(), "");
    // The literal is split because c and d are hex digits and would be read as part of the last
    // escape. Its six UTF-16 units are five characters, so the caret stands after five mask signs,
    // 40 px from XL.
    password->SetText(QString::fromUtf8("ab\xF0\x9F\x9A\x9A"
                                        "cd"));
    Key(password, Qt::Key_End);
    EXPECT_EQ(password->CaretX(), password->XL() + 5 * 8);

    TJaqoEdit* empty = NewEdit();
    EXPECT_EQ(empty->HintText(), "");
    empty->SetEmptyText(QString::fromUtf8("Suche …"));
    EXPECT_EQ(empty->HintText(), "Suche …");
}

TEST_F(JaqoEditTest, InputMethodsTypeCommittedTextAndSeeNoPassword) {
    TJaqoEdit* edit = NewEdit();
    QInputMethodEvent composed({}, {});
    composed.setCommitString(QString::fromUtf8("ăî"));
    QApplication::sendEvent(edit, &composed);
    EXPECT_EQ(edit->Text(), QString::fromUtf8("ăî"));
    EXPECT_EQ(edit->inputMethodQuery(Qt::ImSurroundingText).toString(), edit->Text());
    edit->SetPasswordChar('*');
    EXPECT_EQ(edit->inputMethodQuery(Qt::ImSurroundingText).toString(), "");
    EXPECT_TRUE(edit->inputMethodQuery(Qt::ImHints).toInt() & Qt::ImhHiddenText);
}

TEST_F(JaqoEditTest, FocusAndDialogKeysInAForm) {
    TForm form;
    form.resize(300, 100);
    auto* ok = new TZeqButton(&form);
    auto* cancel = new TZeqButton(&form);
    auto* edit = new TJaqoEdit(&form);
    auto* other = new TJaqoEdit(&form);
    edit->move(0, 40);
    other->move(0, 70);
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    edit->SetText("abcdef");
    std::vector<Sel> selections;
    edit->OnSelectionChanged = [&](int start, int length) { selections.push_back({start, length}); };
    int returns = 0;
    edit->OnReturnPressed = [&] { ++returns; };
    // Runs once ShowModal below has started its event loop. The locals captured by reference stay
    // alive, since ShowModal returns only when the form is done.
    QTimer::singleShot(0, [&] {
        form.activateWindow();
        QApplication::processEvents();
        cancel->setFocus();
        // Tab order follows creation: ok, cancel, edit, other. Without AutoSelect, entering by Tab
        // puts the caret at the end and selects nothing.
        Key(cancel, Qt::Key_Tab);
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->CaretIndex(), 6);
        EXPECT_EQ(edit->SelLength(), 0);
        EXPECT_TRUE(edit->CaretShown());

        edit->SetAutoSelect(true);
        other->setFocus();
        EXPECT_FALSE(edit->CaretShown());
        selections.clear();
        Key(other, Qt::Key_Backtab, Shift);
        EXPECT_EQ(selections.back(), Sel(1, 6));

        other->setFocus();
        // A synthetic press does not move the focus itself.
        edit->setFocus(Qt::MouseFocusReason);
        // AutoSelect is still on, but the click decides: caret at 2 and nothing selected.
        test::Click(edit, {21, 9});
        EXPECT_TRUE(edit->hasFocus());
        EXPECT_EQ(edit->CaretIndex(), 2);
        EXPECT_EQ(edit->SelLength(), 0);

        // The edit uses Return for its own callback, so the default button is not pressed and the
        // result stays mrNone. Escape does lead to the cancel button's result, which ends
        // ShowModal.
        Key(edit, Qt::Key_Return);
        EXPECT_EQ(returns, 1);
        EXPECT_EQ(form.ModalResult(), mrNone);
        Key(edit, Qt::Key_Escape);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST_F(JaqoEditTest, EmptyTextShowsInGreyAlsoWhileFocused) {
    SetTextMetrics(nullptr);
    TForm form;
    auto* edit = new TJaqoEdit(&form);
    edit->SetEmptyText("Suche");
    QTimer::singleShot(0, [&] {
        form.activateWindow();
        QApplication::processEvents();
        edit->setFocus();
        EXPECT_EQ(edit->CaretX(), edit->XL());
        QImage image = test::Render(*edit);
        QRect area(5, 1, 190, 17);
        // White has three equal parts and so counts as grey, hence its separate exclusion in the
        // first search. The second search finds any coloured pixel.
        auto grey = [](TColor c) { return GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c); };
        EXPECT_FALSE(test::BoundsWhere(
                         image, [&](TColor c) { return c != clWhite && grey(c); }, area)
                         .isEmpty());
        EXPECT_TRUE(test::BoundsWhere(
                        image, [&](TColor c) { return !grey(c); }, area)
                        .isEmpty());
        EXPECT_EQ(test::PixelAt(image, 0, 0), clBlue);
        form.Close();
    });
    form.ShowModal();
}

TEST_F(JaqoEditTest, RenderedStates) {
    SetTextMetrics(nullptr);
    TForm form;
    auto* edit = new TJaqoEdit(&form);
    edit->SetText("Hauptstrasse 12");
    QImage normal = test::Render(*edit);
    EXPECT_EQ(test::PixelAt(normal, 0, 0), clBlack);
    EXPECT_EQ(test::PixelAt(normal, 1, 1), clWhite);
    EXPECT_FALSE(test::BoundsWhere(normal, test::Darkish, QRect(5, 1, 100, 17)).isEmpty());

    QTimer::singleShot(0, [&] {
        form.activateWindow();
        QApplication::processEvents();
        edit->setFocus();
        Key(edit, Qt::Key_Home);
        Keys(edit, Qt::Key_Right, 4, Shift);
        QImage focused = test::Render(*edit);
        EXPECT_EQ(test::PixelAt(focused, 0, 0), clBlue);
        QRect selection = test::BoundsOf(focused, 0xB55A55);
        ASSERT_FALSE(selection.isEmpty());
        EXPECT_EQ(selection.left(), edit->XL());
        EXPECT_FALSE(test::BoundsWhere(focused, test::Lightish, selection).isEmpty());
        form.Close();
    });
    form.ShowModal();

    edit->SetShowSerchImage(true);
    edit->setEnabled(false);
    QImage disabled = test::Render(*edit);
    EXPECT_EQ(test::PixelAt(disabled, 0, 0), clGray);
    EXPECT_EQ(test::PixelAt(disabled, 1, 1), 0xE9E9E9);
    // With the background colour left out, what remains in this area is the picture. It must keep
    // clear of the border and contain no coloured pixel while disabled.
    QRect picture = test::BoundsWhere(
        disabled, [](TColor c) { return c != 0xE9E9E9; }, QRect(1, 1, 18, 17));
    EXPECT_GE(picture.left(), 2);
    EXPECT_GE(picture.top(), 2);
    EXPECT_LE(picture.right(), 16);
    EXPECT_LE(picture.bottom(), 16);
    for (int y = picture.top(); y <= picture.bottom(); ++y)
        for (int x = picture.left(); x <= picture.right(); ++x) {
            TColor c = test::PixelAt(disabled, x, y);
            EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c)) << x << "," << y;
        }

    // Declared after form, so it is destroyed first and the form does not try to delete it as a
    // child.
    TJaqoEdit unit(&form);
    unit.SetTextAlignment(taRightJustify);
    unit.SetText("120");
    unit.SetUnitText("km");
    QImage withUnit = test::Render(unit);
    // Covers the columns from XR + 1 to 198, which leaves out the border in column 199.
    QRect unitPixels =
        test::BoundsWhere(withUnit, test::Darkish, QRect(unit.XR() + 1, 1, 200 - unit.XR() - 2, 17));
    ASSERT_FALSE(unitPixels.isEmpty());
    EXPECT_GT(unitPixels.left(), unit.XR());
    EXPECT_LE(unitPixels.right(), 200 - 4);
}

} // namespace
} // namespace qelm
