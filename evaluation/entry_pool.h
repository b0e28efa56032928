#pragma once

// The entries of a driver's days, kept in blocks that never move: views, infringements and shifts
// hold plain pointers to entries while the days sort, insert and drop them, and a driver's tens of
// thousands of entries are made and freed a block at a time instead of one heap object each.

#include "evaluation/driver_event.h"

#include <cstddef>
#include <vector>

namespace qelm {

class TEntryPool {
public:
    TEntryPool() = default;
    TEntryPool(const TEntryPool&) = delete;
    TEntryPool& operator=(const TEntryPool&) = delete;
    ~TEntryPool() { Clear(); }

    // Moves the entry into the pool. Its address holds until the pool is cleared or freed; an entry
    // that a day drops stays until then, so a pointer to it never dangles while the driver is loaded.
    TDriverEventData& Add(TDriverEventData&& entry);
    std::size_t Count() const { return FCount; }
    void Clear();

private:
    struct TBlock {
        TDriverEventData* Data = nullptr;
        std::size_t Capacity = 0;
        std::size_t Used = 0;
    };

    void AddBlock();

    std::vector<TBlock> FBlocks;
    std::size_t FCount = 0;
};

} // namespace qelm
