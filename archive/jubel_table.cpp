/*
 * Files driver dates by calendar day, so that anniversaries between two dates are found from month
 * and day alone. A changed date goes through Move, which takes the driver's event out of the old
 * bucket and puts a new one into the bucket of the new date. ListBetween reads the same buckets
 * and looks each driver up in DriversTable at that moment, so whether a driver is active is judged
 * when asked, not when stored. The buckets own the events, so a listed pointer holds only until
 * its event is removed.
 */
#include "archive/jubel_table.h"

#include "archive/drivers_table.h"
#include "archive/record_file.h"
#include "platform/rtl/date_time.h"

namespace qelm {

std::unique_ptr<TJubelTable> JubelTable;

namespace {

// 31 December gives 11 * 31 + 31 = 372, the last bucket.
int BucketOf(int month, int day) {
    return (month - 1) * 31 + day;
}

// The bucket of a date; 0 when the date lies outside the years 1 to 9999.
int BucketOf(double date, int& year, int& month, int& day) {
    if (date < -693593 || date >= 2958466)
        return 0;
    DecodeDate(date, year, month, day);
    return BucketOf(month, day);
}

} // namespace

void TJubelTable::Clear() {
    for (auto& bucket : Buckets)
        bucket.reset();
}

void TJubelTable::Move(const std::string& driverKey, std::uint8_t kind, double oldDate, double newDate) {
    int year = 0, month = 0, day = 0;
    // A day number below 1 counts as no date: nothing is taken out for it here and nothing is put
    // in below.
    const int oldBucket = DayNumber(oldDate) >= 1 ? BucketOf(oldDate, year, month, day) : 0;
    if (oldBucket > 0 && Buckets[oldBucket])
        std::erase_if(*Buckets[oldBucket],
                      [&](const auto& e) { return e->DriverKey == driverKey && e->Kind == kind; });
    const int newBucket = DayNumber(newDate) >= 1 ? BucketOf(newDate, year, month, day) : 0;
    if (newBucket > 0) {
        if (!Buckets[newBucket])
            Buckets[newBucket] = std::make_unique<TJubelBucket>();
        Buckets[newBucket]->push_back(std::make_unique<TJubelEvent>(
            TJubelEvent{newDate, kind, static_cast<std::int16_t>(year), static_cast<std::int16_t>(month),
                        static_cast<std::int16_t>(day), driverKey}));
    }
    if (OnChanged)
        OnChanged(*this);
}

void TJubelTable::MoveBirthday(const std::string& key, double oldDate, double newDate) {
    if (oldDate != newDate)
        Move(key, KindBirthday, oldDate, newDate);
}

void TJubelTable::MoveEntryDate(const std::string& key, double oldDate, double newDate) {
    if (oldDate != newDate)
        Move(key, KindEntryDate, oldDate, newDate);
}

int TJubelTable::ListBetween(std::vector<TJubelEvent*>* list, double from, double to) const {
    // A reversed range returns before the list is cleared, so its earlier entries stay.
    if (!list || to < from)
        return 0;
    list->clear();
    int year = 0, month = 0, day = 0;
    const int start = BucketOf(from, year, month, day);
    const int end = BucketOf(to, year, month, day);
    if (start == 0 || end == 0)
        return 0;
    const auto take = [&](int first, int last) {
        for (int b = first; b <= last; ++b) {
            if (!Buckets[b])
                continue;
            for (const auto& event : *Buckets[b]) {
                const TDriverData* driver = DriversTable ? DriversTable->Find(event->DriverKey) : nullptr;
                if (driver && driver->Active() != 0)
                    list->push_back(event.get());
            }
        }
    };
    // 20 December to 10 January gives buckets 361 and 10: 361 to 372 are taken first, then 1 to
    // 10.
    if (start <= end) {
        take(start, end);
    } else {
        take(start, BucketCount);
        take(1, end);
    }
    return static_cast<int>(list->size());
}

} // namespace qelm
