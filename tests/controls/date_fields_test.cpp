/*
 * Follows a date through the two drop-down fields: a click on the field's button opens a form with
 * a calendar, a pick there is written into the field's edit, and OnDateChanged reports it. The
 * fixture records the reports, so the tests can tell a change by the user from one by code, and
 * one report from two. A closed form is destroyed by a deferred delete, so the tests flush those
 * events before they expect DropDown() to be null. The last tests use the week calendar without a
 * field, and check that an open form goes with its field.
 */
#include "controls/weeklendar_form.h"
#include "controls/zeq_calendar_form.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_week_select.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/qt_strings.h"
#include "render.h"
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace qelm {
namespace {

using test::PixelAt;
using test::SendMouse;

// Where a date's cell or row is shown in a calendar of either kind.
template <class TCalendar> QPoint PlaceOf(const TCalendar& calendar, double date) {
    // Dates are whole day numbers, so comparing the doubles exactly is sound. A date that is not
    // on the grid gives a point outside the calendar, where a click hits no cell.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            if (calendar.Model().Weeks[std::size_t(r)].Days[std::size_t(c)].Date == date)
                return TZeqCalendarBase::CellRect(r, c).center();
    return {-100, -100};
}

// Window is built before Field, which is its child and is deleted with it. The handler captures
// this, so a fixture must stay where it was constructed.
template <class TField> struct TFieldFixture {
    QWidget Window;
    TField* Field = new TField(&Window);
    std::vector<double> Reported;
    TFieldFixture() {
        Window.resize(400, 100);
        Field->setGeometry(10, 10, 240, 21);
        Field->OnDateChanged = [this](double d) { Reported.push_back(d); };
        Window.show();
    }
    // Ten pixels from the right edge is on the button: x = 230 at the width of 240.
    void ClickButton() { test::Click(Field, {Field->width() - 10, 10}); }
    auto* Form() const { return Field->DropDown(); }
    void CloseDropDown() {
        // close() only schedules the form's deletion. No event loop runs here, so without the
        // flush DropDown() would still return the form.
        Form()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::string Text() const { return FromQString(Field->Edit()->text()); }
};

using TDateEditFixture = TFieldFixture<TZeqDateEdit>;
using TWeekSelectFixture = TFieldFixture<TZeqWeekSelect>;

// The overload is chosen by the field type, which fixes the kind of form and makes the static_cast
// valid. The drop-down must be open, because a null form would be dereferenced.
TZeq_Calendar* CalendarOf(TDateEditFixture& f) {
    return static_cast<TZeqCalendarForm*>(f.Form())->Calendar();
}
TZeq_Weeklendar* CalendarOf(TWeekSelectFixture& f) {
    return static_cast<TWeeklendarForm*>(f.Form())->Calendar();
}

TEST(DateEdit, ReadOnlyOrDisabledOpensNothing) {
    for (bool readOnly : {true, false}) {
        TDateEditFixture f;
        if (readOnly)
            f.Field->SetReadOnly(true);
        else
            f.Field->setEnabled(false);
        SendMouse(f.Field, QEvent::MouseMove, {f.Field->width() - 10, 10});
        EXPECT_EQ(f.Field->cursor().shape(), Qt::ArrowCursor);
        f.ClickButton();
        EXPECT_EQ(f.Form(), nullptr);
    }
}

TEST(DateEdit, OpenedOnAnEmptyFieldShowsTodayAndStaysEmpty) {
    TDateEditFixture f;
    SendMouse(f.Field, QEvent::MouseMove, {f.Field->width() - 10, 10});
    EXPECT_EQ(f.Field->cursor().shape(), Qt::PointingHandCursor);
    f.ClickButton();
    ASSERT_NE(f.Form(), nullptr);
    TZeq_Calendar* calendar = CalendarOf(f);
    int y = 0, m = 0, d = 0;
    DecodeDate(Date(), y, m, d);
    EXPECT_EQ(calendar->ShownMonth(), m);
    for (const auto& week : calendar->Model().Weeks)
        for (const auto& day : week.Days)
            EXPECT_FALSE(day.Selected);
    EXPECT_EQ(f.Form()->height(), 149);
    f.CloseDropDown();
    EXPECT_EQ(f.Form(), nullptr);
    // 0 stands for no date; looking at today's month must not write it into the field.
    EXPECT_EQ(f.Field->ADate(), 0);
    EXPECT_TRUE(f.Reported.empty());
}

TEST(DateEdit, APickFillsTheFieldClosesAndReportsOnce) {
    TDateEditFixture f;
    f.Field->SetMinDate(EncodeDate(2021, 2, 3));
    f.Field->SetADate(EncodeDate(2021, 2, 10));
    f.ClickButton();
    TZeq_Calendar* calendar = CalendarOf(f);
    // The field's lower limit was handed to the calendar when it opened.
    EXPECT_EQ(calendar->MinDate(), EncodeDate(2021, 2, 3));
    test::Click(calendar, PlaceOf(*calendar, EncodeDate(2021, 2, 12)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Form(), nullptr);
    EXPECT_EQ(f.Text(), "12.02.2021");
    EXPECT_EQ(f.Reported, std::vector<double>{EncodeDate(2021, 2, 12)});
    // The shown day again: closes, reports nothing.
    f.ClickButton();
    // Fetched again, because the first calendar was destroyed along with its form.
    calendar = CalendarOf(f);
    test::Click(calendar, PlaceOf(*calendar, EncodeDate(2021, 2, 12)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(f.Form(), nullptr);
    EXPECT_EQ(f.Reported.size(), 1u);
}

TEST(DateEdit, DateWrittenByCodeIsNeverReported) {
    TDateEditFixture f;
    f.Field->SetADate(EncodeDate(2021, 2, 10));
    EXPECT_EQ(f.Text(), "10.02.2021");
    f.ClickButton();
    TZeq_Calendar* calendar = CalendarOf(f);
    test::Click(calendar, PlaceOf(*calendar, EncodeDate(2021, 2, 10)));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(f.Reported.empty());
}

TEST(DateEdit, TodayFillsTheFieldAndReportsOnClosing) {
    TDateEditFixture f;
    f.Field->SetDateText("yyyy-mm-dd");
    f.ClickButton();
    // Called directly in place of a click on the footer. Unlike a picked day it leaves the form
    // open: the text changes at once, but the report waits for the closing.
    CalendarOf(f)->TodayClicked();
    EXPECT_NE(f.Form(), nullptr);
    EXPECT_EQ(f.Text(), FormatDateTime("yyyy-mm-dd", Date()));
    EXPECT_TRUE(f.Reported.empty());
    f.CloseDropDown();
    EXPECT_EQ(f.Reported, std::vector<double>{Date()});
}

TEST(DateEdit, TypedTextIsCommittedBeforeTheCalendarOpens) {
    TDateEditFixture f;
    // setText alone commits nothing. The button click parses the text, reports 3 April 2019 and
    // opens the calendar on that month; closing does not report it again.
    f.Field->Edit()->setText("3.4.2019");
    f.ClickButton();
    EXPECT_EQ(f.Reported, std::vector<double>{EncodeDate(2019, 4, 3)});
    EXPECT_EQ(CalendarOf(f)->ShownMonth(), 4);
    f.CloseDropDown();
    EXPECT_EQ(f.Reported.size(), 1u);
}

TEST(WeekSelect, WeekCalendarWidensTheLimitsToWholeWeeks) {
    TWeekSelectFixture f;
    f.Field->SetMinDate(EncodeDate(2015, 6, 3));
    f.Field->SetMaxDate(EncodeDate(2015, 6, 24));
    f.Field->SetADate(EncodeDate(2015, 6, 10));
    f.ClickButton();
    TZeq_Weeklendar* calendar = CalendarOf(f);
    // 3 June 2015 is a Wednesday, so the lower limit goes back to Monday 1 June; the upper one,
    // Wednesday 24 June, goes on to Sunday 28 June. The field's own edit keeps the exact limits.
    EXPECT_EQ(calendar->MinDate(), EncodeDate(2015, 6, 1));
    EXPECT_EQ(calendar->MaxDate(), EncodeDate(2015, 6, 28));
    EXPECT_EQ(calendar->height(), 130);
    EXPECT_EQ(f.Field->Edit()->MinDate(), EncodeDate(2015, 6, 3));
    EXPECT_EQ(f.Field->Edit()->MaxDate(), EncodeDate(2015, 6, 24));
    f.CloseDropDown();
}

TEST(WeekSelect, PickingARowShowsItsTwoWeeks) {
    // A pick gives the Monday of its week, raised to MinDate if that is later. 2 June 2015 leads
    // to Monday 1 June, before the limit, so the 14 days start on 3 June and touch weeks 23 to 25.
    // 29 December 2004 is raised to 1 January 2005, which still belongs to week 53.
    struct {
        double MinDate, Pick;
        const char* Shown;
        double Reported;
    } cases[] = {
        {EncodeDate(2015, 1, 1), EncodeDate(2015, 6, 10), "08.06.2015 - 21.06.2015  (KW24-KW25)",
         EncodeDate(2015, 6, 8)},
        {EncodeDate(2015, 6, 3), EncodeDate(2015, 6, 2), "03.06.2015 - 16.06.2015  (KW23-KW25)",
         EncodeDate(2015, 6, 3)},
        {EncodeDate(2005, 1, 1), EncodeDate(2004, 12, 29), "01.01.2005 - 14.01.2005  (KW53-KW02)",
         EncodeDate(2005, 1, 1)},
    };
    for (const auto& c : cases) {
        TWeekSelectFixture f;
        f.Field->SetMinDate(c.MinDate);
        // Starting 20 days after the pick makes the pick a real change, and means the loop below
        // has only to page backwards to reach its month.
        f.Field->SetADate(c.Pick + 20);
        f.ClickButton();
        TZeq_Weeklendar* calendar = CalendarOf(f);
        int y = 0, m = 0, d = 0;
        DecodeDate(c.Pick, y, m, d);
        while (calendar->ShownMonth() != m || calendar->ShownYear() != y)
            calendar->PreviousMonth();
        test::Click(calendar, PlaceOf(*calendar, c.Pick));
        EXPECT_EQ(f.Text(), c.Shown);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(f.Form(), nullptr);
        EXPECT_EQ(f.Reported, std::vector<double>{c.Reported});
    }
}

TEST(WeekSelect, RowColoursFollowPointerAndSelection) {
    TZeq_Weeklendar calendar(nullptr);
    calendar.SetShowFooter(false);
    // June 2015 starts on a Monday, so the 10th lies in row 1, the 8th to the 14th. A selected row
    // has one colour at rest and another under the pointer.
    calendar.SetADate(EncodeDate(2015, 6, 10));
    QImage image = test::Render(calendar);
    const QRect selected = TZeq_Weeklendar::RowRect(1);
    EXPECT_EQ(PixelAt(image, selected.left() + 1, selected.top() + 1), 0x6DC5FEu);
    SendMouse(&calendar, QEvent::MouseMove, selected.center());
    image = test::Render(calendar);
    EXPECT_EQ(PixelAt(image, selected.left() + 1, selected.top() + 1), 0x65DAFBu);
    const QRect other = TZeq_Weeklendar::RowRect(3);
    EXPECT_EQ(PixelAt(image, other.left() + 1, other.top() + 1), clWhite);
    // The July grid starts on 29 June, so the selected week is no longer on it.
    calendar.NextMonth();
    for (const auto& week : calendar.Model().Weeks)
        EXPECT_FALSE(week.Selected);
}

TEST(WeekSelect, AWeekPastALimitCannotBePicked) {
    TZeq_Weeklendar calendar(nullptr);
    calendar.SetMaxDate(EncodeDate(2015, 6, 24));
    calendar.SetADate(EncodeDate(2015, 6, 10));
    int picked = 0;
    calendar.OnWeekPicked = [&] { ++picked; };
    // This week starts after the limit. The week of 22 June contains the limit, so it can be
    // picked and gives its Monday.
    test::Click(&calendar, PlaceOf(calendar, EncodeDate(2015, 6, 29)));
    EXPECT_EQ(picked, 0);
    test::Click(&calendar, PlaceOf(calendar, EncodeDate(2015, 6, 24)));
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(calendar.ADate(), EncodeDate(2015, 6, 22));
}

} // namespace
} // namespace qelm

namespace qelm {
namespace {

TEST(DateEdit, AFieldDestroyedWhileOpenTakesItsDropDownAlong) {
    // A QPointer turns null when its object is destroyed. No deferred events are flushed after the
    // block, so the field's destruction must itself delete the form.
    QPointer<TCalendarFormBase> form;
    {
        TDateEditFixture f;
        f.ClickButton();
        form = f.Form();
        ASSERT_TRUE(form);
    }
    EXPECT_FALSE(form);
}

} // namespace
} // namespace qelm
