/*
 * Tests a tool bar and its entries: how they shrink to fit, where they are placed, and how they
 * answer the mouse. The fixture owns the entries and gives the bar plain pointers to them, and
 * each click adds the entry's caption to a list. Positions come from the bar's layout, so tests
 * set its width and render it before they aim the mouse at an entry.
 */
#include "chrome/entry_label.h"
#include "chrome/menu_entry_s.h"
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"
#include "controls/skin_colors.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/image_list.h"
#include "platform/ui/text_metrics.h"
#include "tests/controls/render.h"
#include <gtest/gtest.h>
#include <memory>

namespace qelm {
namespace {

using test::Click;
using test::PixelAt;
using test::Render;
using test::SendMouse;

TEST(ToolBarModes, EntriesFallBackFromTheLast) {
    const int icon[] = {28, 28, 28}, shortW[] = {80, 60, 50}, full[] = {120, 100, 90};
    // Mode 2 is the full caption, 1 the short one and 0 the icon alone. At 290 the full widths,
    // 310 in all, do not fit, so the last entry goes short: 120 + 100 + 50 = 270. At 150 all short
    // captions need 190, so icons replace them from the end until 80 + 28 + 28 = 136 fits. Below
    // 84 there is nothing left to shrink and the icons stay.
    struct {
        int width;
        std::vector<int> modes;
    } cases[] = {{310, {2, 2, 2}}, {290, {2, 2, 1}}, {230, {2, 1, 1}},
                 {150, {1, 0, 0}}, {84, {0, 0, 0}},  {10, {0, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(ToolBarModes(icon, shortW, full, c.width), c.modes) << c.width;
    // A hidden entry has zero widths. The other two need 120 + 90 = 210, which fits exactly.
    const int hiddenIcon[] = {28, 0, 28}, hiddenShort[] = {80, 0, 50}, hiddenFull[] = {120, 0, 90};
    EXPECT_EQ(ToolBarModes(hiddenIcon, hiddenShort, hiddenFull, 210), (std::vector<int>{2, 2, 2}));
}

struct ToolBarTest : testing::Test {
    void SetUp() override {
        SetTextMetrics(&metrics);
        bar = std::make_unique<TToolBarS>(nullptr);
        images.AddMasked(SolidImage(), clFuchsia);
    }
    void TearDown() override {
        // The entries are declared after the bar and would be destroyed before it. Freeing the bar
        // here makes sure that it goes before the entries it points to.
        bar.reset();
        SetTextMetrics(nullptr);
    }
    static TBitmap& SolidImage() {
        static TBitmap bitmap(16, 16);
        // The mean of the three channels is 60, the grey that the disabled icon is expected to
        // have.
        bitmap.Canvas().Brush.Color = RGB(30, 60, 90);
        bitmap.Canvas().FillRect({0, 0, 16, 16});
        bitmap.ReleaseCanvas();
        return bitmap;
    }
    // Takes ownership and registers the entry with the bar. The returned reference stays valid
    // when more entries are added, because the vector moves its pointers and not the entries.
    TEntryS& Add(std::unique_ptr<TEntryS> entry) {
        entry->OnClick = [this](TEntryS* e) { clicks.push_back(e->Caption()); };
        entry->ImageList = &images;
        bar->AddEntry(entry.get());
        entries.push_back(std::move(entry));
        return *entries.back();
    }
    // Gives a point dx pixels into the entry, so it follows the current layout. A negative
    // position is not checked for.
    QPoint Inside(const TEntryS& e, int dx = 5) const { return {bar->GetEntryLeft(&e) + dx, 10}; }
    TFixedTextMetrics metrics{2, 10, 3};
    TImageList images{16, 16};
    std::unique_ptr<TToolBarS> bar;
    std::vector<std::unique_ptr<TEntryS>> entries;
    std::vector<std::string> clicks;
};

TEST_F(ToolBarTest, ResizeLaysTheEntriesOutAndHiddenOnesTakeNoRoom) {
    // Characters are 2 wide and an entry adds 36, so 42 characters give 84 + 36 = 120 and 22 give
    // 80. The three entries thus have the same widths as in the test of the modes above.
    for (auto [full, shortLen] : {std::pair{42, 22}, {32, 12}, {27, 7}}) {
        TEntryS& e = Add(std::make_unique<TEntryS>(std::string(std::size_t(full), 'x')));
        e.SetShortCaption(std::string(std::size_t(shortLen), 's'));
    }
    auto modes = [&] {
        std::vector<int> m;
        for (auto& e : entries)
            m.push_back(e->DisplayMode);
        return m;
    };
    for (auto [width, expected] :
         {std::pair{290, std::vector<int>{2, 2, 1}}, {230, {2, 1, 1}}, {150, {1, 0, 0}}}) {
        bar->resize(width, 22);
        Render(*bar);
        EXPECT_EQ(modes(), expected) << width;
    }
    entries[1]->SetVisible(false);
    bar->resize(210, 22);
    Render(*bar);
    EXPECT_EQ(modes(), (std::vector<int>{2, 2, 2}));
    // The third entry starts where the first ends, so the hidden one between them takes no room.
    EXPECT_EQ(bar->GetEntryLeft(entries[2].get()), entries[0]->Width);
}

TEST_F(ToolBarTest, ArrowPartDropsDownAndTheMainPartClicks) {
    auto menu = std::make_unique<TMenuEntryS>("Print");
    int dropDowns = 0;
    menu->OnDropDown = [&](TEntryS*) { ++dropDowns; };
    TEntryS& e = Add(std::move(menu));
    bar->resize(300, 22);
    Render(*bar);
    // Five pixels before the right edge is the arrow part, which calls OnDropDown and leaves
    // OnClick alone.
    Click(bar.get(), Inside(e, e.Width - 5));
    EXPECT_EQ(dropDowns, 1);
    EXPECT_TRUE(clicks.empty());
    Click(bar.get(), Inside(e));
    EXPECT_EQ(clicks, std::vector<std::string>{"Print"});
    // The entry starts at the bar's left edge and the bar is 22 high, so the menu opens at the
    // entry's lower left corner.
    EXPECT_EQ(static_cast<TMenuEntryS&>(e).GetDropDownPoint(), (TPoint{0, 22}));
}

TEST_F(ToolBarTest, ReleaseOutsideThePressedEntryFiresNothing) {
    TEntryS& a = Add(std::make_unique<TEntryS>("New"));
    TEntryS& b = Add(std::make_unique<TEntryS>("Edit"));
    bar->resize(300, 22);
    Render(*bar);
    SendMouse(bar.get(), QEvent::MouseButtonPress, Inside(a));
    EXPECT_TRUE(a.Down);
    SendMouse(bar.get(), QEvent::MouseButtonRelease, Inside(b));
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(a.Down);
    // The right button clicks an entry just as the left one does.
    Click(bar.get(), Inside(b), Qt::RightButton);
    EXPECT_EQ(clicks, std::vector<std::string>{"Edit"});
}

TEST_F(ToolBarTest, PressingARadioEntryChecksItsGroupAtOnce) {
    auto& day = Add(std::make_unique<TRadioEntry>("Day"));
    auto& week = Add(std::make_unique<TRadioEntry>("Week"));
    auto& other = Add(std::make_unique<TRadioEntry>("Other"));
    // A different group from the other two, so checking one of those must leave this entry down.
    other.GroupIndex = 2;
    other.Down = true;
    static_cast<TRadioEntry&>(day).Check();
    bar->resize(300, 22);
    Render(*bar);
    // The check moves on the press, while the click is reported on the release.
    SendMouse(bar.get(), QEvent::MouseButtonPress, Inside(week));
    EXPECT_TRUE(week.Down);
    EXPECT_FALSE(day.Down);
    EXPECT_TRUE(other.Down);
    EXPECT_TRUE(clicks.empty());
    SendMouse(bar.get(), QEvent::MouseButtonRelease, Inside(week));
    EXPECT_EQ(clicks, std::vector<std::string>{"Week"});
    EXPECT_TRUE(week.Down) << "a radio entry stays checked";
}

TEST_F(ToolBarTest, RightSideEntriesStackFromTheRightEdge) {
    TEntryS& left = Add(std::make_unique<TEntryS>("Left"));
    TEntryS& r1 = Add(std::make_unique<TEntryS>("Options"));
    TEntryS& r2 = Add(std::make_unique<TEntryS>("View"));
    // Such entries are placed from the right in the order they were added: the first ends at 400
    // and the second ends where the first begins.
    r1.Side = r2.Side = 4;
    bar->resize(400, 22);
    Render(*bar);
    const QImage image = Render(*bar);
    EXPECT_EQ(bar->GetEntryLeft(&r1), 400 - r1.Width);
    EXPECT_EQ(bar->GetEntryLeft(&r2), 400 - r1.Width - r2.Width);
    EXPECT_EQ(PixelAt(image, left.Width + 20, 11), SkinColor);
    SendMouse(bar.get(), QEvent::MouseMove, Inside(r1));
    EXPECT_TRUE(r1.Hot);
    // The entry ends at 400, so the pixel at 398 belongs to its face.
    EXPECT_EQ(PixelAt(Render(*bar), 398, 20), SkinHoverColor);
    Click(bar.get(), Inside(r2));
    EXPECT_EQ(clicks, std::vector<std::string>{"View"});
}

TEST_F(ToolBarTest, DisabledEntryDrawsGreyAndDoesNotReact) {
    TEntryS& e = Add(std::make_unique<TEntryS>("Delete"));
    e.SetEnabled(false);
    Add(std::make_unique<TEntryLabel>("Label"));
    bar->resize(300, 22);
    const QImage image = Render(*bar);
    EXPECT_EQ(PixelAt(image, 6, 3), RGB(60, 60, 60));
    // The 16x16 icon starts at (6, 3), so this is its last pixel.
    EXPECT_EQ(PixelAt(image, 6 + 15, 3 + 15), RGB(60, 60, 60));
    bool silver = false, white = false;
    for (int y = 0; y < 22; ++y)
        for (int x = 28; x < e.Width; ++x) {
            const TColor c = PixelAt(image, x, y);
            silver = silver || (GetRValue(c) >= 0xB8 && GetRValue(c) <= 0xC8 && GetGValue(c) == GetRValue(c));
            white = white || GetRValue(c) > 0xD0;
        }
    EXPECT_TRUE(silver);
    EXPECT_FALSE(white);
    Click(bar.get(), Inside(e));
    // The label has a click handler from Add as well, but it must not call it.
    Click(bar.get(), Inside(*entries[1]));
    EXPECT_TRUE(clicks.empty());
}

} // namespace
} // namespace qelm
