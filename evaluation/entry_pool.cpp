/*
 * Builds entries in place in raw blocks that grow from 16 entries by doubling up to 4096, and
 * frees them block by block.
 */
#include "evaluation/entry_pool.h"

#include <algorithm>
#include <memory>
#include <new>

namespace qelm {

namespace {

// A lone day's few entries fit the first block; a driver's load grows to large blocks quickly.
constexpr std::size_t FirstBlockEntries = 16;
constexpr std::size_t LargestBlockEntries = 4096;

std::allocator<TDriverEventData> Storage;

} // namespace

TDriverEventData& TEntryPool::Add(TDriverEventData&& entry) {
    if (FBlocks.empty() || FBlocks.back().Used == FBlocks.back().Capacity)
        AddBlock();
    TBlock& block = FBlocks.back();
    TDriverEventData* added = std::construct_at(block.Data + block.Used, std::move(entry));
    // Counted only once construction has succeeded, so Clear never destroys a slot that holds no
    // entry.
    ++block.Used;
    ++FCount;
    return *added;
}

void TEntryPool::AddBlock() {
    const std::size_t capacity =
        FBlocks.empty() ? FirstBlockEntries : std::min(FBlocks.back().Capacity * 2, LargestBlockEntries);
    // Room for the block record is reserved before the storage is allocated, so that push_back
    // cannot fail and leak it.
    FBlocks.reserve(FBlocks.size() + 1);
    FBlocks.push_back({Storage.allocate(capacity), capacity, 0});
}

void TEntryPool::Clear() {
    for (TBlock& block : FBlocks) {
        std::destroy_n(block.Data, block.Used);
        Storage.deallocate(block.Data, block.Capacity);
    }
    FBlocks.clear();
    FCount = 0;
}

} // namespace qelm
