/*
 * Builds the vehicle that the log list and calendar tests work on. Days and entries go into
 * Details first; Load then builds the tree over them and shows it in a new view. Row lookups and
 * painting need that view, so they come after Load. Nodes changed directly are followed by a
 * ContentHeight call before the view is measured or painted.
 */
#include "tests/vehicleviews/veh_log_fixture.h"

#include "evaluation/vehicle_day.h"
#include "platform/rtl/date_time.h"
#include "tests/fixtures/fixture_values.h"

#include <QApplication>

namespace qelm::test {

int VehDay(int year, int month, int day) {
    return static_cast<int>(EncodeDate(year, month, day));
}

// Folder is declared before Details and is therefore already constructed when Details receives it.
TVehLogFixture::TVehLogFixture() : Details("V1", Folder, TTimeZone{60, true}) {}

// The pairs are minute first, then activity: {360, 3} means driving from 6:00. The totals are
// calculated last, from the activities just built.
TVehicleDay& TVehLogFixture::AddDay(int dayNumber, std::vector<std::pair<int, int>> driver,
                                    std::vector<std::pair<int, int>> coDriver) {
    std::vector<std::uint16_t> words;
    for (const auto& [minute, activity] : driver)
        words.push_back(ChangeWord(activity, minute));
    for (const auto& [minute, activity] : coDriver)
        words.push_back(ChangeWord(activity, minute, true));
    TVehicleDay& day = *Details.DayOf(dayNumber);
    day.BuildActivities(words);
    day.CalcTotals();
    return day;
}

// The day's list owns the entry. The returned reference stays valid while the list grows, since
// the list holds only a pointer to it. Add entries before Load, which builds the tree.
TVehicleEventData& TVehLogFixture::AddEntry(TVehicleDay& day, int kind, int minute, int durationSeconds,
                                            bool coDriver) {
    auto entry = std::make_unique<TVehicleEventData>();
    entry->SetKind(static_cast<std::uint8_t>(kind));
    // The divisor must be a floating-point number: minute 720 gives half a day, where integer
    // division would give 0.
    entry->Moment = day.DayNumber + minute / 1440.0;
    entry->StartMinute = minute;
    entry->DurationSeconds = durationSeconds;
    entry->DurationMinutes = durationSeconds / 60;
    TVehicleEventList& list = coDriver ? day.CoDriverEvents : day.DriverEvents;
    list.push_back({std::to_string(minute), std::move(entry)});
    return *list.back().Event;
}

TVehLogList& TVehLogFixture::Load(int boxHeight) {
    int first = 0, last = 0;
    for (int i = 0; i < int(Details.Days.size()); ++i)
        if (Details.Days[std::size_t(i)]) {
            // 0 means that no day was found yet; real day numbers are far above it.
            first = first == 0 ? i : first;
            last = i;
        }
    Details.ActListData.Build(Details.Days, first, last);
    // The view is released before its parent box, which would otherwise delete it a second time.
    View.reset();
    Box = std::make_unique<TScrollBox>();
    Box->resize(1100, boxHeight);
    View = std::make_unique<TVehLogList>(Box.get());
    View->SetVehicleData(Vehicle, Details, VehDay(2014, 1, 1), VehDay(2014, 12, 31), true);
    return *View;
}

// The && leaves n untouched on rows that do not match, so it counts down matches only, and n = 0
// is the first.
int TVehLogFixture::RowOf(const std::string& code, int n) const {
    for (int i = 0; i < int(View->Rows.size()); ++i)
        if (View->Rows[i].Key.starts_with(code) && n-- == 0)
            return i;
    return -1;
}

// Hidden rows add 0. With the number of rows as index the result is the height of the whole list.
int TVehLogFixture::TopOf(int index) const {
    int top = 0;
    for (int i = 0; i < index; ++i)
        top += View->RowHeight(i);
    return top;
}

// Opens the given day and leaves the state of the others as it is; an unknown day is ignored.
void TVehLogFixture::ExpandOnly(int dayNumber) {
    vehact::TActListDay* day = Details.ActListData.DayNode(dayNumber);
    if (day)
        day->Expanded = true;
    View->ContentHeight();
}

QImage TVehLogFixture::Paint() {
    View->ContentHeight();
    return Picture(*View);
}

} // namespace qelm::test
