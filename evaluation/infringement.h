#pragma once

// One detected infringement of a driver, graded by severity and rule group when it is made, and
// the texts that every view, report and export shows for it. Type numbers 1-37 are stored data.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TProfilesData;

class TInfringementData2 {
public:
    TInfringementData2(std::uint8_t infringementType, double refDate, int excess, double startTime,
                       double endTime, int duration, int param, int ferryFlag);

    // Severity from type and excess by the fixed thresholds, rule group from the type alone.
    void Grade();

    std::uint8_t InfringementType = 0;
    double RefDate = 0;
    int Excess = 0;
    double StartTime = 0;
    double EndTime = 0;
    int Duration = 0;
    int Param = 0;
    int FerryFlag = 0;
    std::uint8_t Severity = 0;  // 0 not graded, 1 minor, 2 serious, 3 very serious
    std::uint8_t RuleGroup = 0; // 0 none, 1 EC 561/2006, 2 directive 2002/15/EC, 3 national act
};

// The evaluation's result: date texts "yyyymmdd" with the records, which the list owns until the
// receiver takes them.
class TInfringementList {
public:
    struct TItem {
        std::string DateText;
        std::unique_ptr<TInfringementData2> Infringement;
    };

    void Add(std::string dateText, std::unique_ptr<TInfringementData2> infringement);
    // A new record filed under the date text of `fileDate` ("yyyymmdd").
    TInfringementData2& Add(double fileDate, std::uint8_t infringementType, double refDate, int excess,
                            double startTime, double endTime, int duration, int param = 0, int ferryFlag = 0);
    int Count() const { return static_cast<int>(FItems.size()); }
    const std::string& operator[](int index) const { return FItems.at(index).DateText; }
    TInfringementData2* Objects(int index) const { return FItems.at(index).Infringement.get(); }
    void Clear() { FItems.clear(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<TItem> FItems;
};

// Whether the profile keeps infringements of the record's rule group.
bool InfringementGroupEnabled(const TInfringementData2& infringement, const TProfilesData& profile);

std::string InfringementText(int infringementType, int excess, int param, bool noCountedPart);

std::string SeverityCaption(int severity);

// The rule sentence and the period line of an infringement; nothing when `lines` is absent.
void InfringementDetailLines(const TProfilesData& profile, int infringementType, int excess, double startTime,
                             double endTime, int duration, std::vector<std::string>* lines);

} // namespace qelm
