/*
 * Prints a vehicle's overspeeding events, grouped by the card in the driver slot and in time order
 * within a card. DrawVehSpd has Overspeeds gather and sort the events of the frame's period,
 * writes the introductory sentence, and returns early when the list is empty. The rows then follow
 * the sorted list, with a group break wherever the card changes, so the grouping depends entirely
 * on that sort. OverspeedDriverText supplies the driver cell and is also available to other code.
 */
#include "reports/overspeed_report.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vu_file_days.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_data.h"
#include "reports/report_texts.h"
#include "reports/vehicle_frame.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include <algorithm>

namespace qelm {

namespace {

constexpr int TitleText = 1923;

// Column indexes for the cells of a row; they must match the order of the Add calls in DrawVehSpd.
enum TColumn { colNumber, colDate, colTime, colDuration, colMaximum, colAverage, colDriver };

QString Text(int number) {
    return ToQString(LangText(number));
}

// The event is borrowed from the vehicle's details, so an entry is valid no longer than they are.
struct TOverspeed {
    std::string SortKey;
    const TVehicleEventData* Event;
};

std::vector<TOverspeed> Overspeeds(const TVehicleDetailsData& details, int firstDay, int lastDay) {
    std::vector<TOverspeed> list;
    // The key is the card, an underscore and the moment with fixed-width fields, so comparing text
    // also compares time: 3 May 2024, 14:07:09 becomes 20240503140709. With an empty card the key
    // starts with the underscore, which sorts behind digits and capital letters, so those events
    // follow the ones whose card starts with either.
    for (int dayNo = firstDay; dayNo <= lastDay; ++dayNo)
        if (const TVehicleDay* day = ExistingDay(details.Days, dayNo))
            for (const TVehicleDayEntry& item : day->DriverEvents)
                if (item.Event->Kind == vekOverspeedBegin)
                    list.push_back({UpperCase(item.Event->DriverSlotCard + "_" +
                                              FormatDateTime("yyyymmddhhnnss", item.Event->Moment)),
                                    item.Event.get()});
    // Events with equal keys stay in the order in which the days delivered them.
    std::stable_sort(list.begin(), list.end(),
                     [](const TOverspeed& a, const TOverspeed& b) { return a.SortKey < b.SortKey; });
    return list;
}

} // namespace

// A known name wins. Otherwise the text for an unknown driver is used, and part of the key is
// appended so that different unknown cards can be told apart. An empty key and the two fixed keys
// below get no number.
std::string OverspeedDriverText(const std::string& key) {
    if (std::string name = DriverName(key); !name.empty())
        return name;
    std::string text = LangText(1541);
    if (!key.empty() && key != "D20000000000000000" && key != "D10000000000000000")
        text += ", " + LangText(1188) + ": " + Copy(key, 5, 14);
    return text;
}

void TReportData::BuildVehSpd(TPrintPreview& preview) {
    BuildVehicleReports(*this, preview, TitleText,
                        [&](const TVehicleData& vehicle, const std::string& zone, const TCompanyData* branch,
                            const TVehicleDetailsData& details) {
                            DrawVehSpd(*this, preview, vehicle, zone, branch, details);
                        });
}

void DrawVehSpd(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                const std::string& timeZoneCaption, const TCompanyData* branch,
                const TVehicleDetailsData& details) {
    TVehicleFrame frame(job, preview, TVehicleFrame::LineMeasures());
    frame.Begin(vehicle, branch, TitleText, timeZoneCaption);
    const std::vector<TOverspeed> list = Overspeeds(details, frame.FirstDay(), frame.LastDay());
    frame.DrawParagraph(frame.PeriodSentence(list.empty() ? 1928 : 1929));
    if (list.empty())
        return;

    TReportTable& t = frame.Table;
    const QString dateSample = ToQString(frame.DayText(job.Today())), timeSample = "00:00";
    const QString durationSample = "99999 s", speedSample = "999 km/h";
    t.Add(Text(1896), t.ColumnWidth(Text(1896), "0000"));
    t.Add(Text(1077), t.ColumnWidth(Text(1077), dateSample));
    t.Add(Text(1078), t.ColumnWidth(Text(1078), timeSample));
    t.Add(Text(1100), t.ColumnWidth(Text(1100), durationSample));
    t.Add(Text(1474), t.ColumnWidth(Text(1474), speedSample));
    t.Add(Text(1475), t.ColumnWidth(Text(1475), speedSample));
    t.Add(Text(1067), t.HeadingWidth(Text(1067)));
    t.Layout(frame.Content().Left, frame.Content().Right);

    // The numbering runs through all groups and does not restart with a new card.
    int number = 0;
    // Points to the previous row's card, and is null before the first row. That way the first row
    // gets the table header and a later change of card gets a group break. The pointer stays valid
    // because the strings live in the events, not in the list.
    const std::string* group = nullptr;
    for (const TOverspeed& item : list) {
        const TVehicleEventData& e = *item.Event;
        if (!group)
            frame.DrawHeader();
        else if (*group != e.DriverSlotCard)
            frame.BreakGroup(3);
        group = &e.DriverSlotCard;
        frame.BeginRow();
        const int y = frame.Y();
        t.Centred(colNumber, y, QString::number(++number));
        t.Placed(colDate, y, dateSample, ToQString(frame.DayText(e.Moment)));
        t.Placed(colTime, y, timeSample, ToQString(FormatDateTime("hh:nn", e.Moment)));
        t.RightOfSample(colDuration, y, durationSample, ToQString(SecondsToHourText(e.DurationSeconds, 6)));
        t.RightOfSample(colMaximum, y, speedSample, QString::number(e.MaxSpeed) + " km/h");
        t.RightOfSample(colAverage, y, speedSample, QString::number(e.AverageSpeed) + " km/h");
        t.LeftAt(colDriver, y, ToQString(OverspeedDriverText(e.DriverSlotCard)));
        frame.EndRow();
    }
}

} // namespace qelm
