/*
 * Turns calculated rest-time data into an ordered list of coded rows and answers questions about
 * their layout and hints. Load builds the list; the first character of a code selects how a row is
 * measured, printed and hit-tested, and the remainder names its caption. UpdateTops then adds the
 * row heights up into FTops, which RowAt and HintAt use to get from a panel point to a row. From
 * there WorkHint and CountHint find the column and the bar. FTops must be rebuilt after a change
 * to the rows or to the legend setting.
 */
#include "reportforms/rem_times_rows.h"

#include "archive/profiles_data.h"
#include "driverviews/hint_texts.h"
#include "evaluation/driver_event.h"
#include "evaluation/rest_times.h"
#include "platform/rtl/date_time.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"

#include <algorithm>
#include <cmath>

namespace qelm {
namespace {

// Chart bars start at this offset within a row; hints answer above the baseline only.
constexpr int ChartLeft = 35, ChartRight = 707, ChartTop = 5, ChartBase = 88, ChartFloor = 78;

std::string DayText(int day) {
    return FormatDateTime(DateFormatText, day);
}

std::string Coloured(bool over, const std::string& text) {
    // Red marks a value over its limit, blue one within it; the tags are part of the hint text.
    return std::string("<c:") + (over ? "clRed" : "clBlue") + ">" + text + "</c>";
}

} // namespace

std::string RemTwoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

TRemListEntry TRemListEntry::CreateInfo(int minutesSinceShift, bool nightWork, bool multiManning,
                                        bool twelveDayRule) {
    TRemListEntry e;
    e.MinutesSinceShift = minutesSinceShift;
    e.LastShiftNightWork = nightWork;
    e.LastShiftMultiManning = multiManning;
    e.LastShiftTwelveDayRule = twelveDayRule;
    return e;
}

// The remaining amount stops at zero, while Ratio may exceed 1 so that drawing code can recognise
// an overrun. Used 600 of 540 leaves 0 and gives a ratio of about 1.11. A limit below 1 yields
// ratio 0, which avoids dividing by zero.
TRemListEntry TRemListEntry::CreateBar(int used, int limit, bool count) {
    auto text = [count](int minutes) {
        return count ? std::to_string(minutes) : MinutesToHourText(minutes, 7);
    };
    TRemListEntry e;
    e.UsedText = text(used);
    e.LimitText = text(limit);
    e.RemainingText = text(std::max(0, limit - used));
    e.Ratio = limit < 1 ? 0.0 : double(used) / limit;
    return e;
}

TRemListEntry TRemListEntry::CreatePeriodHeading(int periodStartDay) {
    TRemListEntry e;
    e.PeriodStartDay = periodStartDay;
    return e;
}

TRemListEntry TRemListEntry::CreateWorkChart(int chartStartDay,
                                             const std::array<int, RemWorkWeeks>& weeklyWork,
                                             const std::array<int, RemWorkWeeks>& averageWork,
                                             const std::array<int, RemWorkWeeks>& weekNumbers) {
    TRemListEntry e;
    e.ChartStartDay = chartStartDay;
    e.WeeklyWork = weeklyWork;
    e.AverageWork = averageWork;
    e.WeekNumbers = weekNumbers;
    return e;
}

TRemListEntry TRemListEntry::CreateInfringementChart(int chartStartDay,
                                                     const std::array<int, RemCountWeeks>& weekNumbers,
                                                     const std::array<int, RemCountWeeks>& verySerious,
                                                     const std::array<int, RemCountWeeks>& serious,
                                                     const std::array<int, RemCountWeeks>& minor,
                                                     const std::array<int, RemCountWeeks>& notClassified) {
    TRemListEntry e;
    e.ChartStartDay = chartStartDay;
    // Only eight of the 16 week numbers are filled; the others stay zero.
    std::copy(weekNumbers.begin(), weekNumbers.end(), e.WeekNumbers.begin());
    // This order is the bar index k, which the colours, the legend texts and RemBarSeverity rely
    // on.
    e.Counts = {verySerious, serious, minor, notClassified};
    return e;
}

// Bars run from the gravest grade down while severity numbers run up: bar 0 is severity 3, bar 3
// is severity 0.
int RemBarSeverity(int k) {
    return 3 - k;
}

// One pixel per hour, rounded: 2850 minutes are 47.5 hours and give 48 pixels.
int RemWorkBarHeight(int minutes) {
    return std::min(int(std::lround(minutes / 60.0)), 83);
}

// Ten pixels per infringement. Zero still gets 2 pixels, and eight or more share the height of 80.
int RemCountBarHeight(int count) {
    return std::clamp(count * 10, 2, 80);
}

// Sixteen columns of 42 pixels end at 35 + 672 = 707, which is ChartRight; the eight columns of 84
// pixels end there too.
int RemWorkColumnX(int i) {
    return ChartLeft + 42 * i;
}

int RemCountColumnX(int i) {
    return ChartLeft + 84 * i;
}

// Half the limit gives 350 pixels; anything over the limit stays at 700.
int RemFillLength(double ratio) {
    return int(std::lround(std::min(ratio, 1.0) * 700));
}

// Rebuilding the tops leaves a single 0, so TotalHeight also works on an empty list.
void TRemTimesRows::Clear() {
    FRows.clear();
    FInfringements.clear();
    UpdateTops();
}

void TRemTimesRows::Add(const std::string& code) {
    FRows.push_back({code, false, {}});
}

void TRemTimesRows::Add(const std::string& code, const TRemListEntry& entry) {
    FRows.push_back({code, true, entry});
}

// The order of the Add calls is the order on screen and on paper. The infringements are kept as
// plain pointers, so the events must outlive these rows or the next Load or Clear.
void TRemTimesRows::Load(const TRestTimesData& r, bool calculatedNow) {
    using E = TRemListEntry;
    Clear();
    FCalculatedNow = calculatedNow;
    // Without a profile, the default of a newly made TProfilesData applies.
    FProfileWeeks = r.Profile ? r.Profile->AverageWeeks : TProfilesData().AverageWeeks;
    FInfringements.assign(r.Infringements.begin(), r.Infringements.end());
    Add("2LNK", E::CreateInfo(r.RestSoFar, r.Night, r.Team, r.TwelveDays));
    Add("1UUL", E::CreateBar(r.DriveSinceBreak, r.DriveSinceBreakLimit, false));
    Add("1TGL", E::CreateBar(r.DayDriving, r.DayDrivingLimit, false));
    Add("1WLL", E::CreateBar(r.WeekDriving, r.WeekDrivingLimit, false));
    Add("1DWL", E::CreateBar(r.DoubleWeekDriving, r.DoubleWeekDrivingLimit, false));
    Add("2RST");
    Add("1TGR", E::CreateBar(r.ShiftElapsed, r.ShiftWindow, false));
    Add("1WLR", E::CreateBar(r.SinceWeeklyRest, r.WeeklyRestInterval, false));
    Add("2ARB");
    Add("1UUA", E::CreateBar(r.WorkBlock, r.WorkBlockLimit, false));
    Add("1WLA", E::CreateBar(r.WeekWork, r.WeekWorkLimit, false));
    Add("1SWA", E::CreateBar(r.AverageWork, r.AverageWorkLimit, false));
    Add("2SON");
    Add("1WLV", E::CreateBar(r.ExtendedDrivesTaken, r.ExtendedDrivesMax, true));
    Add("1TRR", E::CreateBar(r.ReducedRestsTaken, r.ReducedRestsMax, true));
    FCalcTime = r.Now;
    Add("2AWW", E::CreatePeriodHeading(r.FirstShownWeek));
    Add("3AWD", E::CreateWorkChart(r.FirstShownWeek, r.WeekWorkMinutes, r.WeekAverages, r.WeekNumbers));
    Add("2ISH", E::CreatePeriodHeading(r.FirstCountWeek));
    Add("4ISD", E::CreateInfringementChart(r.FirstCountWeek, r.CountWeekNumbers, r.VerySeriousCounts,
                                           r.SeriousCounts, r.MinorCounts, r.UngradedCounts));
    // Add leaves FTops alone, so the positions are valid only after this call. With the legend
    // shown the 19 rows come to 797 pixels.
    UpdateTops();
}

// Both chart rows change height with the legend, which moves the rows after them.
void TRemTimesRows::SetShowLegend(bool show) {
    FShowLegend = show;
    UpdateTops();
}

int TRemTimesRows::RowHeight(int index) const {
    // The first row is taller whatever its code says, so it is tested before the kind.
    if (index == 0)
        return 50;
    switch (FRows[std::size_t(index)].Kind()) {
    case '3':
        return FShowLegend ? 134 : 105;
    case '4':
        return FShowLegend ? 165 : 110;
    default:
        return 28;
    }
}

// FTops holds one entry more than there are rows: entry i is the top of row i and the last one is
// the total height. The first rows give 0, 50, 78.
void TRemTimesRows::UpdateTops() {
    FTops.assign(1, 0);
    for (int i = 0; i < int(FRows.size()); ++i)
        FTops.push_back(FTops.back() + RowHeight(i));
}

int TRemTimesRows::RowAt(int y) const {
    if (y < 0 || y >= TotalHeight())
        return -1;
    // Finds the first top beyond y and steps back one, so y = 49 is row 0 and y = 50 is row 1. The
    // range check above ensures that such a top exists.
    return int(std::upper_bound(FTops.begin(), FTops.end(), y) - FTops.begin()) - 1;
}

std::string TRemTimesRows::CalcTimeText() const {
    return DateToLongText(FCalcTime) + " - " + FormatDateTime("hh:nn", FCalcTime);
}

std::string TRemTimesRows::SecondLabel() const {
    return LangText(FCalculatedNow ? 3414 : 3424) + ": ";
}

// Needs at least one row. For a calculation made now it gives the time since the shift, in words
// above 2700 minutes (45 hours); otherwise it lists the traits of the last shift, separated by
// commas.
std::string TRemTimesRows::SecondValue() const {
    const TRemListEntry& e = FRows.front().Entry;
    if (FCalculatedNow)
        return e.MinutesSinceShift > 2700 ? DurationToWords(e.MinutesSinceShift)
                                          : MinutesToHourText(e.MinutesSinceShift, 1);
    std::string text = LangText(e.LastShiftMultiManning ? 2228 : 3427) + ", ";
    if (e.LastShiftTwelveDayRule)
        text += LangText(3425) + ", ";
    return text + LangText(e.LastShiftNightWork ? 2865 : 3426);
}

std::string TRemTimesRows::PeriodText(const TRemRow& row) const {
    const int first = row.Entry.PeriodStartDay;
    // Sixteen weeks are 112 days and eight are 56; the last day is one less because the first day
    // counts.
    const int last = first + (row.CaptionCode() == "AWW" ? 111 : 55);
    return " (" + DayText(first) + " - " + DayText(last) + ")";
}

TRemHint TRemTimesRows::HintAt(int x, int y) const {
    const int index = RowAt(y);
    if (index < 0 || x < ChartLeft || x > ChartRight)
        return {};
    const int dy = y - RowTop(index);
    const TRemRow& row = FRows[std::size_t(index)];
    // The vertical limits are relative to the row's top. Rows added without an entry have nothing
    // to explain.
    if (dy < ChartTop || dy > ChartBase || !row.HasEntry)
        return {};
    if (row.Kind() == '3')
        return WorkHint(row.Entry, x, dy);
    if (row.Kind() == '4')
        return CountHint(row.Entry, x, dy);
    return {};
}

TRemHint TRemTimesRows::WorkHint(const TRemListEntry& e, int x, int dy) const {
    const int i = (x - ChartLeft) / 42;
    // x = 707 passes the check in HintAt but gives column 16, which would read past the arrays.
    if (i >= RemWorkWeeks)
        return {};
    const int x0 = RemWorkColumnX(i);
    // The two bars take offsets 6 to 20 and 21 to 35. For x = 100 the column is 1 with its edge at
    // 77, so offset 23 is the average bar.
    const bool weekly = x >= x0 + 6 && x <= x0 + 20;
    const bool average = x >= x0 + 21 && x <= x0 + 35;
    if (!weekly && !average)
        return {};
    // The higher the bar, the further up the hit area reaches. Both bars give the same text; only
    // the area differs.
    if (dy < ChartFloor - RemWorkBarHeight(weekly ? e.WeeklyWork[i] : e.AverageWork[i]))
        return {};
    const int first = e.ChartStartDay + 7 * i;
    std::string text = "<b>" + LangText(2283) + " " + RemTwoDigits(e.WeekNumbers[i]) + "</b><br><c:clBlue>" +
                       DayText(first) + " - " + DayText(first + 6) + "</c><br>" + LangText(3390) + ": " +
                       Coloured(e.WeeklyWork[i] > 3600, MinutesToHourText(e.WeeklyWork[i], 4)) + "<br>" +
                       LangText(1475) + ": " +
                       Coloured(e.AverageWork[i] > 2880, MinutesToHourText(e.AverageWork[i], 4));
    return {text, x0, nullptr};
}

TRemHint TRemTimesRows::CountHint(const TRemListEntry& e, int x, int dy) const {
    const int i = (x - ChartLeft) / 84;
    if (i >= RemCountWeeks)
        return {};
    const int x0 = RemCountColumnX(i);
    // Bars are 14 pixels wide and repeat every 18. For x = 150 the column starts at 119, and 22 /
    // 18 gives bar 1, covering 146 to 159.
    const int k = (x - x0 - 9) / 18;
    // Division rounds towards zero, so a point left of the first bar could also yield k = 0 and
    // needs its own test. This check must come before k is used as an index.
    if (x < x0 + 9 || k > 3 || x > x0 + 9 + 18 * k + 13)
        return {};
    const int count = e.Counts[std::size_t(k)][std::size_t(i)];
    if (dy < ChartFloor - RemCountBarHeight(count))
        return {};
    TRemHint hint{"", x0, nullptr};
    if (count == 0) {
        hint.Text = "<b>" + LangText(3451) + "</b>";
        return hint;
    }
    hint.Text = "<b>" + std::to_string(count) + " " + LangText(count == 1 ? 1801 : 2027) + "</b>";
    const double from = e.ChartStartDay + 7 * i;
    for (const TDriverEventData* event : FInfringements) {
        // The week is half open: an event exactly seven days after its start belongs to the next
        // column.
        if (event->InfringementSeverity != RemBarSeverity(k) || event->InfringementStart < from ||
            event->InfringementStart >= from + 7)
            continue;
        hint.Text += "<br>" + InfringementDateHint(*event);
        // With several matches the hint keeps the last one in list order.
        hint.Event = event;
    }
    return hint;
}

} // namespace qelm
