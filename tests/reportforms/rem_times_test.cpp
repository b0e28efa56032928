/*
 * Checks the list of used and remaining driving, working and rest times at three levels: the rows
 * with their texts and hints, the widget that paints them, and the printed page. The base fixture
 * fills the rest times by hand, and a test changes them before it loads them into the rows or the
 * widget. The panel fixture adds a scroll box, sends mouse and wheel events and records the
 * callbacks. The print fixture builds on that one and reads the text back from a PDF.
 */
#include "archive/profiles_data.h"
#include "driverviews/hint_texts.h"
#include "evaluation/driver_day_list.h"
#include "evaluation/driver_event.h"
#include "evaluation/rest_times.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/scroll_box.h"
#include "reportforms/drv_rem_times_list.h"
#include "reportforms/rem_times_look.h"
#include "reportforms/rem_times_rows.h"
#include "startup/look_values.h"
#include "tests/platform/print/pdf_tools.h"
#include "tests/support/temp_dir.h"

#include <QMouseEvent>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace qelm {
namespace {

// 2026-12-15 10:30, a Tuesday; its week's Monday is 2026-12-14.
double Moment() {
    // A day counts as 1.0, so 10:30 adds 10.5 / 24 = 0.4375.
    return EncodeDate(2026, 12, 15) + 10.5 / 24;
}

// Holds hand-made rest times for one moment in a fixed week, so texts, dates and pixel positions
// can be written out as constants.
class RemTimes : public ::testing::Test {
protected:
    RemTimes() {
        FProfile.AverageWeeks = 26;
        FRest.Now = Moment();
        // Limits are in minutes: 270 is 4:30, 3360 is 56:00 and 8640 is 144:00.
        FRest.DriveSinceBreakLimit = 270;
        FRest.DayDrivingLimit = 600;
        FRest.WeekDrivingLimit = 3360;
        FRest.DoubleWeekDrivingLimit = 5400;
        FRest.ShiftWindow = 900;
        FRest.WeeklyRestInterval = 8640;
        FRest.WorkBlockLimit = 360;
        FRest.WeekWorkLimit = 3600;
        // 26 weeks, the same number as AverageWeeks above, of 2880 minutes (48:00) each.
        FRest.AverageWorkLimit = 26 * 2880;
        FRest.ExtendedDrivesMax = 2;
        FRest.ReducedRestsMax = 3;
        const int monday = int(EncodeDate(2026, 12, 14));
        // 105 days are 15 weeks, so the last of the 16 shown weeks is the current one. The
        // infringement count covers 8 weeks and starts 49 days back.
        FRest.FirstShownWeek = monday - 105;
        FRest.FirstCountWeek = monday - 49;
        for (int i = 0; i < 16; ++i)
            FRest.WeekNumbers[i] = WeekOfTheYear(FRest.FirstShownWeek + 7 * i);
        // Entry 8 begins at monday - 105 + 56 = monday - 49, which is FirstCountWeek, so both
        // charts number the same weeks alike.
        std::copy(FRest.WeekNumbers.begin() + 8, FRest.WeekNumbers.end(), FRest.CountWeekNumbers.begin());
        FRest.RestSoFar = 90;
    }
    // The date format and the time zone settings are globals; tests that follow in the same
    // process would otherwise inherit them.
    ~RemTimes() override {
        DateFormatText = FDateFormat;
        UtcOffsetMinutes = 0;
        UseSummerTime = false;
    }

    // FEvents owns the event and FRest only points to it. Each event has its own allocation, so
    // the returned reference stays valid when later calls make the vector grow.
    TDriverEventData& Infringement(int severity, double start) {
        auto& e = FEvents.emplace_back(std::make_unique<TDriverEventData>());
        e->InfringementSeverity = std::uint8_t(severity);
        e->InfringementStart = start;
        FRest.Infringements.push_back(e.get());
        return *e;
    }
    // Called after FRest has been changed; it returns the rows so that a check can be chained to
    // it.
    TRemTimesRows& Load(bool calculatedNow = true) {
        FRows.Load(FRest, calculatedNow);
        return FRows;
    }
    // An unknown code fails the test and then yields the first row, because some reference has to
    // be returned.
    const TRemListEntry& Entry(const std::string& code) {
        for (const TRemRow& row : FRows.Rows())
            if (row.Code == code)
                return row.Entry;
        ADD_FAILURE() << code;
        return FRows.Rows().front().Entry;
    }
    // Gives -1 for an unknown code without failing, so the comparison in the caller has to notice
    // it.
    int Top(const std::string& code) {
        for (int i = 0; i < int(FRows.Rows().size()); ++i)
            if (FRows.Rows()[std::size_t(i)].Code == code)
                return FRows.RowTop(i);
        return -1;
    }

    // Copied when the fixture is built, before a test body can change the global.
    const std::string FDateFormat = DateFormatText;
    TProfilesData FProfile;
    // FProfile is declared above so that it exists before FRest gets its address and is destroyed
    // after it.
    TRestTimesData FRest{&FProfile};
    std::vector<std::unique_ptr<TDriverEventData>> FEvents;
    TRemTimesRows FRows;
};

TEST_F(RemTimes, RowsInOrderWithHeights) {
    Load();
    std::vector<std::string> codes;
    for (const TRemRow& row : FRows.Rows())
        codes.push_back(row.Code);
    const std::vector<std::string> expected = {"2LNK", "1UUL", "1TGL", "1WLL", "1DWL", "2RST", "1TGR",
                                               "1WLR", "2ARB", "1UUA", "1WLA", "1SWA", "2SON", "1WLV",
                                               "1TRR", "2AWW", "3AWD", "2ISH", "4ISD"};
    EXPECT_EQ(codes, expected);
    EXPECT_EQ(FRows.TotalHeight(), 797);
    // These tops fit a first row of 50 pixels and rows of 28 after it: 50 + 4 * 28 = 162 and 50 +
    // 15 * 28 = 470.
    EXPECT_EQ(Top("2RST"), 162);
    EXPECT_EQ(Top("3AWD"), 470);
    EXPECT_EQ(FRows.RowAt(0), 0);
    // A row owns its top pixel but not the one below its end: 469 is still row 15, 470 is row 16,
    // and 797, the total height, hits nothing.
    EXPECT_EQ(FRows.RowAt(469), 15);
    EXPECT_EQ(FRows.RowAt(470), 16);
    EXPECT_EQ(FRows.RowAt(797), -1);
    FRows.SetShowLegend(false);
    EXPECT_EQ(FRows.TotalHeight(), 713);
}

TEST_F(RemTimes, BarCells) {
    struct TCase {
        int Used, Limit;
        bool Count;
        std::string UsedText, LimitText, RemainingText;
        double Ratio;
    };
    // Times are padded to seven characters, counts are not. Beyond the limit the remaining time
    // stops at 0:00 while the ratio goes on above 1, as 300 of 270 shows. A limit of 0 gives the
    // ratio 0 instead of a division by zero.
    const TCase cases[] = {
        {270, 270, false, "   4:30", "   4:30", "   0:00", 1.0},
        {300, 270, false, "   5:00", "   4:30", "   0:00", 300.0 / 270},
        {8640, 8640, false, " 144:00", " 144:00", "   0:00", 1.0},
        {10, 0, false, "   0:10", "   0:00", "   0:00", 0.0},
        {1, 2, true, "1", "2", "1", 0.5},
    };
    for (const TCase& c : cases) {
        const TRemListEntry e = TRemListEntry::CreateBar(c.Used, c.Limit, c.Count);
        EXPECT_EQ(e.UsedText, c.UsedText);
        EXPECT_EQ(e.LimitText, c.LimitText);
        EXPECT_EQ(e.RemainingText, c.RemainingText);
        EXPECT_DOUBLE_EQ(e.Ratio, c.Ratio);
    }
}

// Uses no fixture, so the limits have to come from Compute itself, run over an empty day list.
// Rows 1 and 9 are the driving block (270 minutes) and the work block (360 minutes).
TEST(RemTimesLimits, WithoutShiftBreakAndBlockLimitsStillShow) {
    TProfilesData profile;
    TRestTimesData rest(&profile);
    TDriverDayList days;
    TShiftRestList list;
    std::uint8_t state = 0;
    rest.Compute(days, list, state, Moment());
    TRemTimesRows rows;
    rows.Load(rest, true);
    EXPECT_EQ(rows.Rows()[1].Entry.LimitText, "   4:30");
    EXPECT_EQ(rows.Rows()[9].Entry.LimitText, "   6:00");
}

TEST_F(RemTimes, InformationBlock) {
    // A negative value stands for no known rest and has to reach the row as a negative number.
    FRest.RestSoFar = -1;
    Load();
    EXPECT_LT(Entry("2LNK").MinutesSinceShift, 0);
    struct TCase {
        int Minutes;
        std::string Value;
    };
    // 45 hours exactly still show as hours and minutes. One minute more switches to words: 2701 =
    // 1440 + 21 * 60 + 1. The blank at the end belongs to the text.
    for (const TCase& c : {TCase{2700, "45:00"}, TCase{2701, "1 day 21 hours 1 minute "}}) {
        FRest.RestSoFar = c.Minutes;
        EXPECT_EQ(Load().SecondValue(), c.Value);
        EXPECT_EQ(FRows.SecondLabel(), "Time since last activity: ");
    }
    FRest.Team = FRest.TwelveDays = FRest.Night = true;
    // Passing false replaces the elapsed time by a description of the last shift, and the label
    // changes with it.
    EXPECT_EQ(Load(false).SecondValue(), "Multi driver mode, 12 days rule, Night work");
    EXPECT_EQ(FRows.SecondLabel(), "Last shift was: ");
    FRest.Team = FRest.TwelveDays = FRest.Night = false;
    EXPECT_EQ(Load(false).SecondValue(), "Single driver mode, Day work");
    EXPECT_EQ(FRows.CalcTimeText(), "15. December 2026 - 10:30");
}

TEST_F(RemTimes, PeriodHeadings) {
    DateFormatText = "dd.mm.yyyy";
    Load();
    // Rows 15 and 17 are the chart headings. Both periods end on the Sunday of the current week;
    // the first spans 16 weeks, the second 8.
    EXPECT_EQ(FRows.PeriodText(FRows.Rows()[15]), " (31.08.2026 - 20.12.2026)");
    EXPECT_EQ(FRows.PeriodText(FRows.Rows()[17]), " (26.10.2026 - 20.12.2026)");
}

TEST_F(RemTimes, WorkChartHint) {
    DateFormatText = "dd.mm.yyyy";
    // Puts Monday 9 February at index 3. The week numbers below must be worked out again, or the
    // hint would still name the weeks the fixture set.
    FRest.FirstShownWeek = int(EncodeDate(2026, 2, 9)) - 7 * 3;
    for (int i = 0; i < 16; ++i)
        FRest.WeekNumbers[i] = WeekOfTheYear(FRest.FirstShownWeek + 7 * i);
    // 3601 is one minute above WeekWorkLimit, so 60:01 turns red; the average of 48:00 stays blue.
    FRest.WeekWorkMinutes[3] = 3601;
    FRest.WeekAverages[3] = 2880;
    Load();
    const int top = Top("3AWD");
    // The chart starts at x = 35 with 42 pixels a week, so week 3 begins at 161.
    const int x0 = 35 + 42 * 3;
    const TRemHint weekly = FRows.HintAt(x0 + 10, top + 80);
    EXPECT_EQ(weekly.Text, "<b>Week 07</b><br><c:clBlue>09.02.2026 - 15.02.2026</c><br>Weekly working time: "
                           "<c:clRed>60:01</c><br>Average: <c:clBlue>48:00</c>");
    EXPECT_EQ(weekly.X, x0);
    // Another spot in the same week gives the same hint, which therefore belongs to the week and
    // not to a single bar.
    EXPECT_EQ(FRows.HintAt(x0 + 25, top + 80).Text, weekly.Text);
    // Above the bar and outside the columns nothing answers.
    EXPECT_TRUE(FRows.HintAt(x0 + 10, top + 6).Text.empty());
    EXPECT_TRUE(FRows.HintAt(x0 + 2, top + 80).Text.empty());
}

TEST_F(RemTimes, InfringementChartHints) {
    const int first = FRest.FirstCountWeek;
    FRest.VerySeriousCounts[1] = 1;
    FRest.SeriousCounts[2] = 2;
    // Offsets count days from the first counted Monday: 8.25 lies in week 1, 14.5 and 16.75 in
    // week 2, 21.5 in week 3. The counts set above only cover weeks 1 and 2.
    const TDriverEventData& one = Infringement(3, first + 8.25);
    const TDriverEventData& a = Infringement(2, first + 14.5);
    const TDriverEventData& b = Infringement(2, first + 16.75);
    Infringement(2, first + 21.5); // the next week
    Load();
    const int top = Top("4ISD");
    struct TCase {
        int X;
        std::string Text;
        const TDriverEventData* Event;
    };
    // Weeks are 84 pixels wide here. A hint lists the events of its week in order and carries the
    // last of them, which is the one a click opens.
    const TCase cases[] = {
        {35 + 10, "<b>No infringements</b>", nullptr},
        {35 + 84 + 10, "<b>1 Infringement</b><br>" + InfringementDateHint(one), &one},
        {35 + 168 + 30,
         "<b>2 Infringements</b><br>" + InfringementDateHint(a) + "<br>" + InfringementDateHint(b), &b},
    };
    for (const TCase& c : cases) {
        const TRemHint hint = FRows.HintAt(c.X, top + 77);
        EXPECT_EQ(hint.Text, c.Text);
        EXPECT_EQ(hint.Event, c.Event);
    }
}

// Places the list in a scroll box large enough for all rows and records hints, hides and day
// clicks instead of acting on them.
class RemTimesPanel : public RemTimes {
protected:
    RemTimesPanel() {
        FBox.resize(800, 900);
        // The box is the parent, so Qt deletes the list together with it.
        FList = new TDrvRemTimesList(&FBox);
        FList->ParentScrollBox = &FBox;
        FBox.setWidget(FList);
        FList->OnShowHint = [this](QWidget*, int x, int yBelow, int, const std::string& text) {
            FShown.push_back({x, yBelow, text});
        };
        FList->OnHideHint = [this](QObject*) { ++FHidden; };
        FList->OnDayClick = [this](int day) { FDays.push_back(day); };
    }
    // sendEvent delivers at once, so the recorded calls can be checked as soon as this returns.
    void Move(int x, int y) {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), QPointF(x, y), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QCoreApplication::sendEvent(FList, &move);
    }
    // Moves first, as a real mouse would, so that the cursor and the hint belong to the pressed
    // point.
    void Press(int x, int y) {
        Move(x, y);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(x, y), QPointF(x, y), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(FList, &press);
    }
    // Fixes the width at 800 because bar lengths and pixel checks depend on it; the height stays
    // what the list chose.
    QImage Grab() {
        FList->resize(800, FList->height());
        return FList->grab().toImage();
    }
    static TColor At(const QImage& image, int x, int y) { return FromQRgb(image.pixel(x, y)); }

    struct TShown {
        int X, YBelow;
        std::string Text;
    };
    TScrollBox FBox;
    TDrvRemTimesList* FList;
    std::vector<TShown> FShown;
    int FHidden = 0;
    std::vector<int> FDays;
};

// The scroll range must shrink together with the list: hiding the legend takes off 797 - 713 = 84
// pixels.
TEST_F(RemTimesPanel, HeightFollowsTheLegend) {
    FList->LoadRestTimes(FRest, false);
    EXPECT_EQ(FList->height(), 797);
    EXPECT_EQ(FBox.VertScrollBar.Range(), 797);
    FList->SetShowLegend(false);
    EXPECT_EQ(FList->height(), 713);
    EXPECT_EQ(FBox.VertScrollBar.Range(), 713);
}

TEST_F(RemTimesPanel, HintsAreSentOnceAndClicksOpenTheLastDay) {
    const int first = FRest.FirstCountWeek;
    FRest.SeriousCounts[2] = 2;
    Infringement(2, first + 14.5);
    Infringement(2, first + 16.75);
    FRest.WeekWorkMinutes[0] = 600;
    FList->LoadRestTimes(FRest, false);
    // The infringement chart lies below the work chart (134) and a heading (28), so it starts at
    // 632.
    const int work = 470, count = 470 + 134 + 28;
    Move(35 + 10, work + 80);
    Move(35 + 25, work + 80);
    // Both moves stay in week 0, so the second one must not send the hint again.
    ASSERT_EQ(FShown.size(), 1u);
    EXPECT_EQ(FShown[0].X, 35);
    EXPECT_EQ(FShown[0].YBelow, work + 98);
    // Week 1 has no infringements: no click is reported and the cursor stays an arrow.
    Press(35 + 10 + 84, count + 80);
    EXPECT_TRUE(FDays.empty());
    EXPECT_EQ(FList->cursor().shape(), Qt::ArrowCursor);
    Press(35 + 168 + 30, count + 80);
    EXPECT_EQ(FList->cursor().shape(), Qt::PointingHandCursor);
    // The last event of week 2 starts at first + 16.75; the click passes its whole day, first +
    // 16.
    EXPECT_EQ(FDays, std::vector<int>{first + 16});
    // Earlier moves may have hidden hints already, so the count restarts to show what leaving does
    // alone.
    FHidden = 0;
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(FList, &leave);
    EXPECT_EQ(FHidden, 1);
}

TEST_F(RemTimesPanel, WheelMovesTheBox) {
    // Lower than the 797 pixels of the list, so there is something to scroll.
    FBox.resize(800, 300);
    FBox.show();
    FList->LoadRestTimes(FRest, false);
    // An angle of -120 is one notch of a usual wheel towards the user.
    QWheelEvent down(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(FList, &down);
    EXPECT_EQ(FBox.VertScrollBar.Position(), 48);
}

TEST_F(RemTimesPanel, BarPixels) {
    struct TCase {
        int Used;
        // A flag that is false only skips its check; it doesn't assert that the colour is absent.
        bool Green, Red, Track;
    };
    // The first bar row (top 50) with 270 as its limit.
    for (const TCase& c : {TCase{135, true, false, true}, TCase{270, true, false, false},
                           TCase{297, false, true, false}, TCase{0, false, false, true}}) {
        FRest.DriveSinceBreak = c.Used;
        FList->LoadRestTimes(FRest, false);
        const QImage image = Grab();
        // 135 of 270 fills half the bar, 297 gives the ratio 1.1 and turns it red, and 0 leaves
        // only the track.
        const int top = 50, fillEnd = 21 + RemFillLength(c.Used / 270.0);
        if (c.Green) {
            EXPECT_EQ(At(image, 22, top + 7), RGB(195, 232, 190));
        }
        if (c.Red) {
            EXPECT_EQ(At(image, 700, top + 20), RGB(255, 37, 37));
        }
        if (c.Track) {
            EXPECT_EQ(At(image, 640, top + 20), RGB(0xE6, 0xEE, 0xFC));
        }
        // The fill ends in a black edge in every case, even when nothing has been used.
        EXPECT_EQ(At(image, fillEnd, top + 5), clBlack) << c.Used;
        EXPECT_EQ(At(image, fillEnd, top + 22), clBlack) << c.Used;
    }
}

TEST_F(RemTimesPanel, HeadingAndChartPixels) {
    // 6000 minutes are 100 hours, a bar too high for the chart.
    FRest.WeekWorkMinutes[0] = 6000;
    FRest.UngradedCounts[0] = 9;
    FList->LoadRestTimes(FRest, false);
    QImage image = Grab();
    EXPECT_EQ(At(image, 5, 40), RGB(0xDD, 0xDD, 0xDD));
    // y = 180 lies in the heading 2RST, which starts at 162. Its grey ends before x = 745.
    EXPECT_EQ(At(image, 5, 180), RGB(0xDD, 0xDD, 0xDD));
    EXPECT_EQ(At(image, 745, 180), clWhite);
    EXPECT_EQ(At(image, 25, 585), RGB(0x9C, 0xBD, 0xF4));
    const int base = 470 + 88, x0 = 35;
    // The bar stops 83 pixels above the base and has a white gap 11 pixels below its top, which
    // marks it as cut off. The count of 9 below is drawn in the same way.
    EXPECT_EQ(At(image, x0 + 8, base - 83), RGB(0x9C, 0xBD, 0xF4));
    EXPECT_EQ(At(image, x0 + 8, base - 84), clWhite);
    EXPECT_EQ(At(image, x0 + 8, base - 83 + 11), clWhite);
    const int countBase = 632 + 88;
    // Week 1 has no infringements and still shows a low stub, coloured one pixel above the base
    // and white at three.
    EXPECT_EQ(At(image, 35 + 84 + 9 + 2, countBase - 1), RemGradeColors[0]);
    EXPECT_EQ(At(image, 35 + 84 + 9 + 2, countBase - 3), clWhite);
    EXPECT_EQ(At(image, 35 + 63 + 2, countBase - 80), RGB(0xE7, 0xA9, 0xA9));
    EXPECT_EQ(At(image, 35 + 63 + 2, countBase - 80 + 11), clWhite);
    FList->SetShowLegend(false);
    image = Grab();
    // The same point was coloured before, as part of the legend.
    EXPECT_EQ(At(image, 25, 585), clWhite);
}

class RemTimesPrint : public RemTimesPanel {
protected:
    // Builds the pages from what the list holds at this moment, saves them as a PDF and returns
    // its text. The list must have been loaded before.
    QString Print() {
        TPrintPreview preview;
        preview.BeginDoc();
        FList->BuildPages(preview);
        preview.EndDoc();
        EXPECT_EQ(preview.TotalPages(), 1);
        EXPECT_EQ(preview.PrintJobTitle, "Statistics");
        const auto file = FFolder.Path() / "rem.pdf";
        EXPECT_TRUE(preview.SaveToPdf(QString::fromStdString(file.string()), 1, 1));
        QString all;
        for (const std::string& line : test::PdfLines(file, 1))
            all += QString::fromStdString(line) + "\n";
        // Runs of blanks and line ends become single blanks, so a phrase is also found where the
        // page breaks the line.
        return all.simplified();
    }
    test::TTempDir FFolder;
};

TEST_F(RemTimesPrint, PageHeaderZoneAndLegend) {
    UtcOffsetMinutes = 0;
    UseSummerTime = false;
    FList->LoadRestTimes(FRest, false);
    FList->SetPrintInfo("Jana Maria", "Novak", "Fast Haulage");
    QString text = Print();
    EXPECT_TRUE(text.contains("Calculation time: 15. December 2026 - 10:30")) << text.toStdString();
    EXPECT_TRUE(text.contains("Jana Maria Novak"));
    EXPECT_TRUE(text.contains("Fast Haulage"));
    EXPECT_TRUE(text.contains("Time zone used: Universal time (UTC)"));
    EXPECT_TRUE(text.contains("very serious infringement"));
    // Printed again without loading, so the zone text must follow the setting at print time.
    UseSummerTime = true;
    EXPECT_TRUE(Print().contains("Western European Standard and Summer Time"));
    // With an offset of 90 minutes the page names no zone, and with the legend hidden the severity
    // names are gone too.
    UtcOffsetMinutes = 90;
    FList->SetShowLegend(false);
    text = Print();
    EXPECT_FALSE(text.contains("Time zone used"));
    EXPECT_FALSE(text.contains("very serious infringement"));
}

} // namespace
} // namespace qelm
