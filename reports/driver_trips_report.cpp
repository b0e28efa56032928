/*
 * Prints a table of a driver's trips, one row per vehicle use, for the drivers of a report job.
 * BuildDrvTours hands the drivers to DrawDrvTours, which opens a page frame, writes the driver's
 * header and ends with a sentence when the period holds no vehicle use. Otherwise TTripsTable lays
 * out the columns and hooks its two-storey heading into the frame, and the trips found by
 * WalkTrips go through DrawLine. Heading and rows share the frame's vertical position, which moves
 * down as they are drawn.
 */
#include "reports/driver_trips_report.h"
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_data.h"
#include "reports/report_texts.h"
#include "reports/summary_frame.h"
#include "reports/trip_walk.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include <algorithm>
#include <array>
#include <charconv>

namespace qelm {

namespace {

constexpr int Mm = 10;
constexpr int TitleText = 3299;
constexpr TSummaryMargins TripMargins{15 * Mm, 20 * Mm, 15 * Mm, 15 * Mm};

// Positions count from 0 in the order in which the TTripsTable constructor adds the columns.
// DrawLine and DrawHeader loop over ranges of them and DrawHeader tests for even positions, so a
// moved or new column affects all three.
enum TColumn {
    colInTime,
    colInKm,
    colOutTime,
    colOutKm,
    colDuration,
    colDriving,
    colDistance,
    colSpeed,
    colVehicle,
    colComment
};

QString Text(int number) {
    return ToQString(LangText(number));
}

// One decimal whatever the locale.
QString SpeedText(double speed) {
    std::array<char, 32> buffer{};
    // to_chars writes no closing zero, so the length has to come from result.ptr. A speed of 72.46
    // gives "72.5 km/h".
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), speed, std::chars_format::fixed, 1);
    return QString::fromLatin1(buffer.data(), int(result.ptr - buffer.data())) + " km/h";
}

QString HoursText(int minutes) {
    return ToQString(MinutesToHourText(minutes, 5) + " h");
}

// Text 1574 split at its first blank.
QStringList SpeedHeading() {
    const QString heading = Text(1574);
    const int blank = heading.indexOf(' ');
    // Without a blank the heading stays a single line; otherwise the blank itself is dropped and
    // later blanks stay in the second line.
    return blank < 0 ? QStringList{heading} : QStringList{heading.left(blank), heading.mid(blank + 1)};
}

// Keeps references to the frame and to the table inside it, so the frame must outlive this object.
class TTripsTable {
public:
    TTripsTable(TSummaryFrame& frame) : FFrame(frame), FTable(frame.Table) {
        const int h = frame.LineHeight();
        // A line height of 31 gives sub-rows of 37 and a heading of 2 * 37 + 5 = 79, the defaults
        // of the two fields.
        FSubRow = h * 12 / 10;
        FHeight = 2 * FSubRow + Mm / 2;
        const QString moment = ToQString(FormatDateTime(DateTimeSecFormat, frame.Job().CurrentTime()));
        const QStringList speed = SpeedHeading();
        // The widest line wins. The 2 mm taken off a heading are added again at the end, so a
        // heading counts with its plain HeadingWidth while the sample gains 2 mm.
        auto measured = [&](const QStringList& lines, const QString& sample) {
            int width = FTable.SampleWidth(sample);
            for (const QString& line : lines)
                width = std::max(width, FTable.HeadingWidth(line) - 2 * Mm);
            return width + 2 * Mm;
        };
        FTable.Add(Text(1078), FTable.SampleWidth(moment) + 2 * Mm);
        FTable.Add(Text(1102), FTable.SampleWidth("00000000") + 2 * Mm);
        FTable.Add(Text(1078), FTable.SampleWidth(moment) + 2 * Mm);
        FTable.Add(Text(1102), FTable.SampleWidth("00000000") + 2 * Mm);
        FTable.Add(Text(1100), measured({Text(1100)}, "000000:00 h"));
        FTable.Add(Text(1089), measured({Text(1089)}, "000000:00 h"));
        FTable.Add(Text(1402), measured({Text(1402)}, "0000000 km"));
        FTable.Add(speed, measured(speed, "000.0 km/h"));
        FTable.Add(Text(1207), FTable.ColumnWidth(Text(1207), "(WW) 00000000000000") + 2 * Mm);
        FTable.Add(Text(1803), 0);
        FTable.Layout(frame.Content().Left, frame.Content().Right);
        // The callback holds this pointer, so the table must not be copied or moved while the
        // frame can still draw a heading.
        frame.OnDrawHeader = [this] { DrawHeader(); };
        frame.PageReserveLines = 0;
    }

    void DrawLine(const TTripLine& trip) {
        FFrame.BeginRow();
        const int y = FFrame.Y();
        FTable.LeftAt(colInTime, y, ToQString(FormatDateTime(DateTimeSecFormat, trip.StartMoment)), Mm);
        Right(colInKm, QString::number(trip.StartOdometer));
        // A trip without an end shows text 1405 as its end time and dashes from colOutKm to
        // colSpeed, so no end value is read from it. The vehicle is printed in both cases.
        if (trip.Open) {
            FTable.LeftAt(colOutTime, y, Text(1405), Mm);
            for (int column = colOutKm; column <= colSpeed; ++column)
                Right(column, "---");
        } else {
            FTable.LeftAt(colOutTime, y, ToQString(FormatDateTime(DateTimeSecFormat, trip.EndMoment)), Mm);
            Right(colOutKm, QString::number(trip.EndOdometer));
            Right(colDuration, HoursText(trip.DurationMinutes));
            Right(colDriving, HoursText(trip.DrivingMinutes));
            Right(colDistance, QString::number(trip.Distance) + " km");
            Right(colSpeed, SpeedText(trip.AverageSpeed));
        }
        FTable.LeftAt(colVehicle, y, VehicleNameOrUnknown(trip.VehicleKey), Mm);
        FFrame.EndRow(FFrame.LineHeight());
    }

private:
    void Right(int column, const QString& text) const {
        FTable.RightAt(FTable.Right(column) - Mm, FFrame.Y(), text);
    }

    // The start and end pairs get a shared upper cell with two lower cells beneath it; the other
    // columns get one cell of full height. The lower cells end at y + FHeight, level with the tall
    // ones.
    void DrawHeader() {
        const int y = FFrame.Y(), h = FFrame.LineHeight(), lower = y + FSubRow + Mm / 2;
        auto cell = [&](int from, int to, int top, int height, const QStringList& lines) {
            FTable.DrawHeadingCell({FTable.Left(from), top, FTable.Right(to), top + height}, lines, h);
        };
        cell(colInTime, colInKm, y, FSubRow, {Text(2810)});
        cell(colOutTime, colOutKm, y, FSubRow, {Text(2811)});
        // Even positions (0 and 2) are the times, odd ones (1 and 3) the odometers.
        for (int column : {colInTime, colInKm, colOutTime, colOutKm})
            cell(column, column, lower, FSubRow, {Text(column % 2 == 0 ? 1078 : 1102)});
        const QStringList full[] = {{Text(1100)},   {Text(1089)}, {Text(1402)},
                                    SpeedHeading(), {Text(1207)}, {Text(1803)}};
        // The list starts at colDuration, so colSpeed, position 7, takes entry 3.
        for (int column = colDuration; column <= colComment; ++column)
            cell(column, column, y, FHeight, full[column - colDuration]);
        TCanvas& c = FFrame.Canvas();
        // Puts back a clear brush and black text so that the rows don't inherit the look of the
        // heading cells.
        c.Brush = {clWhite, bsClear};
        c.Font.Color = clBlack;
        FFrame.SetY(y + FHeight + h);
    }

    TSummaryFrame& FFrame;
    TReportTable& FTable;
    int FSubRow = 37;
    int FHeight = 79;
};

} // namespace

void TReportData::BuildDrvTours(TPrintPreview& preview) {
    // The callback receives the last day before the first, and DrawDrvTours takes them in that
    // order, while frame.Begin wants the first day first. All are plain ints, so a swap would
    // compile.
    BuildDriverSummaries(*this, preview, TitleText,
                         [&](const TDriverData& driver, const std::string& zone, int last, int first,
                             const TCompanyData* branch, const TDriverDetailsData& details) {
                             DrawDrvTours(*this, preview, driver, zone, last, first, branch, details);
                         });
}

void DrawDrvTours(TReportData& job, TPrintPreview& preview, const TDriverData& driver,
                  const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                  const TDriverDetailsData& details) {
    TSummaryFrame frame(job, preview, TripMargins);
    frame.Begin(firstDay, lastDay);
    frame.DrawDriverHeader(driver, branch, TitleText, timeZoneCaption);
    if (!job.HasVehicleUseBeginAndEnd(details, frame.FirstDay(), frame.LastDay())) {
        frame.DrawSentence(3300);
        return frame.EndWithoutTable();
    }
    // Has to exist before DrawHeader is called, since its constructor adds the columns and
    // installs the heading.
    TTripsTable table(frame);
    frame.DrawHeader();
    for (const TTripLine& trip : WalkTrips(details, frame.FirstDay(), frame.LastDay()))
        table.DrawLine(trip);
}

} // namespace qelm
