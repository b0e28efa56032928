/*
 * Gathers one-minute speed blocks into one array of 86400 seconds per day. A day is created by its
 * first block and found again through the integer tree, so later blocks write into the same array.
 * The maximum and average are computed in a separate pass, which has to run after the last block.
 */
#include "evaluation/speed_days.h"

#include "acquisition/vu_records.h"

#include <algorithm>
#include <cmath>

namespace qelm {

TSpeedDay::TSpeedDay(const TVuSpeedBlockRecord& firstBlock) : Day(std::floor(firstBlock.Begin)) {
    AddMinute(firstBlock);
}

void TSpeedDay::AddMinute(const TVuSpeedBlockRecord& block) {
    if (!block.BeginValid || std::floor(block.Begin) != Day)
        return;
    // Rounding matters because a fraction of a day is inexact: 07:30:00 must give 27000, not
    // 26999.
    const auto first = static_cast<std::size_t>(std::nearbyint((block.Begin - Day) * 86400.0));
    // A block that begins at second 86370 copies only its first 30 values.
    const std::size_t count =
        first < Speeds.size() ? std::min(block.Speeds.size(), Speeds.size() - first) : 0;
    std::copy_n(block.Speeds.begin(), count, Speeds.begin() + static_cast<std::ptrdiff_t>(first));
}

void TSpeedDay::CalcMaxAverage() {
    MaxSpeed = *std::max_element(Speeds.begin(), Speeds.end());
    long long sum = 0;
    int moving = 0;
    for (std::uint8_t speed : Speeds) {
        if (speed == 0)
            continue;
        sum += speed;
        ++moving;
    }
    // Standing seconds are left out of the mean.
    AverageSpeed = moving > 0 ? static_cast<int>(sum / moving) : 0;
}

void TSpeedDayList::AddMinute(int dayNumber, const TVuSpeedBlockRecord& block) {
    bool inserted = false;
    TAVLIntTreeNode* node = FTree.Add(dayNumber, inserted);
    if (!inserted) {
        node->DataAs<TSpeedDay>()->AddMinute(block);
        return;
    }
    FDays.push_back(std::make_unique<TSpeedDay>(block));
    // The node keeps a plain pointer, which stays valid when FDays grows.
    node->Data = FDays.back().get();
}

void TSpeedDayList::CalcAllMaxAverage() {
    for (const std::unique_ptr<TSpeedDay>& day : FDays)
        day->CalcMaxAverage();
}

void TSpeedDayList::IterateRange(int firstDay, int lastDay) {
    if (!OnSpeedDay)
        return;
    FTree.OnVisit = [this](TAVLIntTreeNode* node, void*) { OnSpeedDay(*node->DataAs<TSpeedDay>()); };
    FTree.VisitRange(firstDay, lastDay);
    FTree.OnVisit = nullptr;
}

const TSpeedDay* TSpeedDayList::Find(int dayNumber) const {
    const TAVLIntTreeNode* node = FTree.Find(dayNumber);
    return node != nullptr ? node->DataAs<TSpeedDay>() : nullptr;
}

} // namespace qelm
