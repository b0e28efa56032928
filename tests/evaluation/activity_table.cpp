/*
 * Turns a short activity notation into the input of the evaluation and wraps its results for the
 * tests. Add parses the text and Append moves the clock FNow forward, storing each activity either
 * as finished lines or as change words for the day model. ThroughDayModel must therefore be called
 * before activities are added. Lines converts the stored words on its first call, and Evaluate
 * passes days and lines on to EvaluateDriver. TEvaluation then offers filtered views of the
 * results.
 */
#include "tests/evaluation/activity_table.h"

#include "evaluation/card_records.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

namespace qelm::test {

namespace {

int CodeOf(char letter) {
    // R and B both give rest; the two letters only make the tables easier to read.
    switch (letter) {
    case 'D':
        return 3;
    case 'W':
        return 2;
    case 'A':
        return 1;
    case 'R':
    case 'B':
        return 0;
    case 'U':
        return 4;
    default:
        throw std::invalid_argument(std::string("unknown activity code ") + letter);
    }
}

int DurationOf(std::string_view text) {
    const auto colon = text.find(':');
    if (colon == std::string_view::npos)
        throw std::invalid_argument("duration without colon");
    // Hours are not limited to a day: "180:00" gives 10800 minutes.
    return std::stoi(std::string(text.substr(0, colon))) * 60 +
           std::stoi(std::string(text.substr(colon + 1)));
}

bool IsMoment(std::string_view text) {
    // The length is tested first, so that the two index accesses stay within the text.
    return text.size() >= 16 && text[4] == '-' && text[10] == ' ';
}

} // namespace

double Moment(std::string_view text) {
    const std::string s(text);
    // The time becomes a fraction of a day: 06:00 is 360 / 1440 = 0.25. The fields are read from
    // fixed positions, so each needs its leading zero.
    return EncodeDate(std::stoi(s.substr(0, 4)), std::stoi(s.substr(5, 2)), std::stoi(s.substr(8, 2))) +
           (std::stoi(s.substr(11, 2)) * 60 + std::stoi(s.substr(14, 2))) / 1440.0;
}

TActivityTable::TActivityTable(std::string_view text) {
    Add(text);
}

TActivityTable& TActivityTable::Add(std::string_view text) {
    for (const std::string& part : [&] {
             std::vector<std::string> parts;
             std::size_t from = 0;
             while (from <= text.size()) {
                 // Without a further comma find returns npos, which min turns into the end of the
                 // text; from then passes the end and the loop stops. Empty text gives one empty
                 // part, which is skipped below.
                 const auto comma = std::min(text.find(',', from), text.size());
                 parts.push_back(Trim(text.substr(from, comma - from)));
                 from = comma + 1;
             }
             return parts;
         }()) {
        std::string entry = part;
        if (IsMoment(entry)) {
            // A leading moment moves the clock before the activity behind it is added. An entry
            // may also consist of the moment alone.
            RestUntil(entry.substr(0, 16));
            entry = Trim(entry.substr(16));
        }
        if (entry.empty())
            continue;
        const auto blank = entry.find(' ');
        const std::string code = entry.substr(0, blank);
        // The marks follow the letter directly: "D* 4:00" is crew driving and "R~ 3:00" a rest
        // with the ferry mark.
        Append(CodeOf(code[0]), code.find('*') != std::string::npos, code.find('~') != std::string::npos,
               DurationOf(Trim(entry.substr(blank + 1))));
    }
    return *this;
}

TActivityTable& TActivityTable::Daily(int days, std::string_view text) {
    const double first = FNow;
    for (int day = 0; day < days; ++day) {
        // Each repetition starts a whole number of days after the first, with rest filling the
        // gap: 15 hours of text are followed by 9 hours of rest. Text that fills the day or more
        // gets no rest, and no rest is added after the last day.
        if (day > 0 && FNow < first + day)
            Append(0, false, false, static_cast<int>(std::nearbyint((first + day - FNow) * 1440)));
        Add(text);
    }
    return *this;
}

TActivityTable& TActivityTable::RestUntil(std::string_view moment) {
    const double target = Moment(moment);
    // Zero means that the clock is not set yet, so the first moment only fixes the start. Later
    // moments add rest up to them, and one that is not after the clock changes nothing.
    if (FNow == 0)
        FNow = target;
    else if (target > FNow)
        Append(0, false, false, static_cast<int>(std::nearbyint((target - FNow) * 1440)));
    return *this;
}

TActivityTable& TActivityTable::ThroughDayModel() {
    FDayModel = true;
    return *this;
}

TDriverDay& TActivityTable::DayAt(double moment) {
    // Adding fractions of a day can leave the clock just below midnight, where floor alone would
    // choose the day before. The tolerance is far smaller than a minute.
    return *FDays.GetOrCreateDay(static_cast<int>(std::floor(moment + 1e-9)));
}

TActivityTable& TActivityTable::Place(int country) {
    TDecPlaceRecord record;
    // The entry takes the current clock time, so the place of this call in the chain decides its
    // moment.
    record.EntryTime = FNow;
    record.Country = static_cast<std::uint8_t>(country);
    record.Odometer = 1000;
    DayAt(FNow).AddPlaceEntry(record);
    return *this;
}

TActivityTable& TActivityTable::Vehicle(const std::string& vehicleKey) {
    TDecCardVehicleRecord record;
    record.FirstUse = FNow;
    record.OdometerBegin = 1000;
    record.VehicleKey = vehicleKey;
    DayAt(FNow).AddVehicleFirstUse(record);
    return *this;
}

// Splits the activity at midnight into one line per day, as the day model writes them.
void TActivityTable::Append(int code, bool crew, bool ferry, int minutes) {
    while (minutes > 0) {
        TDriverDay& day = DayAt(FNow);
        const int start = static_cast<int>(std::nearbyint((FNow - day.DayNumber) * 1440));
        // 300 minutes from 22:00 give 120 on the first day and 180 from minute 0 of the next.
        const int length = std::min(minutes, 1440 - start);
        if (FDayModel) {
            // The start minute is below 1440 and fits under bit 11, where the code begins; code 4
            // has bit 13 to itself. Driving at 06:00 is 3 << 11 plus 360, which is 6504. A word
            // holds neither length nor ferry mark, so the latter has no effect in this mode.
            const int bits = code == 4 ? 1 << 13 : code << 11;
            FChangeWords[day.DayNumber].push_back(
                static_cast<std::uint16_t>(bits | (crew ? 1 << 14 : 0) | start));
        } else {
            int year = 0, month = 0, dayOfMonth = 0;
            DecodeDate(day.DayNumber, year, month, dayOfMonth);
            FLines.push_back({Format("%.2d_%s_%.4d_%.8d_%.4d%.2d%.2d_%s", code, crew ? "1" : "0", start,
                                     length, year, month, dayOfMonth, ferry ? "1" : "0"),
                              &day});
        }
        minutes -= length;
        // Computed anew from the day and the minute, so that rounding errors do not add up over
        // many activities.
        FNow = day.DayNumber + (start + length) / 1440.0;
    }
}

const TActivityLines& TActivityTable::Lines() {
    // The words are converted only once. In day model mode all activities must be added before the
    // first call, since later ones would not reach the lines.
    if (!FDayModel || FWritten)
        return FLines;
    FWritten = true;
    // The last word of a day lasts until midnight: the data ends in a rest.
    const int lastMinute = static_cast<int>(std::nearbyint((FNow - std::floor(FNow + 1e-9)) * 1440));
    if (!FChangeWords.empty() && lastMinute > 0)
        FChangeWords.rbegin()->second.push_back(static_cast<std::uint16_t>(lastMinute));
    for (auto& [dayNumber, words] : FChangeWords) {
        // Append obtained each of these days through DayAt before storing a word for it, so Find
        // has a day to return.
        TDriverDay& day = *FDays.Find(dayNumber);
        day.FillActivities(words);
        day.SortEvents();
        day.AppendActivityLines(FLines);
    }
    return FLines;
}

std::ostream& operator<<(std::ostream& out, const TFound& found) {
    // GoogleTest uses this operator to print the found infringements when a comparison fails.
    return out << "{type " << found.Type << ", excess " << found.Excess << ", " << found.RefDay
               << ", severity " << found.Severity << "}";
}

std::vector<TFound> TEvaluation::Found(std::initializer_list<int> types) const {
    std::vector<TFound> found;
    for (const auto& item : Infringements) {
        const TInfringementData2& record = *item.Infringement;
        // An empty list of types lets every infringement through; the order of the results is
        // kept.
        if (types.size() > 0 && std::find(types.begin(), types.end(), record.InfringementType) == types.end())
            continue;
        found.push_back({record.InfringementType, record.Excess, FormatDateTime("yyyy-mm-dd", record.RefDate),
                         record.Severity});
    }
    return found;
}

std::vector<const TShiftData2*> TEvaluation::Shifts() const {
    // IsRest decides which type the cast may assume. The pointers still belong to ShiftRestList
    // and are valid only as long as the evaluation lives.
    std::vector<const TShiftData2*> shifts;
    for (const auto& entry : ShiftRestList)
        if (!entry->IsRest)
            shifts.push_back(static_cast<const TShiftData2*>(entry.get()));
    return shifts;
}

std::vector<const TRestData*> TEvaluation::Rests() const {
    std::vector<const TRestData*> rests;
    for (const auto& entry : ShiftRestList)
        if (entry->IsRest)
            rests.push_back(static_cast<const TRestData*>(entry.get()));
    return rests;
}

const TInfringementData2* TEvaluation::First(int type) const {
    // Returns the first match in the order of the list, or null when the type was not found.
    for (const auto& item : Infringements)
        if (item.Infringement->InfringementType == type)
            return item.Infringement.get();
    return nullptr;
}

TEvaluation Evaluate(TActivityTable& table, const TProfilesData& profile,
                     const TVehicleTypeLookup& vehicleType) {
    TEvaluation evaluation;
    EvaluateDriver(profile, table.Days(), table.Lines(), evaluation.Infringements, evaluation.ShiftRestList,
                   vehicleType);
    return evaluation;
}

} // namespace qelm::test
