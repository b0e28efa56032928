/*
 * Prints a numbered table of the faults and events of a vehicle in the report period.
 * BuildVehError passes the vehicles to DrawVehError, which takes the period from its frame and
 * collects the entries with FaultsAndEvents. An empty list ends the report with a sentence;
 * otherwise the columns are laid out, the heading is drawn and the entries follow in the order of
 * the list.
 */
#include "reports/faults_events_report.h"
#include "evaluation/vehicle_details.h"
#include "evaluation/vu_file_days.h"
#include "platform/ui/qt_strings.h"
#include "reports/report_data.h"
#include "reports/report_texts.h"
#include "reports/vehicle_frame.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int TitleText = 3282;

enum TColumn { colNumber, colMoment, colDuration, colText };

QString Text(int number) {
    return ToQString(LangText(number));
}

// Events and faults keep their code in different fields. Treating whatever is not an event as a
// fault works because FaultsAndEvents lets in just these two kinds.
int TypeCode(const TVehicleEventData& e) {
    return e.Kind == vekEventBegin ? e.EventType : e.FaultType;
}

// Within a day by time, and at the same second an event before a fault.
std::vector<const TVehicleEventData*> FaultsAndEvents(const TVehicleDetailsData& details, int firstDay,
                                                      int lastDay) {
    // The pointers stay owned by the entries in details, so the list must not outlive it.
    std::vector<const TVehicleEventData*> list;
    for (int dayNo = firstDay; dayNo <= lastDay; ++dayNo) {
        const TVehicleDay* day = ExistingDay(details.Days, dayNo);
        if (!day)
            continue;
        // Marks where this day's entries begin, so that the sort below leaves the days before it
        // alone.
        const std::size_t dayStart = list.size();
        for (const TVehicleDayEntry& item : day->DriverEvents)
            if (item.Event->Kind == vekEventBegin || item.Event->Kind == vekFaultBegin)
                list.push_back(item.Event.get());
        // Moments count in days, so 0.5 becomes second 43200. Comparing rounded seconds makes
        // moments that differ by a tiny fraction count as equal.
        auto second = [](const TVehicleEventData* e) { return std::llround(e->Moment * 86400); };
        std::stable_sort(list.begin() + std::ptrdiff_t(dayStart), list.end(),
                         [&](const TVehicleEventData* a, const TVehicleEventData* b) {
                             // Event before fault relies on vekEventBegin being the smaller
                             // enumerator. Entries equal in second and kind keep their stored
                             // order, as the sort is stable.
                             return std::pair(second(a), a->Kind) < std::pair(second(b), b->Kind);
                         });
    }
    return list;
}

} // namespace

void TReportData::BuildVehError(TPrintPreview& preview) {
    BuildVehicleReports(*this, preview, TitleText,
                        [&](const TVehicleData& vehicle, const std::string& zone, const TCompanyData* branch,
                            const TVehicleDetailsData& details) {
                            DrawVehError(*this, preview, vehicle, zone, branch, details);
                        });
}

void DrawVehError(TReportData& job, TPrintPreview& preview, const TVehicleData& vehicle,
                  const std::string& timeZoneCaption, const TCompanyData* branch,
                  const TVehicleDetailsData& details) {
    TVehicleFrame frame(job, preview, TVehicleFrame::FontMeasures());
    frame.Begin(vehicle, branch, TitleText, timeZoneCaption);
    const std::vector<const TVehicleEventData*> list =
        FaultsAndEvents(details, frame.FirstDay(), frame.LastDay());
    if (list.empty())
        return frame.DrawParagraph(frame.PeriodSentence(3284));
    frame.DrawParagraph(frame.PeriodText());

    TReportTable& t = frame.Table;
    // The same samples set the column widths here and the position of the values in the rows,
    // which keeps the values aligned under one another.
    const QString momentSample = frame.MomentSample(), durationSample = "0000000:00:00";
    t.Add(Text(1896), t.ColumnWidth(Text(1896), "00000"));
    t.Add(Text(1602), t.ColumnWidth(Text(1602), momentSample));
    t.Add(Text(1100), t.ColumnWidth(Text(1100), durationSample));
    t.Add(Text(1635), t.HeadingWidth(Text(1635)));
    t.Layout(frame.Content().Left, frame.Content().Right);
    frame.DrawHeader();
    // Runs on over the whole period instead of restarting with a new day.
    int number = 0;
    for (const TVehicleEventData* e : list) {
        frame.BeginRow();
        const int y = frame.Y(), code = TypeCode(*e);
        t.Centred(colNumber, y, QString::number(++number));
        t.Placed(colMoment, y, momentSample, frame.MomentText(e->Moment));
        // For a short event code the duration cell stays blank, whatever DurationSeconds holds.
        if (!IsShortEventCode(code))
            t.RightOfSample(colDuration, y, durationSample,
                            ToQString(SecondsToHourText(e->DurationSeconds, 4)));
        t.LeftAt(colText, y, t.Fitted(colText, ToQString(EventFaultTypeText(code))));
        frame.EndRow();
    }
}

} // namespace qelm
