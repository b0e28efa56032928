/*
 * Files the dated events of vehicles and drivers under their whole day number and lists those due
 * up to a date. Each named Move function adds its kind and goes through MoveIfChanged to Move,
 * which takes the event from its old day, puts it under the new one and calls OnChanged. Whether
 * an owner is active is looked up only when DueUntil collects, so a change of that state needs no
 * update here.
 */
#include "archive/termin_table.h"

#include "archive/drivers_table.h"
#include "archive/record_file.h"
#include "archive/vehicles_table.h"

namespace qelm {

std::unique_ptr<TTerminTable> TerminTable;

namespace {

// The kind decides which table holds the owner, so the kinds of vehicles and of drivers must each
// stay one unbroken range of numbers. An unknown owner, a table not yet created or a kind outside
// both ranges counts as not active.
bool OwnerIsActive(const TTerminEvent& event) {
    if (event.Kind >= TTerminTable::KindInspection && event.Kind <= TTerminTable::KindCalibration) {
        const TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(event.OwnerKey) : nullptr;
        return vehicle && vehicle->Active() != 0;
    }
    if (event.Kind >= TTerminTable::KindCardExpiry && event.Kind <= TTerminTable::KindPhotoExpiry) {
        const TDriverData* driver = DriversTable ? DriversTable->Find(event.OwnerKey) : nullptr;
        return driver && driver->Active() != 0;
    }
    return false;
}

} // namespace

// A day below 1 means no date: an old one has nothing to remove, a new one adds nothing, so a move
// to 0 just deletes the event. The old date must be the one the event was filed under, or the
// event stays there beside the new one.
void TTerminTable::Move(const std::string& ownerKey, std::uint8_t kind, double oldDate, double newDate) {
    const std::int32_t oldDay = DayNumber(oldDate);
    if (TTerminDay* day = oldDay >= 1 ? Days.Find(oldDay) : nullptr) {
        std::erase_if(*day, [&](const auto& e) { return e->OwnerKey == ownerKey && e->Kind == kind; });
    }
    const std::int32_t newDay = DayNumber(newDate);
    if (newDay >= 1)
        Days.FindOrAdd(newDay).push_back(
            std::make_unique<TTerminEvent>(TTerminEvent{newDate, kind, ownerKey}));
    if (OnChanged)
        OnChanged(*this);
}

void TTerminTable::MoveIfChanged(const std::string& key, std::uint8_t kind, double oldDate, double newDate) {
    // Compares time of day as well: from 100.25 to 100.75 the event stays under day 100 but is
    // replaced by one with the new date.
    if (oldDate != newDate)
        Move(key, kind, oldDate, newDate);
}

void TTerminTable::MoveInspection(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindInspection, oldDate, newDate);
}
void TTerminTable::MoveSafetyCheck(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindSafetyCheck, oldDate, newDate);
}
void TTerminTable::MoveCalibration(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindCalibration, oldDate, newDate);
}
void TTerminTable::MoveCardExpiry(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindCardExpiry, oldDate, newDate);
}
void TTerminTable::MoveAdrExpiry(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindAdrExpiry, oldDate, newDate);
}
void TTerminTable::MoveLicenceExpiry(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindLicenceExpiry, oldDate, newDate);
}
void TTerminTable::MoveExitDate(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindExitDate, oldDate, newDate);
}
void TTerminTable::MoveCpcExpiry(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindCpcExpiry, oldDate, newDate);
}
void TTerminTable::MoveVocationalExpiry(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindVocationalExpiry, oldDate, newDate);
}
void TTerminTable::MovePhotoExpiry(const std::string& key, double oldDate, double newDate) {
    MoveIfChanged(key, KindPhotoExpiry, oldDate, newDate);
}

int TTerminTable::DueUntil(std::vector<TTerminEvent*>* list, double /*from*/, double to) const {
    if (to < 0 || !list)
        return 0;
    list->clear();
    // The range starts at day 0 whatever start the caller passes, so events long overdue are
    // listed too. The pointers belong to the table and end when Move removes their event.
    Days.ForRange(0, DayNumber(to), [&](std::int32_t, const TTerminDay& day) {
        for (const auto& event : day)
            if (OwnerIsActive(*event))
                list->push_back(event.get());
    });
    return static_cast<int>(list->size());
}

} // namespace qelm
