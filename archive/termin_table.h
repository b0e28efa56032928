#pragma once

// The due dates of vehicles and drivers (inspections, calibrations, expiries, exit dates), indexed
// by day. Not stored: the record setters feed it, also while the records are read.

#include "archive/owned_tree.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

struct TTerminEvent {
    double Date = 0;
    std::uint8_t Kind = 0;
    // The vehicle key for kinds 1 to 3, the driver key for kinds 4 to 11.
    std::string OwnerKey;
};

using TTerminDay = std::vector<std::unique_ptr<TTerminEvent>>;

class TTerminTable {
public:
    static constexpr std::uint8_t KindInspection = 1;
    static constexpr std::uint8_t KindSafetyCheck = 2;
    static constexpr std::uint8_t KindCalibration = 3;
    static constexpr std::uint8_t KindCardExpiry = 4;
    static constexpr std::uint8_t KindAdrExpiry = 5;
    static constexpr std::uint8_t KindLicenceExpiry = 6;
    static constexpr std::uint8_t KindExitDate = 7;
    static constexpr std::uint8_t KindLicenceCheck = 8;
    static constexpr std::uint8_t KindCpcExpiry = 9;
    static constexpr std::uint8_t KindVocationalExpiry = 10;
    static constexpr std::uint8_t KindPhotoExpiry = 11;

    void Clear() { Days.Clear(); }
    // Moves the owner's entry of the kind from the old date's day to the new date's; dates before
    // day 1 have no entry.
    void Move(const std::string& ownerKey, std::uint8_t kind, double oldDate, double newDate);

    void MoveInspection(const std::string& key, double oldDate, double newDate);
    void MoveSafetyCheck(const std::string& key, double oldDate, double newDate);
    void MoveCalibration(const std::string& key, double oldDate, double newDate);
    void MoveCardExpiry(const std::string& key, double oldDate, double newDate);
    void MoveAdrExpiry(const std::string& key, double oldDate, double newDate);
    void MoveLicenceExpiry(const std::string& key, double oldDate, double newDate);
    void MoveExitDate(const std::string& key, double oldDate, double newDate);
    void MoveCpcExpiry(const std::string& key, double oldDate, double newDate);
    void MoveVocationalExpiry(const std::string& key, double oldDate, double newDate);
    void MovePhotoExpiry(const std::string& key, double oldDate, double newDate);

    // Fills the list with every entry of an active known owner due up to `to`, overdue ones
    // included, earliest first; `from` is not used. The entries stay the table's.
    int DueUntil(std::vector<TTerminEvent*>* list, double from, double to) const;

    TOwnedIntTree<TTerminDay> Days;
    std::function<void(TTerminTable&)> OnChanged;

private:
    void MoveIfChanged(const std::string& key, std::uint8_t kind, double oldDate, double newDate);
};

// The one index, created by the data provider.
extern std::unique_ptr<TTerminTable> TerminTable;

} // namespace qelm
