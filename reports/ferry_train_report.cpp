/*
 * Lists a driver's ferry and train entries of the period with number, date and time, and leaves
 * lines to write on for receipt and comment. BuildDrvZug passes the drivers to DrawDrvZug, which
 * counts the entries first: with none, a sentence ends the report, otherwise LayOutColumns
 * prepares the table and the days are walked in order.
 */
#include "reports/ferry_train_report.h"
#include "evaluation/driver_details.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_data.h"
#include "reports/summary_frame.h"
#include "startup/languages.h"
#include "startup/look_values.h"

namespace qelm {

namespace {

enum TColumn { colNumber, colDate, colTime, colReceipt, colComment };

QString Text(int number) {
    return ToQString(LangText(number));
}

// Adds the columns in the order of TColumn, whose values index them later. The samples come from
// the caller because the rows place their dates and times by the same ones.
void LayOutColumns(TSummaryFrame& frame, const QString& dateSample, const QString& timeSample) {
    TReportTable& t = frame.Table;
    t.Add(Text(1896), t.ColumnWidth(Text(1896), "00000"));
    t.Add(Text(1077), t.ColumnWidth(Text(1077), dateSample));
    t.Add(Text(1078), t.ColumnWidth(Text(1078), timeSample));
    t.Add(Text(2498), t.ColumnWidth(Text(2498), "0000000000"));
    t.Add(Text(1803), t.HeadingWidth(Text(1803)));
    t.Layout(frame.Content().Left, frame.Content().Right);
}

} // namespace

void TReportData::BuildDrvZug(TPrintPreview& preview) {
    BuildDriverSummaries(*this, preview, 2495,
                         [&](const TDriverData& driver, const std::string& zone, int last, int first,
                             const TCompanyData* branch, const TDriverDetailsData& details) {
                             DrawDrvZug(*this, preview, driver, zone, last, first, branch, details);
                         });
}

void DrawDrvZug(TReportData& job, TPrintPreview& preview, const TDriverData& driver,
                const std::string& timeZoneCaption, int lastDay, int firstDay, const TCompanyData* branch,
                const TDriverDetailsData& details) {
    TSummaryFrame frame(job, preview);
    frame.Begin(firstDay, lastDay);
    frame.DrawDriverHeader(driver, branch, 2495, timeZoneCaption);
    // Decides between sentence and table, while the loop below picks its rows itself by
    // dekFerryTrain. Both have to agree on what a crossing is, or the heading could stand without
    // rows.
    const int count = job.CountFerryTrainEvents(details, frame.FirstDay(), frame.LastDay());
    frame.DrawSentence(count > 0 ? 2497 : 2496);
    if (count == 0)
        return frame.EndWithoutTable();

    const QString dateSample = ToQString(frame.DayText(job.Today()));
    const QString timeSample = ToQString(FormatDateTime(TimeFormatText, 0));
    LayOutColumns(frame, dateSample, timeSample);
    frame.DrawHeader();
    const TReportTable& t = frame.Table;
    const int h = frame.LineHeight();
    int number = 0;
    for (int dayNo = frame.FirstDay(); dayNo <= frame.LastDay(); ++dayNo) {
        const TDriverDay* day = details.Days.Find(dayNo);
        if (!day)
            continue;
        for (const TDayEntry& item : day->Events) {
            const TDriverEventData& e = *item.Event;
            if (e.Kind != dekFerryTrain)
                continue;
            frame.BeginRow();
            const int y = frame.Y();
            t.Centred(colNumber, y, QString::number(++number));
            t.Placed(colDate, y, dateSample, ToQString(frame.DayText(dayNo)));
            // The divisor must be floating point: minute 90 gives 0.0625 of a day, printed as
            // 01:30, where a whole division would turn it into 0.
            t.Placed(colTime, y, timeSample,
                     ToQString(FormatDateTime(TimeFormatText, dayNo + e.StartMinute / 1440.0)));
            t.Underline(colReceipt, y + h);
            t.Underline(colComment, y + h);
            // Half a line more than the text needs, 46 for a line height of 31, keeps room for
            // handwriting above the next underline.
            frame.EndRow(h + h / 2);
        }
    }
}

} // namespace qelm
