/*
 * Checks a language combo with its drop-down list, and a panel with two clickable links, by
 * sending events and then reading state, counters and pixels. TComboFixture fills the combo from
 * the language libraries through a callback, and TPanelFixture sets up a panel under fixed text
 * metrics; both count the notifications they receive. Setting the combo's index in code also
 * counts as a change, so tests reset the counter before the part they measure. The drop-down form
 * is destroyed by a deferred delete, which the tests carry out by hand.
 */
#include "controls/interval_panel.h"
#include "controls/skin_colors.h"
#include "controls/title_skin_bitmaps.h"
#include "controls/zeq_drop_down_form.h"
#include "controls/zeq_lang_combo.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/text_metrics.h"
#include "render.h"
#include "startup/languages.h"
#include <QCoreApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;
using test::SendMouse;

// Adds one name and one image per language, so entry and image share an index; adding one without
// the other would shift the flags that follow. The entry holds just a pointer to the language, and
// fuchsia pixels of the flag become transparent.
void AddLanguage(TZeqLangCombo& combo, TLibLanguage* language) {
    combo.Entries.AddObject(language->Name, language);
    TBitmap flag;
    BitmapFromPixels(flag, language->Flag.Pixels, language->Flag.Width, language->Flag.Height);
    combo.Images.AddMasked(flag, clFuchsia);
}

void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Members are destroyed in reverse order, so Window and the combo it owns go before Libraries,
// whose languages the entries point to.
struct TComboFixture {
    TLibLanguages Libraries{QELM_BIN_DIR, 9};
    QWidget Window;
    TZeqLangCombo* Combo = new TZeqLangCombo(&Window);
    int Changes = 0;
    TComboFixture() {
        // Has to be set before EnumLanguages, which reports each language through it and so fills
        // the combo.
        Libraries.OnLanguage = [this](TLibLanguage* language) { AddLanguage(*Combo, language); };
        Libraries.EnumLanguages();
        Combo->OnChange = [this] { ++Changes; };
        Window.resize(300, 200);
        Combo->move(10, 10);
        Window.show();
    }
};

TEST(LangCombo, ShowsTheChosenFlagAndName) {
    TComboFixture f;
    ASSERT_EQ(f.Combo->Entries.Count(), 3);
    EXPECT_EQ(f.Combo->size(), QSize(145, 21));
    f.Combo->SetItemIndex(1);
    EXPECT_EQ(f.Changes, 1);
    QImage image = Render(*f.Combo);
    EXPECT_EQ(PixelAt(image, 0, 0), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 144, 20), SkinBorderColor);
    EXPECT_EQ(PixelAt(image, 1, 10), 0xC8D0D4u);
    EXPECT_EQ(PixelAt(image, 23, 1), 0xC8D0D4u);
    EXPECT_EQ(PixelAt(image, 24, 1), clWhite);
    // The languages were added in the order they were reported, so library 1 belongs to entry 1.
    const TFlagPicture& flag = f.Libraries.Libraries[1]->Flag;
    for (int y = 0; y < 16; y += 5)
        for (int x = 0; x < 16; x += 5) {
            // The flag is drawn at (5, 3). Its fuchsia pixels are masked out and show the grey of
            // the field behind it.
            TColor expected = flag.Pixel(x, y) == clFuchsia ? 0xC8D0D4u : flag.Pixel(x, y);
            EXPECT_EQ(PixelAt(image, 5 + x, 3 + y), expected) << x << "," << y;
        }
    QRect name = test::BoundsWhere(image, test::Darkish, QRect(24, 2, 100, 17));
    ASSERT_FALSE(name.isEmpty());
    EXPECT_GE(name.left(), 28);
    EXPECT_GE(name.top(), 4);
    EXPECT_EQ(f.Combo->ButtonRect(), (TRect{128, 2, 143, 19}));
    // The button starts at (128, 2), so pixel (130, 5) of the combo is pixel (2, 3) of the button
    // picture.
    EXPECT_EQ(PixelAt(image, 130, 5), TitleSkin().ComboButton[0].Pixel(2, 3));
}

TEST(LangCombo, KeysStopAtBothEnds) {
    TComboFixture f;
    f.Combo->SetItemIndex(0);
    f.Changes = 0;
    PressKey(f.Combo, Qt::Key_Up);
    EXPECT_EQ(f.Changes, 0);
    PressKey(f.Combo, Qt::Key_Down);
    PressKey(f.Combo, Qt::Key_Down);
    // The third press is already at the last of three entries and must not report a change, hence
    // two changes.
    PressKey(f.Combo, Qt::Key_Down);
    EXPECT_EQ(f.Combo->ItemIndex(), 2);
    EXPECT_EQ(f.Changes, 2);
}

TEST(LangCombo, ListOpensBelowAndChoosesARow) {
    TComboFixture f;
    f.Combo->SetItemIndex(0);
    f.Changes = 0;
    test::Click(f.Combo, {60, 10});
    TZeqDropDownForm* form = f.Combo->DropDown();
    ASSERT_NE(form, nullptr);
    // Three rows of 25 and 2 pixels more, which remain even when the list is empty. The list
    // starts at 20 in a combo 21 high, so it covers its bottom row.
    EXPECT_EQ(form->size(), QSize(145, 3 * 25 + 2));
    EXPECT_EQ(form->pos(), f.Combo->mapToGlobal(QPoint(0, 20)));
    // The current entry again: closes without OnChange.
    test::Click(form->List(), {50, 12});
    // No event loop runs in the test, so the pending deletion is carried out here. The old form
    // pointer is invalid from then on and is fetched again after reopening.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Combo->DropDown(), nullptr);
    EXPECT_EQ(f.Changes, 0);
    test::Click(f.Combo, {60, 10});
    form = f.Combo->DropDown();
    // 60 / 25 gives row 2. Moving the mouse only marks the row; the choice stays at 0 until the
    // click.
    SendMouse(form->List(), QEvent::MouseMove, {50, 60});
    EXPECT_EQ(form->List()->HotIndex(), 2);
    EXPECT_EQ(form->List()->ItemIndex(), 0);
    test::Click(form->List(), {50, 60});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Combo->ItemIndex(), 2);
    EXPECT_EQ(f.Changes, 1);
}

TEST(LangCombo, ListKeysMoveTheChoiceAndEscCloses) {
    TComboFixture f;
    f.Combo->SetItemIndex(2);
    f.Changes = 0;
    PressKey(f.Combo, Qt::Key_Return);
    TZeqDropDownForm* form = f.Combo->DropDown();
    ASSERT_NE(form, nullptr);
    PressKey(form, Qt::Key_Down);
    EXPECT_EQ(f.Changes, 0);
    // The choice moves and is reported at once, while the list is still open.
    PressKey(form, Qt::Key_Up);
    EXPECT_EQ(f.Combo->ItemIndex(), 1);
    EXPECT_EQ(f.Changes, 1);
    PressKey(form, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Combo->DropDown(), nullptr);
}

TEST(LangCombo, EmptyListAndRowsWithoutImages) {
    QWidget window;
    auto* combo = new TZeqLangCombo(&window);
    window.show();
    test::Click(combo, {60, 10});
    ASSERT_NE(combo->DropDown(), nullptr);
    EXPECT_EQ(combo->DropDown()->height(), 2);
    combo->ToggleDropDown();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // An entry without an image leaves the flag field empty, and its text still starts at the
    // usual place.
    combo->Entries.Add("Plain");
    combo->SetItemIndex(0);
    QImage image = Render(*combo);
    EXPECT_TRUE(test::BoundsWhere(image, test::Darkish, QRect(2, 2, 21, 17)).isEmpty());
    EXPECT_FALSE(test::BoundsWhere(image, test::Darkish, QRect(28, 2, 90, 17)).isEmpty());
}

// The metrics are global and belong to the fixture, so the destructor resets them before the
// members are destroyed.
struct TPanelFixture {
    TFixedTextMetrics Metrics{6, 10, 3};
    TIntervalPanel Panel{nullptr};
    int IntervalClicks = 0, ShowAllClicks = 0;
    TPanelFixture() {
        SetTextMetrics(&Metrics);
        Panel.resize(500, 22);
        Panel.SetIntervalText("01.06.2015 - 30.06.2015");
        Panel.OnIntervalClick = [this] { ++IntervalClicks; };
        Panel.OnShowAllClick = [this] { ++ShowAllClicks; };
    }
    ~TPanelFixture() { SetTextMetrics(nullptr); }
};

TEST(IntervalPanel, LaysOutTitleAndTwoLinks) {
    TPanelFixture f;
    f.Panel.SetShowAllLink(true);
    QImage image = Render(f.Panel);
    EXPECT_EQ(PixelAt(image, 2, 2), 0xF4F2F1u);
    EXPECT_EQ(PixelAt(image, 250, 21), 0xD5D6D4u);
    // The title has 19 characters: 6 + 114 + 10 = 130.
    const int intervalLeft = 6 + 6 * int(std::string("Displayed interval:").size()) + 10;
    // The link is 29 characters wide, six more than the 23 of the interval text set in the
    // fixture. It ends at 130 + 174 = 304, and the second link starts 20 further on at 324.
    EXPECT_EQ(f.Panel.IntervalRect(), (TRect{intervalLeft, 4, intervalLeft + 6 * 29, 17}));
    const int showAllLeft = f.Panel.IntervalRect().Right + 20;
    EXPECT_EQ(f.Panel.ShowAllRect(), (TRect{showAllLeft, 4, showAllLeft + 6 * 13, 17}));
    SendMouse(&f.Panel, QEvent::MouseMove, {showAllLeft + 5, 10});
    EXPECT_TRUE(f.Panel.ShowAllHovered());
    EXPECT_EQ(f.Panel.cursor().shape(), Qt::PointingHandCursor);
    image = Render(f.Panel);
    EXPECT_FALSE(test::BoundsWhere(
                     image, [](TColor c) { return c == clNavy; }, f.Panel.ShowAllRect().ToQRect())
                     .isEmpty());
    test::Click(&f.Panel, {showAllLeft + 5, 10});
    // The top left corner pixel already belongs to the link.
    test::Click(&f.Panel, {intervalLeft, 4});
    EXPECT_EQ(f.ShowAllClicks, 1);
    EXPECT_EQ(f.IntervalClicks, 1);
}

TEST(IntervalPanel, IncompleteClicksFireNothing) {
    TPanelFixture f;
    f.Panel.SetShowAllLink(true);
    Render(f.Panel);
    // Both points are kept from here, because the second rectangle is empty once its link is
    // hidden and the place it had is still to be clicked.
    const QPoint interval(f.Panel.IntervalRect().Left + 5, 10), showAll(f.Panel.ShowAllRect().Left + 5, 10);
    SendMouse(&f.Panel, QEvent::MouseButtonPress, interval);
    SendMouse(&f.Panel, QEvent::MouseButtonRelease, showAll);
    test::Click(&f.Panel, interval, Qt::RightButton);
    f.Panel.SetShowAllLink(false);
    Render(f.Panel);
    EXPECT_EQ(f.Panel.ShowAllRect(), TRect{});
    test::Click(&f.Panel, showAll);
    // Shown again, so that the disabled panel has both links to leave out: nothing but white may
    // remain.
    f.Panel.SetShowAllLink(true);
    f.Panel.setEnabled(false);
    QImage image = Render(f.Panel);
    EXPECT_EQ(test::BoundsOfOther(image, clWhite, image.rect()), QRect());
    test::Click(&f.Panel, interval);
    EXPECT_EQ(f.IntervalClicks, 0);
    EXPECT_EQ(f.ShowAllClicks, 0);
}

} // namespace
} // namespace qelm
