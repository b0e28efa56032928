/*
 * Prints the out-of-scope activities of a driver or of a vehicle's driver slot as a table with
 * room for handwritten comments. Both Draw functions begin the frame, let the job count the
 * matching activities, and end early through DrawIntroduction when the count is zero. Otherwise
 * TOutOfScopeTable adds the five shared columns, the function adds the name and comment columns,
 * and DrawDay is called for each day with data, in ascending order. The two differ in where the
 * days come from and in whether the name cell shows a vehicle or a driver.
 */
#include "reports/out_of_scope_reports.h"
#include "evaluation/driver_details.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vu_file_days.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_data.h"
#include "reports/report_texts.h"
#include "reports/summary_frame.h"
#include "reports/vehicle_frame.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include <algorithm>

namespace qelm {

namespace {

// Serves as the indent of text inside a cell and, doubled, as the gap between columns.
constexpr int Mm = 10;
constexpr int TitleText = 3220;

// Indexes of the table's columns. The constructor of TOutOfScopeTable adds those up to
// colActivity; the caller must then add the name and the comment in this order, because DrawRow
// addresses them by these values.
enum TColumn { colNumber, colDate, colTime, colDuration, colActivity, colName, colComment };

QString Text(int number) {
    return ToQString(LangText(number));
}

// The columns up to the activity; the caller adds the name and comment columns.
class TOutOfScopeTable {
public:
    // Construct it on a begun frame whose table is still empty, and add the last two columns
    // before the first DrawDay. The frame is held by reference and must outlive this object. The
    // count sets no limit on rows; it serves to align the row numbers.
    TOutOfScopeTable(TSummaryFrame& frame, int count) : FFrame(frame), FCount(count) {
        TReportTable& t = frame.Table;
        FDateSample = ToQString(frame.DayText(frame.Job().Today()));
        FTimeSample = ToQString(FormatDateTime(TimeFormatText, 0));
        t.Add(Text(1896), t.ColumnWidth(Text(1896), "00000"));
        t.Add(Text(1077), t.ColumnWidth(Text(1077), FDateSample));
        t.Add(Text(1078), t.ColumnWidth(Text(1078), FTimeSample));
        t.Add(Text(1100), t.ColumnWidth(Text(1100), DurationSample));
        // The activity column takes the widest of six texts, the first being its own heading.
        int activity = 0;
        for (int text : {1101, 1095, 1096, 1458, 1097, 1098})
            activity = std::max(activity, t.HeadingWidth(Text(text)));
        t.Add(Text(1101), activity);
    }

    // One day's entries of kinds 0-3 that qualify; the day's first row opens with a heading row
    // when rows came before.
    template <class TList, class TName> void DrawDay(int dayNo, const TList& entries, TName name) {
        // FNumber runs on over all days, so it is zero until the first row of the whole table. A
        // day without qualifying entries draws nothing, not even a heading.
        bool newDay = FNumber > 0;
        for (const auto& item : entries) {
            const auto& e = *item.Event;
            if (!Qualifies(e))
                continue;
            // BeginRow has to stay the first operand: it must run for every row, and testing
            // newDay first would skip it for all rows but a day's first.
            if (!FFrame.BeginRow() && newDay)
                FFrame.DrawHeader();
            newDay = false;
            DrawRow(dayNo, e, name(e));
        }
    }

private:
    static constexpr const char* DurationSample = "0000:00";

    // As the counts of the job decide.
    static bool Qualifies(const TDriverEventData& e) {
        return e.IsActivity && e.OutOfScope && e.IsKnownActivity;
    }
    // Relies on the order of the enum: the kinds wanted here are those declared below vekUnknown.
    static bool Qualifies(const TVehicleEventData& e) { return e.Kind < vekUnknown && e.OutOfScope; }

    void DrawRow(int dayNo, const TEventEntry& e, const QString& name) {
        const TReportTable& t = FFrame.Table;
        TCanvas& c = FFrame.Canvas();
        const int y = FFrame.Y(), h = FFrame.LineHeight();
        // Rules a line under the empty comment cell to write on.
        t.Underline(colComment, y + h);
        const int c0 = c.TextWidth(QString::number(FCount));
        // Right-aligns the number in a block as wide as the total count, and centres that block in
        // the column. With a column 100 wide and a count 40 wide, the numbers end at 40 + 30 = 70,
        // so their units digits stand below each other.
        t.RightAt(t.Left(colNumber) + c0 + (t.Width(colNumber) - c0) / 2, y, QString::number(++FNumber));
        t.Placed(colDate, y, FDateSample, ToQString(FFrame.DayText(dayNo)));
        // The start minute becomes a fraction of the day: minute 810 gives 0.5625, which is 13:30.
        t.Placed(colTime, y, FTimeSample,
                 ToQString(FormatDateTime(TimeFormatText, dayNo + e.StartMinute / 1440.0)));
        // An entry without a duration keeps its cell blank instead of showing zero. Other
        // durations are centred as a block like the row number, with the sample's width in place
        // of the count's.
        if (e.DurationSeconds > 0) {
            const int g = c.TextWidth(DurationSample);
            t.RightAt(t.Left(colDuration) + g + (t.Width(colDuration) - g) / 2, y,
                      ToQString(MinutesToHourText(RoundedMinutes(e.DurationSeconds), 5)));
        }
        t.LeftAt(colActivity, y, ActivityName(e), Mm);
        t.LeftAt(colName, y, name, Mm);
        // Half a line more than the text needs, which leaves space for handwriting.
        FFrame.EndRow(h + h / 2);
    }

    TSummaryFrame& FFrame;
    int FCount;
    int FNumber = 0;
    QString FDateSample, FTimeSample;
};

// The period's header and sentence; false when there is nothing to list.
bool DrawIntroduction(TSummaryFrame& frame, int count) {
    frame.DrawSentence(count > 0 ? 3222 : 3221);
    if (count == 0)
        frame.EndWithoutTable();
    return count > 0;
}

} // namespace

void TReportData::BuildDrvOff(TPrintPreview& preview) {
    BuildDriverSummaries(*this, preview, TitleText,
                         [&](const TDriverData& driver, const std::string& zone, int last, int first,
                             const TCompanyData* branch, const TDriverDetailsData& details) {
                             DrawDrvOff(*this, preview, driver, zone, last, first, branch, details);
                         });
}

void TReportData::BuildVehOff(TPrintPreview& preview) {
    // Text 3259 reads like 3220; the title of several vehicles has always been taken from it.
    const int title = Vehicles.Count() == 1 ? TitleText : 3259;
    // The callback receives no dates, so the period is taken from the job's own fields.
    BuildVehicleReports(*this, preview, title,
                        [&](const TVehicleData& vehicle, const std::string& zone, const TCompanyData* branch,
                            const TVehicleDetailsData& details) {
                            DrawVehOff(*this, preview, vehicle, zone, ToDate, FromDate, branch, details);
                        });
}

// The last day comes before the first here, while frame.Begin takes the first one first. All are
// plain integers, so a swap would compile unnoticed.
void DrawDrvOff(TReportData& job, TPrintPreview& preview, const TDriverData& driver,
                const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                const TDriverDetailsData& details) {
    TSummaryFrame frame(job, preview);
    frame.Begin(firstDay, lastDay);
    frame.DrawDriverHeader(driver, branch, TitleText, timeZoneCaption);
    // Count and loop use the same bounds from the frame, so that the count matches the rows drawn
    // below.
    const int count = job.CountOutOfScopeActivities(details, frame.FirstDay(), frame.LastDay());
    if (!DrawIntroduction(frame, count))
        return;
    TOutOfScopeTable table(frame, count);
    TReportTable& t = frame.Table;
    t.Add(Text(1207), t.ColumnWidth(Text(1207), "(WW) 00000000000000") + 2 * Mm);
    t.Add(Text(1803), 0);
    t.Layout(frame.Content().Left, frame.Content().Right);
    frame.DrawHeader();
    for (int dayNo = frame.FirstDay(); dayNo <= frame.LastDay(); ++dayNo)
        if (const TDriverDay* day = details.Days.Find(dayNo))
            table.DrawDay(dayNo, day->Events,
                          [](const TDriverEventData& e) { return VehicleNameOrUnknown(e.VehicleKey); });
}

void DrawVehOff(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                const TVehicleDetailsData& details) {
    TSummaryFrame frame(job, preview);
    frame.Begin(firstDay, lastDay);
    frame.DrawVehicleHeader(vehicle, branch, 3259, timeZoneCaption);
    const int count = job.CountVehicleOutOfScopeActivities(details, frame.FirstDay(), frame.LastDay());
    if (!DrawIntroduction(frame, count))
        return;
    TOutOfScopeTable table(frame, count);
    TReportTable& t = frame.Table;
    // The shared columns are laid out first because the next two are placed from the activity
    // column's right edge.
    t.Layout(frame.Content().Left);
    const int activityEnd = t.Right(colActivity), start = activityEnd + 2 * Mm;
    // Splits the remaining width in halves, the gap being taken from the name's half. With
    // activityEnd 1000 and a right edge of 1820, names run from 1020 to 1400 and comments from
    // 1420 to 1820.
    const int namesEnd = activityEnd + (frame.Content().Right - start) / 2;
    t.AddAt({Text(1067)}, start, namesEnd);
    t.AddAt({Text(1803)}, namesEnd + 2 * Mm, frame.Content().Right);
    frame.DrawHeader();
    for (int dayNo = frame.FirstDay(); dayNo <= frame.LastDay(); ++dayNo)
        if (const TVehicleDay* day = ExistingDay(details.Days, dayNo))
            table.DrawDay(dayNo, day->DriverEvents, [](const TVehicleEventData& e) {
                // An entry whose card yields no driver name gets a fixed text instead of an empty
                // cell.
                const std::string name = DriverName(e.DriverSlotCard);
                return name.empty() ? Text(1405) : ToQString(name);
            });
}

} // namespace qelm
