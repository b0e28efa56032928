#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qelm {

// Appends the entries of added whose key the list does not hold yet, in their order.
template <class TEntry>
void MergeNewKeys(std::vector<TEntry>& list, const std::vector<TEntry>& added, std::string TEntry::*key) {
    for (const TEntry& entry : added) {
        const bool known =
            std::any_of(list.begin(), list.end(), [&](const TEntry& e) { return e.*key == entry.*key; });
        if (!known)
            list.push_back(entry);
    }
}

// Raises the key's minute to a later one, or appends the key; true where the list changed.
template <class TEntry>
bool NoteKeyMinute(std::vector<TEntry>& list, const std::string& keyValue, std::int64_t minute,
                   std::string TEntry::*key, std::int64_t TEntry::*minutes) {
    for (TEntry& entry : list) {
        if (entry.*key != keyValue)
            continue;
        if (entry.*minutes >= minute)
            return false;
        entry.*minutes = minute;
        return true;
    }
    TEntry entry;
    entry.*key = keyValue;
    entry.*minutes = minute;
    list.push_back(std::move(entry));
    return true;
}

} // namespace qelm
