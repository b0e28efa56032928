/*
 * Renders the log list and reads the picture back in two ways: as pixel colours at computed places
 * and as words with their boxes. The helpers turn words into the text of one row: RowWords picks
 * them by height, RowText puts them in reading order, and EntryRow finds the row that belongs to a
 * fixture entry. A test adds days and entries, calls Load, expands what it wants to see and then
 * paints. Rows are addressed by the first character of their key, such as '3' for a day band or
 * '|' for an activity or entry.
 */
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "evaluation/driver_day.h"
#include "startup/color_tools.h"
#include "startup/look_values.h"
#include "tests/controls/render.h"
#include "tests/driverviews/log_list_view.h"

#include <clocale>

namespace qelm {
namespace {

using test::DayOf;
using test::PixelAt;

class DrvLogListDraw : public test::LogListTest {
protected:
    TDriverDay& FourActivities() {
        return FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 360}, {0, 630}, {2, 900}});
    }
    // The words drawn in one row.
    std::vector<test::TPdfWord> RowWords(const std::vector<test::TPdfWord>& words, int row) const {
        // The vertical centre of a word decides its row. The range includes the top and excludes
        // the bottom, so a word on the border between two rows is counted once, and a row of
        // height 0 gets none.
        const int top = TopOf(row);
        std::vector<test::TPdfWord> inRow;
        for (const test::TPdfWord& w : words)
            if (w.Box.center().y() >= top && w.Box.center().y() < top + FView->RowHeight(row))
                inRow.push_back(w);
        return inRow;
    }
    // The row's words from left to right, lines of a row one after the other.
    QString RowText(int row) {
        std::vector<test::TPdfWord> words = RowWords(test::WidgetWords(*FView), row);
        std::stable_sort(words.begin(), words.end(), [](const test::TPdfWord& a, const test::TPdfWord& b) {
            const int lineA = int(a.Box.center().y()) / 16, lineB = int(b.Box.center().y()) / 16;
            return lineA != lineB ? lineA < lineB : a.Box.left() < b.Box.left();
        });
        QStringList texts;
        for (const test::TPdfWord& w : words)
            texts << w.Text;
        return texts.join(' ');
    }
    int EntryRow(const TDriverEventData& e) const {
        // Compares addresses, so the entries of the fixture must stay where they are between
        // AddEntry and this call. The key is tested first because the cast to an activity holds
        // for '|' rows only.
        for (int i = 0; i < int(FView->Rows.size()); ++i)
            if (FView->Rows[i].Key[0] == '|' &&
                static_cast<const TActListActivity*>(FView->Rows[i].Node)->Entry == &e)
                return i;
        return -1;
    }
};

TEST_F(DrvLogListDraw, BandsInTheirColours) {
    FourActivities();
    FFixture.AddDay(DayOf(2014, 3, 9), {{0, 0}, {3, 600}});
    TDrvLogList& view = Load();
    QImage image = Paint();
    EXPECT_EQ(PixelAt(image, 21, TopOf(0) + 14), clGray) << "an expanded year";
    // The second argument counts matches from 0, so this is the second day. 9 March 2014 is a
    // Sunday, and its key is '3' followed by the two digits of the day.
    const int sunday = RowOf('3', 1);
    ASSERT_EQ(view.Rows[sunday].Key, "309");
    // Blue and green 0xEB under red 0xFF make a light red. The band begins exactly at x 70, with
    // white before it.
    EXPECT_EQ(PixelAt(image, 70, TopOf(sunday) + 8), 0xEBEBFFu);
    EXPECT_EQ(PixelAt(image, 69, TopOf(sunday) + 8), clWhite);

    view.CollapseYear(0);
    image = Paint();
    EXPECT_EQ(PixelAt(image, 21, TopOf(0) + 14), 0xF0F0F0u);
    EXPECT_EQ(view.ContentHeight(), 32);

    view.ExpandYear(0);
    const int day = RowOf('3');
    view.ExpandDay(day);
    image = Paint();
    const TDrvLogColumns& k = view.Columns;
    // The driving colour covers the column from 2 pixels before the percentage to 1 pixel after
    // the right edge; the next pixel is already the grey line.
    EXPECT_EQ(PixelAt(image, k.DrivingPctX - 2, TopOf(day) + 1), DriveColor);
    EXPECT_EQ(PixelAt(image, k.DrivingRight + 1, TopOf(day) + 1), DriveColor);
    EXPECT_EQ(PixelAt(image, k.DrivingRight + 2, TopOf(day) + 1), clGray);
}

TEST_F(DrvLogListDraw, SelectedActivityAndDiagramBars) {
    FourActivities();
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    const int driving = RowOf('|', 1);
    const int diagram = RowOf('*');
    QImage image = Paint();
    // One pixel stands for two minutes, counted from x 89. Driving from 360 to 630 covers 89 + 180
    // = 269 up to, but not including, 89 + 315 = 404. The full 1440 minutes end at 809, where the
    // frame closes.
    for (int x : {269, 336, 403})
        EXPECT_EQ(PixelAt(image, x, TopOf(diagram) + 8), DriveColor) << x;
    EXPECT_NE(PixelAt(image, 404, TopOf(diagram) + 8), DriveColor);
    EXPECT_EQ(PixelAt(image, 268, TopOf(diagram) + 8), BreakColor);
    EXPECT_EQ(PixelAt(image, 88, TopOf(diagram) + 8), clGray) << "the frame";
    EXPECT_EQ(PixelAt(image, 809, TopOf(diagram) + 8), clGray);
    EXPECT_EQ(PixelAt(image, 91, TopOf(driving) + 8), clWhite);

    // The selection is set on the node itself, without a mouse event. One repaint has to show it
    // in both places, the activity row and the bar of the diagram.
    static_cast<TActListActivity*>(view.Rows[driving].Node)->SetSelected(true);
    image = Paint();
    EXPECT_EQ(PixelAt(image, 91, TopOf(driving) + 8), 0xFFDFD2u);
    EXPECT_EQ(PixelAt(image, 90, TopOf(driving) + 8), clWhite);
    EXPECT_EQ(PixelAt(image, 300, TopOf(diagram) + 8), DarkerColor(DriveColor));

    const std::vector<test::TPdfWord> scale = RowWords(test::WidgetWords(view), RowOf('('));
    // The hours 0 to 24 give 25 labels, and the last of them is written as 0 again.
    ASSERT_EQ(scale.size(), 25u);
    EXPECT_EQ(scale.back().Text, "0") << "the last hour label";
    EXPECT_EQ(scale.front().Text, "0");
}

TEST_F(DrvLogListDraw, DurationsBreaksSharesAndSpeeds) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{3, 0}, {0, 480}, {3, 525}, {0, 600}, {3, 660}});
    struct TCase {
        int Seconds;
        const char* Text;
    };
    // Durations are rounded to minutes with the half going down: 90 seconds are still 0:01, 91
    // seconds are 0:02.
    const TCase durations[] = {{89, "0:01"}, {90, "0:01"}, {91, "0:02"}};
    std::vector<TDriverEventData*> entries;
    for (const TCase& c : durations)
        entries.push_back(&FFixture.AddEntry(day, dekEventBegin, 700, c.Seconds));
    // These totals are set by hand and need not match the activities. 300 km in 240 minutes are 75
    // km/h, 720 of 1440 minutes are 50.00 %, and the full 1440 lose their decimals as 100 %.
    day.Distance = 300;
    day.DrivingMinutes = 240;
    day.RestMinutes = 720;
    day.WorkMinutes = 1440;
    TDriverDay& fast = FFixture.AddDay(DayOf(2014, 3, 5), {{0, 0}, {3, 480}});
    // 600 km in four hours would be 150 km/h, which is too much to be shown.
    fast.Distance = 600;
    fast.DrivingMinutes = 240;
    TDrvLogList& view = Load();
    view.ExpandAll();
    view.ContentHeight();
    for (std::size_t i = 0; i < entries.size(); ++i)
        EXPECT_TRUE(RowText(EntryRow(*entries[i])).contains(durations[i].Text)) << durations[i].Seconds;
    // The rest from 480 to 525 lasts 45 minutes and is called a break; the one from 600 to 660
    // lasts 60 and is called a rest.
    EXPECT_TRUE(RowText(RowOf('|', 1)).contains("Break")) << "45 minutes";
    EXPECT_TRUE(RowText(RowOf('|', 3)).contains("Rest")) << "60 minutes";
    // Gives the C library a decimal point, as the expected 50.00 % has it, whatever locale the
    // machine uses.
    std::setlocale(LC_ALL, "C");
    const QString band = RowText(RowOf('3'));
    EXPECT_TRUE(band.contains("75 km/h")) << band.toStdString();
    EXPECT_TRUE(band.contains("100 %"));
    EXPECT_TRUE(band.contains("50.00 %"));
    EXPECT_FALSE(RowText(RowOf('3', 1)).contains("km/h")) << "150 km/h is no average speed";
}

TEST_F(DrvLogListDraw, DistancesOfYearsAndDays) {
    // A negative distance means unknown. The day says so with question marks, and the -1 must not
    // enter the sum of the year.
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}, {3, 480}}).Distance = -1;
    TDrvLogList& view = Load();
    EXPECT_TRUE(RowText(RowOf('3')).contains("??? km"));
    EXPECT_FALSE(RowText(0).contains("km")) << "an unknown distance adds nothing: the year has 0 km";
    EXPECT_TRUE(RowText(0).contains("2014"));
    (void)view;
}

TEST_F(DrvLogListDraw, EntryCaptionsAndDetails) {
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    TDriverEventData& midnight = FFixture.AddEntry(day, dekDistanceUnknown, 0);
    TDriverEventData& late = FFixture.AddEntry(day, dekDistanceUnknown, 1439);
    // 86399 is the last second of the day, as 24 * 3600 = 86400. Both ends of the day count as
    // midnight, while the entry at noon gets the general text.
    late.StartSecond = 86399;
    TDriverEventData& noon = FFixture.AddEntry(day, dekDistanceUnknown, 720);
    TDriverEventData& card = FFixture.AddEntry(day, dekEventBegin, 730, 60);
    card.EventType = 5;
    TDriverEventData& vendor = FFixture.AddEntry(day, dekFaultEnd, 735);
    vendor.EventType = 255;
    TDriverEventData& scope = FFixture.AddEntry(day, dekOutOfScopeBegin, 740);
    scope.VehicleKey = "V10012345";
    TDriverEventData& control = FFixture.AddEntry(day, dekControl, 750);
    control.DownloadPeriodBegin = DayOf(2014, 3, 1);
    control.DownloadPeriodEnd = DayOf(2014, 3, 28);
    // Two bits are set, and each adds one source to the "Data from" list.
    control.ControlFlags = 3;
    control.ControlCardNation = 13;
    TDriverEventData& comment = FFixture.AddEntry(day, dekComment, 760);
    // 0xC3 opens a two-byte UTF-8 character, but 0x28 cannot continue it, so the decoder has to
    // put U+FFFD there. The space after \x28 also ends the escape; a "b" directly behind it would
    // be read as another hex digit.
    comment.CommentText = "Bad \xC3\x28 byte";
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    view.ContentHeight();
    EXPECT_TRUE(RowText(EntryRow(midnight)).contains("Midnight odometer value is missing"));
    EXPECT_TRUE(RowText(EntryRow(late)).contains("Midnight odometer value is missing"));
    EXPECT_TRUE(RowText(EntryRow(noon)).contains("Odometer value is missing."));
    EXPECT_TRUE(RowText(EntryRow(card)).startsWith("12:10:00 0:01 Event Card insertion while driving, (5)"))
        << RowText(EntryRow(card)).toStdString();
    EXPECT_TRUE(RowText(EntryRow(vendor)).contains("Vendor specific error code (255)"));
    EXPECT_TRUE(RowText(EntryRow(scope)).contains("Event begin Out of scope"));
    EXPECT_FALSE(RowText(EntryRow(scope)).contains(","));
    const QString controlText = RowText(EntryRow(control));
    EXPECT_TRUE(controlText.contains("Period: 01.03.2014 - 28.03.2014")) << controlText.toStdString();
    EXPECT_TRUE(controlText.contains("Data from: Driver card, Vehicle unit"));
    EXPECT_TRUE(controlText.contains("Country: Germany"));
    EXPECT_TRUE(RowText(EntryRow(comment)).contains(QChar(0xFFFD)));
}

TEST_F(DrvLogListDraw, LongVehicleNameStaysInTheDetailsColumn) {
    // The table is global and the view looks up the vehicle name in it, so it is filled before
    // Load and released at the end, or later tests would find this vehicle.
    VehiclesTable = std::make_unique<TVehiclesTable>();
    auto vehicle = std::make_unique<TVehicleData>("V20000000000000001");
    vehicle->Nation = 13;
    vehicle->Registration = std::string(200, 'W');
    VehiclesTable->Add(std::move(vehicle));
    TDriverDay& day = FFixture.AddDay(DayOf(2014, 3, 4), {{3, 0}});
    day.Entry(0).VehicleKey = "V20000000000000001";
    day.Entry(0).PlaceCountry = 13;
    TDrvLogList& view = Load();
    view.ExpandDay(RowOf('3'));
    view.ContentHeight();
    view.resize(2000, view.height()); // room for the real glyphs, which are wider than the measured ones
    const QString text = RowText(RowOf('|'));
    const qsizetype at = text.indexOf("(D) ");
    ASSERT_GE(at, 0) << text.toStdString();
    // The name consists of two words, "(D)" and the row of W. At 6 pixels a character it has to
    // fill the column down to the last whole character: a width of 250 would hold 41 characters,
    // or 246 pixels.
    const QString name = text.mid(at).split(' ').mid(0, 2).join(' ');
    EXPECT_EQ(name.size() * 6, view.Columns.DetailsWidth - view.Columns.DetailsWidth % 6)
        << "cut to the column, no room left for the country";
    EXPECT_FALSE(text.contains("Germany"));
    VehiclesTable.reset();
}

TEST_F(DrvLogListDraw, BlankDayShowsTheFaultSymbolOnlyWithFaults) {
    FFixture.AddDay(DayOf(2014, 3, 4), {{0, 0}});
    TDriverDay& blank = FFixture.AddBlankDay(DayOf(2014, 3, 5));
    ASSERT_TRUE(blank.IsBlank());
    TDrvLogList& view = Load();
    const int row = RowOf('3', 1);
    ASSERT_EQ(view.Rows[row].Key, "305");
    const int x = view.Columns.IconsX;
    // Symbols take 14 by 14 pixels and follow each other every 16, so shifting the first slot by
    // 16 gives the second.
    const QRect slot0(x, TopOf(row) + 2, 14, 14);
    QImage image = Paint();
    EXPECT_FALSE(test::BoundsOfOther(image, 0xF0F0F0, slot0).isEmpty());
    EXPECT_TRUE(test::BoundsOfOther(image, 0xF0F0F0, slot0.translated(16, 0)).isEmpty()) << "slot 1 empty";
    // The same day and the same slot, now with faults switched off: the symbol has to follow the
    // setting at the next paint.
    view.SetShowFaults(false);
    image = Paint();
    EXPECT_TRUE(test::BoundsOfOther(image, 0xF0F0F0, slot0).isEmpty());
}

} // namespace
} // namespace qelm
