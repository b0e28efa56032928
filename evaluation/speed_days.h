#pragma once

// The detailed speed of a vehicle: one day of second-by-second speeds per day the vehicle unit
// recorded them, found by day number.

#include "startup/avl_int_tree.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qelm {

struct TVuSpeedBlockRecord;

class TSpeedDay {
public:
    explicit TSpeedDay(const TVuSpeedBlockRecord& firstBlock);

    // The block's 60 speeds from its begin on; nothing for an invalid block or one of another day.
    void AddMinute(const TVuSpeedBlockRecord& block);
    void CalcMaxAverage();

    int MaxSpeed = 0;
    int AverageSpeed = 0;
    double Day = 0;
    std::array<std::uint8_t, 86400> Speeds{}; // km/h, one a second, 0 where nothing was recorded
};

class TSpeedDayList {
public:
    TSpeedDayList() = default;
    TSpeedDayList(const TSpeedDayList&) = delete;
    TSpeedDayList& operator=(const TSpeedDayList&) = delete;

    void AddMinute(int dayNumber, const TVuSpeedBlockRecord& block);
    void CalcAllMaxAverage();
    // OnSpeedDay for every speed day of the range, both ends included, in ascending order.
    void IterateRange(int firstDay, int lastDay);
    const TSpeedDay* Find(int dayNumber) const;
    int Count() const { return static_cast<int>(FDays.size()); }

    std::function<void(const TSpeedDay& day)> OnSpeedDay;

private:
    TAVLIntTree FTree;
    std::vector<std::unique_ptr<TSpeedDay>> FDays; // owns what the tree's nodes point at
};

} // namespace qelm
