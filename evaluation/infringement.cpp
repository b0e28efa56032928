/*
 * Grades infringements and writes their display texts. Both rest on the TypeInfos table, reached
 * through InfoOf: a record takes its severity and rule group from it when constructed, and the
 * text functions take their message numbers from it. TInfringementList owns the records and files
 * each under a date text. The text functions work on plain values instead of a record, so the
 * caller must pass the type together with the excess and param that belong to it.
 */
#include "evaluation/infringement.h"

#include "archive/profiles_data.h"
#include "evaluation/day_keys.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include "startup/tacho_time.h"

#include <array>
#include <cmath>

namespace qelm {

namespace {

enum class TGradeKind { None, Below, UpTo, Always3 };

// One table row per infringement type. First and Second are the bounds between severities 1, 2 and
// 3, in the unit of that type's excess; the last four fields are message numbers for LangText.
struct TTypeInfo {
    TGradeKind Kind;
    int First;
    int Second;
    std::uint8_t Group;
    int LineText;
    int RuleSentence;
    int PeriodLabel;   // 0: no period line
    int DurationLabel; // 0: no duration on the period line
};

// Index = infringement type; type 0 stands for nothing.
constexpr std::array<TTypeInfo, 38> TypeInfos{{
    {TGradeKind::None, 0, 0, 0, 0, 0, 0, 0},
    {TGradeKind::Below, 60, 120, 1, 1824, 1852, 1847, 1848},
    {TGradeKind::Below, 60, 120, 1, 3374, 1852, 1847, 1848},
    {TGradeKind::None, 0, 0, 1, 1825, 1853, 0, 0},
    {TGradeKind::Below, 240, 840, 1, 1826, 1854, 0, 0},
    {TGradeKind::Below, 600, 1350, 1, 1827, 1855, 0, 0},
    {TGradeKind::Below, 30, 90, 1, 1828, 1856, 1849, 1850},
    {TGradeKind::Below, 30, 90, 1, 1829, 1857, 1849, 1850},
    {TGradeKind::UpTo, 5, 10, 1, 3508, 3511, 3509, 3510},
    {TGradeKind::UpTo, 5, 10, 1, 3508, 3511, 3509, 3510},
    {TGradeKind::UpTo, 5, 15, 1, 3508, 3511, 3509, 3510},
    {TGradeKind::Below, 60, 120, 1, 3162, 3163, 1847, 1848},
    {TGradeKind::Below, 60, 120, 1, 3162, 3163, 1847, 1848},
    {TGradeKind::Below, 60, 120, 1, 3162, 3373, 1847, 1848},
    {TGradeKind::Below, 60, 120, 1, 1830, 1858, 1847, 1848},
    {TGradeKind::Below, 60, 150, 1, 1830, 1858, 1847, 1848},
    {TGradeKind::Below, 60, 120, 1, 1830, 1858, 1847, 1848},
    {TGradeKind::None, 0, 0, 1, 1831, 1859, 1844, 1845},
    {TGradeKind::Below, 60, 120, 1, 1832, 1860, 1847, 1848},
    {TGradeKind::Below, 60, 120, 1, 3399, 1860, 1847, 1848},
    {TGradeKind::Below, 300, 540, 1, 3401, 1861, 2281, 0},
    {TGradeKind::Always3, 0, 0, 1, 3402, 1861, 3407, 0},
    {TGradeKind::Below, 120, 240, 1, 3403, 1861, 2281, 0},
    {TGradeKind::Always3, 0, 0, 1, 3404, 1861, 3407, 0},
    {TGradeKind::None, 0, 0, 1, 1834, 1862, 0, 0},
    {TGradeKind::None, 0, 0, 1, 1834, 1862, 0, 0},
    {TGradeKind::None, 0, 0, 1, 1835, 1863, 1844, 1845},
    {TGradeKind::Below, 360, 720, 2, 1837, 1865, 0, 0},
    {TGradeKind::Below, 300, 600, 2, 1838, 1866, 0, 0},
    {TGradeKind::Below, 30, 60, 2, 1839, 1867, 1842, 1843},
    {TGradeKind::None, 0, 0, 2, 1840, 1868, 1842, 1843},
    {TGradeKind::None, 0, 0, 2, 3400, 1867, 1842, 1843},
    {TGradeKind::Below, 60, 120, 2, 2835, 2837, 3406, 0},
    {TGradeKind::Below, 60, 120, 2, 2836, 1869, 3406, 0},
    {TGradeKind::Below, 60, 120, 3, 3471, 3472, 1847, 1848},
    {TGradeKind::Always3, 0, 0, 1, 2856, 2857, 0, 0},
    {TGradeKind::None, 0, 0, 1, 3405, 2857, 0, 0},
    {TGradeKind::None, 0, 0, 0, 0, 0, 0, 0},
}};

// Gives null for type 0 and for types past the table, so callers must test the result before using
// it.
const TTypeInfo* InfoOf(int infringementType) {
    if (infringementType < 1 || infringementType >= static_cast<int>(TypeInfos.size()))
        return nullptr;
    return &TypeInfos[static_cast<std::size_t>(infringementType)];
}

// The kinds differ at the bounds themselves. Type 1 (Below 60, 120) grades 59 as 1, 60 as 2 and
// 120 as 3; type 8 (UpTo 5, 10) grades 5 as 1, 10 as 2 and 11 as 3.
std::uint8_t SeverityOf(const TTypeInfo& info, int excess) {
    switch (info.Kind) {
    case TGradeKind::None:
        return 0;
    case TGradeKind::Always3:
        return 3;
    case TGradeKind::UpTo:
        return excess <= info.First ? 1 : excess <= info.Second ? 2 : 3;
    case TGradeKind::Below:
        return excess < info.First ? 1 : excess < info.Second ? 2 : 3;
    }
    return 0;
}

std::string HourForm(int minutes) {
    return MinutesToDayHourText(minutes, 5);
}

int RoundedMinutes(double from, double to) {
    // Day fractions are seldom exact in a double, so cutting off instead of rounding could lose a
    // minute.
    return static_cast<int>(std::nearbyint((to - from) * 1440.0));
}

std::string PeriodText(double startTime, double endTime) {
    constexpr const char* pattern = "dd.mm.yyyy - hh:nn";
    return FormatDateTime(pattern, startTime) + " " + LangText(1890) + " " + FormatDateTime(pattern, endTime);
}

std::string RuleSentence(const TProfilesData& profile, int infringementType, const TTypeInfo& info) {
    // Types 8, 9 and 10 stand for 15, 30 and 45 minutes, which the sentence names.
    if (infringementType >= 8 && infringementType <= 10)
        return Format(LangText(info.RuleSentence), 15 * (infringementType - 7));
    if (infringementType == 34)
        return Format(LangText(info.RuleSentence), MinutesToHourText(profile.MaxDailyWork, 4));
    return LangText(info.RuleSentence);
}

// Minutes shown as the duration of the period line; below 0 when none is shown.
int ShownDuration(int infringementType, int excess, double startTime, double endTime, int duration) {
    // Adding the limit of 270 back gives the whole driving time: an excess of 25 shows 295.
    if (infringementType == 6 || infringementType == 7)
        return excess < 1 ? -1 : excess + 270;
    // Here the excess is the missing part: type 9 with an excess of 10 shows 30 - 10 = 20 minutes.
    if (infringementType >= 8 && infringementType <= 10)
        return 15 * (infringementType - 7) - excess;
    return duration < 1 ? RoundedMinutes(startTime, endTime) : duration;
}

} // namespace

TInfringementData2::TInfringementData2(std::uint8_t infringementType, double refDate, int excess,
                                       double startTime, double endTime, int duration, int param,
                                       int ferryFlag)
    : InfringementType(infringementType), RefDate(refDate), Excess(excess), StartTime(startTime),
      EndTime(endTime), Duration(duration), Param(param), FerryFlag(ferryFlag) {
    // Needs the type and excess set by the initializers above. Changing either later leaves
    // severity and group as they are until Grade runs again.
    Grade();
}

void TInfringementData2::Grade() {
    const TTypeInfo* info = InfoOf(InfringementType);
    Severity = info ? SeverityOf(*info, Excess) : 0;
    RuleGroup = info ? info->Group : 0;
}

void TInfringementList::Add(std::string dateText, std::unique_ptr<TInfringementData2> infringement) {
    FItems.push_back(TItem{std::move(dateText), std::move(infringement)});
}

// Files the record under fileDate, which may differ from refDate, the moment it refers to. The
// list keeps ownership; the returned reference holds while the record stays in the list.
TInfringementData2& TInfringementList::Add(double fileDate, std::uint8_t infringementType, double refDate,
                                           int excess, double startTime, double endTime, int duration,
                                           int param, int ferryFlag) {
    Add(DateText(fileDate), std::make_unique<TInfringementData2>(infringementType, refDate, excess, startTime,
                                                                 endTime, duration, param, ferryFlag));
    return *FItems.back().Infringement;
}

// A record whose group is none of the three, such as one of type 37, is enabled whatever the
// profile says.
bool InfringementGroupEnabled(const TInfringementData2& infringement, const TProfilesData& profile) {
    switch (infringement.RuleGroup) {
    case 1:
        return profile.CheckEc561 != 0;
    case 2:
        return profile.CheckDirective15 != 0;
    case 3:
        return profile.CheckNationalWorkingTime != 0;
    default:
        return true;
    }
}

std::string InfringementText(int infringementType, int excess, int param, bool noCountedPart) {
    const TTypeInfo* info = InfoOf(infringementType);
    if (!info || infringementType == 37)
        return {};
    const std::string text = LangText(info->LineText);
    const std::string a = IntToStr(excess);
    const std::string b = HourForm(excess);
    switch (infringementType) {
    case 11:
    case 13:
    case 19:
        // For these types param is in hours and excess is the shortfall in minutes: param 9 and
        // excess 30 show 9 * 60 - 30 = 510 minutes as the time reached.
        return Format(text, HourForm(param * 60 - excess), a, IntToStr(param));
    case 12:
        return Format(text, HourForm(param * 60 - excess), a, IntToStr(param)) + " (" + LangText(1540) + ")";
    case 14:
    case 15:
    case 16: {
        std::string line = Format(text, a, b);
        // Unlike in the cases above, param is in minutes here; 0 means there is no such part to
        // add.
        if (param > 0 && !noCountedPart)
            line += " " + Format(LangText(3164), IntToStr(param), HourForm(param));
        return line;
    }
    case 17:
    case 30:
    case 31:
        return Format(text, a);
    case 21:
    case 23:
        return text;
    default:
        return Format(text, a, b);
    }
}

std::string SeverityCaption(int severity) {
    switch (severity) {
    case 1:
        return LangText(3346);
    case 2:
        return LangText(3344);
    case 3:
        return LangText(3342);
    default:
        return LangText(1801);
    }
}

// Replaces the content of lines with the rule sentence and, where both times are set and the type
// has one, a period line. An unknown type or type 37 leaves it empty.
void InfringementDetailLines(const TProfilesData& profile, int infringementType, int excess, double startTime,
                             double endTime, int duration, std::vector<std::string>* lines) {
    if (!lines)
        return;
    lines->clear();
    const TTypeInfo* info = InfoOf(infringementType);
    if (!info || info->RuleSentence == 0)
        return;
    lines->push_back(RuleSentence(profile, infringementType, *info));
    if (startTime <= 0 || endTime <= 0)
        return;
    const std::string period = PeriodText(startTime, endTime);
    // These two types have no PeriodLabel in the table, so they must be handled before the test
    // below ends the function.
    if (infringementType == 24 || infringementType == 25) {
        lines->push_back(LangText(1920) + ": " + period + ",  " + LangText(1100) + ": " +
                         Trim(MinutesToHourText(RoundedMinutes(startTime, endTime), 5)));
        return;
    }
    if (info->PeriodLabel == 0)
        return;
    std::string line = LangText(info->PeriodLabel) + ": " + period;
    const int shown = ShownDuration(infringementType, excess, startTime, endTime, duration);
    // Types such as 20 and 32 have a period label but no duration label and show the period alone;
    // a negative value hides the duration as well.
    if (info->DurationLabel != 0 && shown >= 0)
        line += ", " + LangText(info->DurationLabel) + ": " + HourForm(shown);
    lines->push_back(line);
}

} // namespace qelm
