/*
 * Prints, for one vehicle, the driving done with no usable card in the driver slot. BuildVehNoCard
 * hands the vehicles' data to DrawVehNoCard, which collects the matching events of the frame's
 * period, writes a sentence for an empty or filled list, and stops there when nothing matched.
 * Otherwise it sets totals above the table if there are at least two rows, then lays out the
 * columns and draws one row per event. The list borrows its events from the details, which must
 * outlive the drawing.
 */
#include "reports/no_card_trips_report.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vu_file_days.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_data.h"
#include "reports/vehicle_frame.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include <algorithm>

namespace qelm {

namespace {

constexpr int TitleText = 2148;
// Driving without an appropriate card, in the vehicle unit's event codes.
constexpr int NoCardEvent = 4;

// The values index the table's columns, so they must keep the order of the Add calls in
// DrawVehNoCard.
enum TColumn { colNumber, colFrom, colTo, colDuration, colComment };

QString Text(int number) {
    return ToQString(LangText(number));
}

// An event qualifies by its type alone, whatever its out-of-scope flag or card says. A driving
// entry must be in scope, and its slot key must be empty or equal to the one fixed key below.
bool IsNoCardTrip(const TVehicleEventData& e) {
    if (e.Kind == vekEventBegin)
        return e.EventType == NoCardEvent;
    return e.Kind == vekDriving && !e.OutOfScope &&
           (e.DriverSlotCard.empty() || e.DriverSlotCard == "D20000000000000000");
}

// Walks the days in ascending order, both ends included, and skips days that have no data. Rows
// therefore come out by day and, within a day, in the order stored there.
std::vector<const TVehicleEventData*> NoCardTrips(const TVehicleDetailsData& details, int firstDay,
                                                  int lastDay) {
    std::vector<const TVehicleEventData*> list;
    for (int dayNo = firstDay; dayNo <= lastDay; ++dayNo)
        if (const TVehicleDay* day = ExistingDay(details.Days, dayNo))
            for (const TVehicleDayEntry& item : day->DriverEvents)
                if (IsNoCardTrip(*item.Event))
                    list.push_back(item.Event.get());
    return list;
}

// Needs a non-empty list, because the average divides by its size. Both values start behind the
// wider of the two captions, so they line up.
void DrawTotals(TVehicleFrame& frame, const std::vector<const TVehicleEventData*>& list) {
    long long sum = 0;
    for (const TVehicleEventData* e : list)
        sum += e->DurationSeconds;
    TCanvas& c = frame.Canvas();
    const QString total = Text(3579) + ":", average = Text(3265) + ":";
    const int valueX =
        frame.Content().Left + std::max(c.TextWidth(total), c.TextWidth(average)) + c.TextWidth(" ");
    const int y = frame.Y(), l = frame.Pitch();
    c.TextOut(frame.Content().Left, y, total);
    c.TextOut(valueX, y, ToQString(SecondsToDayHourText(int(sum), 4)));
    c.TextOut(frame.Content().Left, y + l, average);
    c.TextOut(valueX, y + l, ToQString(SecondsToDayHourText(int(sum / (long long)list.size()), 4)));
    // Two lines are used by the totals; the third leaves a blank line before the table.
    frame.SetY(y + 3 * l);
}

} // namespace

void TReportData::BuildVehNoCard(TPrintPreview& preview) {
    BuildVehicleReports(*this, preview, TitleText,
                        [&](const TVehicleData& vehicle, const std::string& zone, const TCompanyData* branch,
                            const TVehicleDetailsData& details) {
                            DrawVehNoCard(*this, preview, vehicle, zone, branch, details);
                        });
}

void DrawVehNoCard(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                   const std::string& timeZoneCaption, const TCompanyData* branch,
                   const TVehicleDetailsData& details) {
    TVehicleFrame frame(job, preview, TVehicleFrame::FontMeasures());
    frame.Begin(vehicle, branch, TitleText, timeZoneCaption);
    const std::vector<const TVehicleEventData*> list =
        NoCardTrips(details, frame.FirstDay(), frame.LastDay());
    frame.DrawParagraph(frame.PeriodSentence(list.empty() ? 2150 : 2151));
    if (list.empty())
        return;
    if (list.size() > 1)
        DrawTotals(frame, list);

    TReportTable& t = frame.Table;
    const QString momentSample = frame.MomentSample(), durationSample = "0000000:00:00";
    t.Add(Text(1896), t.ColumnWidth(Text(1896), "00000"));
    t.Add(Text(1693), t.ColumnWidth(Text(1693), momentSample));
    t.Add(Text(1694), t.ColumnWidth(Text(1694), momentSample));
    t.Add(Text(1100), t.ColumnWidth(Text(1100), durationSample));
    t.Add(Text(1803), t.HeadingWidth(Text(1803)));
    t.Layout(frame.Content().Left, frame.Content().Right);
    frame.DrawHeader();
    int number = 0;
    for (const TVehicleEventData* e : list) {
        frame.BeginRow();
        const int y = frame.Y();
        t.Centred(colNumber, y, QString::number(++number));
        t.Placed(colFrom, y, momentSample, frame.MomentText(e->Moment));
        // Moments count in days, so the seconds are divided by 86400: a trip of 5400 s ends 0.0625
        // days after its start.
        t.Placed(colTo, y, momentSample, frame.MomentText(e->Moment + e->DurationSeconds / 86400.0));
        t.RightOfSample(colDuration, y, durationSample, ToQString(SecondsToHourText(e->DurationSeconds, 4)));
        t.LeftAt(colComment, y, Text(e->Kind == vekDriving ? 2881 : 2880));
        frame.EndRow();
    }
}

} // namespace qelm
