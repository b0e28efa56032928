#pragma once
// The trips of a driver's period as the card recorded them: from a vehicle use's begin to its end,
// a removal and re-insertion of the card in the same minute step and vehicle joining the two parts.
#include <string>
#include <vector>

namespace qelm {

class TDriverDetailsData;
class TDriverEventData;

struct TTripLine {
    // A begin followed by another begin: no end, no computed columns.
    bool Open = false;
    double StartMoment = 0;
    int StartOdometer = 0;
    double EndMoment = 0;
    int EndOdometer = 0;
    int DurationMinutes = 0;
    int DrivingMinutes = 0;
    int Distance = 0;
    double AverageSpeed = 0; // km/h over the driving time
    std::string VehicleKey;
};

class TTripWalk {
public:
    // One day's entries in the day's order.
    void WalkDay(const std::vector<const TDriverEventData*>& entries);

    // Trips with a positive start odometer, in the order they ended.
    std::vector<TTripLine> Lines;

private:
    void Start(const TDriverEventData& begin);
    void End(const TDriverEventData& end);
    // A begin in the same vehicle at the same odometer one minute after the end, among the next
    // three entries.
    static bool IsReinsertion(const std::vector<const TDriverEventData*>& entries, std::size_t endIndex);

    bool FInTrip = false;
    bool FSkipBegin = false;
    TTripLine FTrip;
};

// The walk over the days from the first to the last day.
std::vector<TTripLine> WalkTrips(const TDriverDetailsData& details, int firstDay, int lastDay);

} // namespace qelm
