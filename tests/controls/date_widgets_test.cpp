/*
 * Tests the parts that the date fields are built from, each by itself: the typed date entry, the
 * read-only interval entry, the caption bar with its arrows, the footer with its link to today,
 * and the month calendar that holds such a bar. Events are sent straight to the widgets and
 * handled before the call returns, so results can be read at once. The fixtures install handlers
 * that record reports in order, which lets a test check that something was not reported as well as
 * what was. Painting is checked by single pixels of a rendered image.
 */
#include "controls/date_bar_images.h"
#include "controls/skin_colors.h"
#include "controls/zeq_button.h"
#include "controls/zeq_calendar.h"
#include "controls/zeq_dat_edit.h"
#include "controls/zeq_date_caption_bar.h"
#include "controls/zeq_date_footer.h"
#include "controls/zeq_interval_edit.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/form.h"
#include "platform/ui/qt_strings.h"
#include "render.h"
#include <QFocusEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::Render;
using test::SendMouse;

// Goes straight to the widget, so it works without a shown window or real focus. The event carries
// no text, only the key code.
void PressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

// Stands in for tabbing away: the entry commits on the event itself, whether or not it had the
// focus.
void Leave(QWidget* w) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &out);
}

// The handlers capture this, so a fixture has to stay where it was constructed. Type() only sets
// the text; nothing is committed until PressKey or Leave follows.
struct TEntryFixture {
    TZeq_DatEdit Edit{nullptr};
    std::vector<double> Reported;
    int Returns = 0;
    TEntryFixture() {
        Edit.OnDateChanged = [this](double d) { Reported.push_back(d); };
        Edit.OnReturn = [this] { ++Returns; };
    }
    void Type(const char* text) { Edit.setText(text); }
    std::string Text() const { return FromQString(Edit.text()); }
};

TEST(DatEdit, ShowsTheDateInTheChosenFormat) {
    TEntryFixture f;
    // The time part is cut off: 0.75 is 18:00, and ADate gives back the bare day.
    f.Edit.SetADate(EncodeDate(2014, 12, 24) + 0.75);
    EXPECT_EQ(f.Edit.ADate(), EncodeDate(2014, 12, 24));
    EXPECT_EQ(f.Text(), "24.12.2014");
    // A new format rewrites the shown text from the stored date, and like SetADate it reports
    // nothing.
    f.Edit.SetDateText("mm/dd/yyyy");
    EXPECT_EQ(f.Text(), "12/24/2014");
    f.Edit.SetDateText("yyyy-mm-dd");
    EXPECT_EQ(f.Text(), "2014-12-24");
    EXPECT_TRUE(f.Reported.empty());
}

TEST(DatEdit, CommitsOnEnterAndOnLeaving) {
    TEntryFixture f;
    f.Type("24.12.14");
    PressKey(&f.Edit, Qt::Key_Return);
    EXPECT_EQ(f.Text(), "24.12.2014");
    EXPECT_EQ(f.Reported, std::vector<double>{EncodeDate(2014, 12, 24)});
    EXPECT_EQ(f.Returns, 1);
    // Unparsable: Enter keeps the text, leaving puts the last date back; neither reports.
    f.Type("24.13.");
    PressKey(&f.Edit, Qt::Key_Return);
    EXPECT_EQ(f.Text(), "24.13.");
    Leave(&f.Edit);
    EXPECT_EQ(f.Text(), "24.12.2014");
    // One for each Enter and one for leaving: OnReturn is raised by every attempt to commit, even
    // when the text cannot be parsed.
    EXPECT_EQ(f.Returns, 3);
    EXPECT_EQ(f.Reported.size(), 1u);
}

TEST(DatEdit, ZeroOrBlanksClearWithoutReport) {
    // Each text gets a new fixture with a date already set, so that there is something to clear.
    // Blanks around the 0 do not matter.
    for (const char* text : {"0", "   ", " 0 "}) {
        TEntryFixture f;
        f.Edit.SetADate(EncodeDate(2014, 12, 24));
        f.Type(text);
        PressKey(&f.Edit, Qt::Key_Return);
        EXPECT_EQ(f.Edit.ADate(), 0) << text;
        EXPECT_EQ(f.Text(), "") << text;
        EXPECT_TRUE(f.Reported.empty()) << text;
    }
}

TEST(DatEdit, DateAfterMaxDateBecomesMaxDate) {
    TEntryFixture f;
    f.Edit.SetMaxDate(EncodeDate(2015, 6, 30));
    f.Type("1.1.2016");
    Leave(&f.Edit);
    // The report carries the date after the limit was applied, not the one typed.
    EXPECT_EQ(f.Reported, std::vector<double>{EncodeDate(2015, 6, 30)});
    EXPECT_EQ(f.Text(), "30.06.2015");
    f.Edit.SetMaxDate(EncodeDate(2015, 6, 15)); // limits move the date along
    EXPECT_EQ(f.Edit.ADate(), EncodeDate(2015, 6, 15));
    EXPECT_EQ(f.Reported.size(), 1u);
}

TEST(DatEdit, DropsLettersButKeepsDigitsAndSeparators) {
    TEntryFixture f;
    for (const char* typed : {"1", "x", ".", " ", "2", "+", "A"}) {
        // Key code 0 with a text makes the filter decide by the text. "+" gets through it,
        // although the parser rejects a date such as "+1.1.2015".
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(typed));
        QApplication::sendEvent(&f.Edit, &press);
    }
    EXPECT_EQ(f.Text(), "1. 2+");
}

TEST(DatEdit, EnterNeverReachesTheDefaultButton) {
    TForm form;
    form.resize(300, 100);
    auto* ok = new TZeqButton(&form);
    ok->SetDefault(true);
    // If Enter were passed on from the edit to the form, this default button would set mrOk. The
    // edit has to commit its date and keep the key to itself.
    ok->SetModalResult(mrOk);
    auto* edit = new TZeq_DatEdit(&form);
    form.show();
    edit->setFocus();
    edit->setText("24.12.2014");
    PressKey(edit, Qt::Key_Return);
    EXPECT_EQ(form.ModalResult(), mrNone);
    EXPECT_EQ(edit->ADate(), EncodeDate(2014, 12, 24));
}

TEST(IntervalEdit, ShowsTwoWeeksFromTheMonday) {
    TZeq_IntervalEdit box(nullptr);
    EXPECT_TRUE(box.isReadOnly());
    // 3 June 2015 is a Wednesday, so the interval starts on the Monday before it.
    box.SetADate(EncodeDate(2015, 6, 3));
    EXPECT_EQ(box.ADate(), EncodeDate(2015, 6, 1));
    EXPECT_EQ(FromQString(box.text()), "01.06.2015 - 14.06.2015  (KW23-KW24)");
    box.SetADate(EncodeDate(2020, 12, 30));
    EXPECT_EQ(FromQString(box.text()), "28.12.2020 - 10.01.2021  (KW53-KW01)");
    // The stored Monday, 28 December 2020, now lies before the limit and is raised to it. The
    // interval then starts on a Friday and still covers 14 days, which end in week 2.
    box.SetMinDate(EncodeDate(2021, 1, 1));
    EXPECT_EQ(FromQString(box.text()), "01.01.2021 - 14.01.2021  (KW53-KW02)");
    // 0 means no date and is not raised to the lower limit.
    box.SetADate(0);
    EXPECT_TRUE(box.Empty());
}

TEST(DateCaptionBar, ArrowsFireOnACompletedClickOnly) {
    TZeqDateCaptionBar bar(nullptr);
    bar.resize(192, 18);
    // Each arrow is 10 wide and 16 high, one pixel in from the top and bottom. Buttons 1 and 4 sit
    // at the ends of the bar, 2 and 3 side by side with two pixels between them.
    EXPECT_EQ(bar.ButtonRect(1), (TRect{1, 1, 11, 17}));
    EXPECT_EQ(bar.ButtonRect(2), (TRect{121, 1, 131, 17}));
    EXPECT_EQ(bar.ButtonRect(3), (TRect{133, 1, 143, 17}));
    EXPECT_EQ(bar.ButtonRect(4), (TRect{181, 1, 191, 17}));
    int counts[4] = {};
    bar.OnButton1Clicked = [&] { ++counts[0]; };
    bar.OnButton2Clicked = [&] { ++counts[1]; };
    bar.OnButton3Clicked = [&] { ++counts[2]; };
    bar.OnButton4Clicked = [&] { ++counts[3]; };
    test::Click(&bar, {186, 9});
    // This point is exactly Right and Bottom of button 1, which a half-open hit test would miss.
    test::Click(&bar, {11, 17}); // edges count
    // Pressed on button 2 and released on button 3, so neither of them fires.
    SendMouse(&bar, QEvent::MouseButtonPress, {126, 9});
    SendMouse(&bar, QEvent::MouseButtonRelease, {138, 9});
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 0);
    EXPECT_EQ(counts[2], 0);
    EXPECT_EQ(counts[3], 1);
}

TEST(DateCaptionBar, LeavingWithTheButtonHeldClearsEveryHover) {
    TZeqDateCaptionBar bar(nullptr);
    bar.resize(192, 18);
    SendMouse(&bar, QEvent::MouseMove, {5, 9});
    // Parts count from 0, while ButtonRect and the handlers count from 1, so part 0 is button 1.
    EXPECT_TRUE(bar.Parts().Hovered(0));
    EXPECT_EQ(bar.cursor().shape(), Qt::PointingHandCursor);
    // Built by hand to carry the held left button. During a drag Qt keeps sending moves to the
    // widget that was pressed, even at y = 40 below a bar 18 high, so the move itself has to clear
    // the hover and the cursor.
    QMouseEvent drag(QEvent::MouseMove, QPointF(5, 40), bar.mapToGlobal(QPointF(5, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &drag);
    EXPECT_FALSE(bar.Parts().AnyHovered());
    EXPECT_EQ(bar.cursor().shape(), Qt::ArrowCursor);
}

TEST(DateCaptionBar, PaintsTheStripAndTheHoverArrow) {
    TZeqDateCaptionBar bar(nullptr);
    bar.resize(192, 18);
    QImage image = Render(bar);
    // The strip is a vertical gradient, so its top and bottom rows are checked separately.
    EXPECT_EQ(PixelAt(image, 0, 0), 0xFFEDE0u);
    EXPECT_EQ(PixelAt(image, 0, 17), 0xFFD4B2u);
    EXPECT_EQ(PixelAt(image, 6, 8), 0x8B4215u); // the left arrow's triangle
    SendMouse(&bar, QEvent::MouseMove, {185, 9});
    image = Render(bar);
    // The arrow's picture is drawn at the button's corner (181, 1), so its pixel (4, 1) lands on
    // (185, 2) of the bar.
    EXPECT_EQ(PixelAt(image, 181 + 4, 2), DateBarImages().RightArrow[apHover].Pixel(4, 1));
}

TEST(DateFooter, TodayLinkIsALinkOnlyWithAHandler) {
    TZeqDateFooter footer(nullptr);
    footer.resize(192, 18);
    EXPECT_EQ(footer.LinkText(), "Heute: " + FormatDateTime("dd\".\"mm\".\"yyyy", Date()));
    Render(footer);
    const TRect link = footer.LinkRect();
    ASSERT_GT(link.Width(), 0);
    const QPoint inside(link.Left + link.Width() / 2, link.Top + link.Height() / 2);
    SendMouse(&footer, QEvent::MouseMove, inside);
    EXPECT_FALSE(footer.Hovered());
    EXPECT_NE(footer.cursor().shape(), Qt::PointingHandCursor);
    // clBlue is the look of the hovered link, so an image without it shows that the text was
    // painted plain.
    EXPECT_TRUE(test::BoundsWhere(Render(footer), [](TColor c) { return c == clBlue; }).isEmpty());

    int clicks = 0;
    footer.OnTodayClicked = [&] { ++clicks; };
    // The same move is sent again so that the hover is worked out anew, now with a handler set.
    SendMouse(&footer, QEvent::MouseMove, inside);
    EXPECT_TRUE(footer.Hovered());
    EXPECT_EQ(footer.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(test::BoundsWhere(Render(footer), [](TColor c) { return c == clBlue; }).isEmpty());
    test::Click(&footer, inside);
    EXPECT_EQ(clicks, 1);
}

// The three handlers write into one list, so a test can check the order between them and not only
// their number.
struct TCalendarFixture {
    TZeq_Calendar Calendar{nullptr};
    std::vector<std::string> Events;
    TCalendarFixture() {
        Calendar.OnDateChanged = [this](double d) {
            Events.push_back("changed " + FormatDateTime("yyyy-mm-dd", d));
        };
        Calendar.OnDayPicked = [this] { Events.push_back("picked"); };
        Calendar.OnMouseDown = [this] { Events.push_back("down"); };
    }
    // The centre of the shown cell of date.
    QPoint CellOf(double date) const {
        // The comparison is exact because cells hold whole day numbers. A date that is not shown
        // gives a point outside the calendar, where a click would hit nothing.
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 7; ++c)
                if (Calendar.Model().Weeks[std::size_t(r)].Days[std::size_t(c)].Date == date)
                    return TZeq_Calendar::CellRect(r, c).center();
        return {-100, -100};
    }
};

TEST(Calendar, PaintsTheGridAtItsPlaces) {
    TCalendarFixture f;
    EXPECT_EQ(f.Calendar.size(), QSize(196, 149));
    f.Calendar.SetShowFooter(false);
    // The footer takes up 19 pixels of the height, and hiding it makes the calendar that much
    // shorter.
    EXPECT_EQ(f.Calendar.size(), QSize(196, 130));
    f.Calendar.SetShowFooter(true);
    f.Calendar.SetMinDate(EncodeDate(2021, 2, 3));
    f.Calendar.SetADate(EncodeDate(2021, 2, 10));
    SendMouse(&f.Calendar, QEvent::MouseMove, f.CellOf(EncodeDate(2021, 2, 18)));
    QImage image = Render(f.Calendar);
    // The grid starts at (26, 38) with cells of 24 × 15. One pixel in from a cell's corner is
    // background and not a digit: cell (1, 2) is read at (75, 54).
    auto cellPixel = [&](int r, int c) { return PixelAt(image, 26 + 24 * c + 1, 38 + 15 * r + 1); };
    EXPECT_EQ(cellPixel(1, 2), SkinPressedColor); // 10 Feb, selected
    EXPECT_EQ(cellPixel(2, 3), SkinHoverColor);   // 18 Feb, under the pointer
    EXPECT_EQ(cellPixel(0, 0), 0xC0C0C0u);        // 1 Feb, before MinDate
    EXPECT_EQ(cellPixel(0, 3), clWhite);
    // Looks for the text colour of a day outside the limits anywhere in the cell of 1 February.
    EXPECT_FALSE(test::BoundsWhere(
                     image, [](TColor c) { return c == clGray; }, TZeq_Calendar::CellRect(0, 0))
                     .isEmpty());
    // The ends of the two ruled lines: one runs along y = 36 from x = 26 to 191, the other down x
    // = 24 from y = 38 to 127, the last pixel of row 5. The checks after the loop take the pixel
    // just past each end.
    for (QPoint p : {QPoint(26, 36), QPoint(191, 36), QPoint(24, 38), QPoint(24, 127)})
        EXPECT_EQ(PixelAt(image, p.x(), p.y()), 0xD99D6Fu) << p.x() << "," << p.y();
    EXPECT_NE(PixelAt(image, 192, 36), 0xD99D6Fu);
    EXPECT_NE(PixelAt(image, 24, 128), 0xD99D6Fu);
    EXPECT_EQ(PixelAt(image, 0, 0), 0xB79A75u);
    EXPECT_EQ(PixelAt(image, 195, 148), 0xB79A75u);
}

TEST(Calendar, WritingTheDate) {
    TCalendarFixture f;
    // Without a date the calendar falls back to today's month but selects no day and reports
    // nothing.
    f.Calendar.SetADate(0);
    int y = 0, m = 0, d = 0;
    DecodeDate(Date(), y, m, d);
    EXPECT_EQ(f.Calendar.ShownMonth(), m);
    EXPECT_EQ(f.Calendar.ShownYear(), y);
    for (const auto& week : f.Calendar.Model().Weeks)
        for (const auto& day : week.Days)
            EXPECT_FALSE(day.Selected);
    EXPECT_TRUE(f.Events.empty());

    f.Calendar.SetMaxDate(EncodeDate(2015, 6, 30));
    f.Calendar.SetADate(EncodeDate(2015, 6, 1));
    f.Events.clear();
    // 10 July is past the limit and becomes 30 June. Unlike the typed entry, the calendar reports
    // a date written by code, again with the limited value.
    f.Calendar.SetADate(EncodeDate(2015, 7, 10));
    EXPECT_EQ(f.Calendar.ADate(), EncodeDate(2015, 6, 30));
    EXPECT_EQ(f.Events, std::vector<std::string>{"changed 2015-06-30"});

    // A lower limit above the upper one pushes the upper one up to it, and the date follows, so
    // MinDate never ends up above MaxDate.
    f.Calendar.SetMinDate(EncodeDate(2015, 8, 1));
    EXPECT_EQ(f.Calendar.MaxDate(), EncodeDate(2015, 8, 1));
    EXPECT_EQ(f.Calendar.ADate(), EncodeDate(2015, 8, 1));
}

TEST(Calendar, PicksOnlyACompletedClickOnADayInTheLimits) {
    TCalendarFixture f;
    f.Calendar.SetMinDate(EncodeDate(2021, 2, 3));
    f.Calendar.SetADate(EncodeDate(2021, 2, 10));
    f.Events.clear();

    const QPoint greyed = f.CellOf(EncodeDate(2021, 2, 1));
    SendMouse(&f.Calendar, QEvent::MouseMove, greyed);
    EXPECT_EQ(f.Calendar.cursor().shape(), Qt::ArrowCursor);
    test::Click(&f.Calendar, greyed);
    SendMouse(&f.Calendar, QEvent::MouseButtonPress, f.CellOf(EncodeDate(2021, 2, 11)));
    SendMouse(&f.Calendar, QEvent::MouseButtonRelease, f.CellOf(EncodeDate(2021, 2, 12)));
    // One "down" is from the click on the greyed day, the other from the press on the 11th. A
    // press is reported even where nothing can be picked, but a release on another day picks
    // nothing.
    EXPECT_EQ(f.Events, (std::vector<std::string>{"down", "down"}));

    f.Events.clear();
    test::Click(&f.Calendar, f.CellOf(EncodeDate(2021, 2, 10)));
    // Picking the day that is already selected still reports it. The change comes before "picked",
    // so a handler that closes the calendar runs last.
    EXPECT_EQ(f.Events, (std::vector<std::string>{"down", "changed 2021-02-10", "picked"}));
    f.Events.clear();
    // The February 2021 grid ends with two rows of March, and 8 March opens the last of them.
    SendMouse(&f.Calendar, QEvent::MouseMove, f.CellOf(EncodeDate(2021, 3, 8)));
    EXPECT_EQ(f.Calendar.cursor().shape(), Qt::PointingHandCursor);
    test::Click(&f.Calendar, f.CellOf(EncodeDate(2021, 3, 8))); // a trailing day lays out its month
    EXPECT_EQ(f.Events, (std::vector<std::string>{"down", "changed 2021-03-08", "picked"}));
    EXPECT_EQ(f.Calendar.ShownMonth(), 3);
}

TEST(Calendar, FrameAndDisabledPressesAreIgnoredCompletely) {
    TCalendarFixture f;
    f.Calendar.SetADate(EncodeDate(2021, 2, 10));
    f.Events.clear();
    // The three points lie in the two outermost pixels of the 196 × 149 calendar, where not even
    // OnMouseDown is raised.
    test::Click(&f.Calendar, {1, 80});
    test::Click(&f.Calendar, {195, 80});
    test::Click(&f.Calendar, {100, 148});
    f.Calendar.setEnabled(false);
    test::Click(&f.Calendar, f.CellOf(EncodeDate(2021, 2, 11)));
    EXPECT_TRUE(f.Events.empty());
}

TEST(Calendar, ArrowsChangeOnlyTheShownMonth) {
    TCalendarFixture f;
    f.Calendar.SetADate(EncodeDate(2021, 1, 15));
    f.Events.clear();
    TZeqDateCaptionBar* bar = f.Calendar.CaptionBar();
    // Buttons 1 and 2 go back and on by a month, 3 and 4 by a year. The steps depend on each
    // other: January 2021 goes to December 2020 and back, then to January 2022 and back, which
    // also covers the turn of the year.
    struct {
        int Button, Month, Year;
    } steps[] = {{1, 12, 2020}, {2, 1, 2021}, {4, 1, 2022}, {3, 1, 2021}};
    for (const auto& s : steps) {
        TRect b = bar->ButtonRect(s.Button);
        test::Click(bar, {b.Left + 5, 8});
        EXPECT_EQ(f.Calendar.ShownMonth(), s.Month);
        EXPECT_EQ(f.Calendar.ShownYear(), s.Year);
    }
    EXPECT_EQ(bar->Caption1(), "Januar");
    EXPECT_EQ(bar->Caption2(), "2021");
    EXPECT_EQ(f.Calendar.ADate(), EncodeDate(2021, 1, 15));
    EXPECT_TRUE(f.Events.empty());
    // The February grid starts on 1 February, so the selected 15 January is not on it.
    f.Calendar.NextMonth();
    for (const auto& week : f.Calendar.Model().Weeks)
        for (const auto& day : week.Days)
            EXPECT_FALSE(day.Selected);
    f.Calendar.PreviousMonth();
    // The date was kept while another month was shown, so paging back selects it again. The grid
    // starts on 28 December 2020, which puts Friday 15 January in row 2, column 4.
    EXPECT_TRUE(f.Calendar.Model().Weeks[2].Days[4].Selected);
}

TEST(Calendar, NamesComeFromTheOwner) {
    TCalendarFixture f;
    // Installed before the calendar moves to May, so the new caption is made with the owner's
    // names.
    f.Calendar.OnGetMonthName = [](int month, std::string& name) { name = "M" + std::to_string(month); };
    f.Calendar.OnGetDayName = [](int day, std::string& name) { name = "D" + std::to_string(day); };
    f.Calendar.SetADate(EncodeDate(2021, 5, 3));
    EXPECT_EQ(f.Calendar.CaptionBar()->Caption1(), "M5");
    EXPECT_EQ(f.Calendar.DayName(6), "D6");
    EXPECT_EQ(f.Calendar.MonthName(13), "");
}

} // namespace
} // namespace qelm
