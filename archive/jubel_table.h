#pragma once

// The drivers' birthdays and entry dates by calendar day, for anniversaries. Not stored: the
// driver setters feed it, also while the drivers are read.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

struct TJubelEvent {
    double Date = 0;
    std::uint8_t Kind = 0; // 0 birthday, 1 entry into the company
    std::int16_t Year = 0;
    std::int16_t Month = 0;
    std::int16_t Day = 0;
    std::string DriverKey;
};

using TJubelBucket = std::vector<std::unique_ptr<TJubelEvent>>;

class TJubelTable {
public:
    static constexpr std::uint8_t KindBirthday = 0;
    static constexpr std::uint8_t KindEntryDate = 1;
    // One bucket per calendar day, (month - 1) * 31 + day: 29 February has its own.
    static constexpr int BucketCount = 372;

    void Clear();
    void Move(const std::string& driverKey, std::uint8_t kind, double oldDate, double newDate);
    void MoveBirthday(const std::string& key, double oldDate, double newDate);
    void MoveEntryDate(const std::string& key, double oldDate, double newDate);
    // Fills the list with the anniversaries of active known drivers whose calendar day lies
    // from `from` to `to`, across the turn of the year when `to`'s day comes first.
    int ListBetween(std::vector<TJubelEvent*>* list, double from, double to) const;

    // Index 1 to 372; a bucket is made on its first entry.
    std::array<std::unique_ptr<TJubelBucket>, BucketCount + 1> Buckets;
    std::function<void(TJubelTable&)> OnChanged;
};

// The one index, created by the data provider.
extern std::unique_ptr<TJubelTable> JubelTable;

} // namespace qelm
