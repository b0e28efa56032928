/*
 * Chooses the text colour of one date cell by comparing the driver's date with today, with black
 * for a missing date or another column.
 */
#include "chrome/driver_row_colors.h"
#include "archive/driver_data.h"
#include "platform/rtl/date_time.h"
#include <cmath>

namespace qelm {

namespace {

// The low byte is red, so 0x0000FF is red and 0x00BFFF orange.
constexpr TColor AnniversaryColor = 0x008000;
constexpr TColor DueColor = 0x0000FF;
constexpr TColor NearColor = 0x00BFFF;

bool SameMonthAndDay(double date, double today) {
    if (date <= 0)
        return false;
    int y1, m1, d1, y2, m2, d2;
    DecodeDate(date, y1, m1, d1);
    DecodeDate(today, y2, m2, d2);
    return m1 == m2 && d1 == d2;
}

} // namespace

TColor DriverColumnColor(const TDriverData& driver, int column, double today, int interval, int warnDays) {
    const double day = std::floor(today);
    switch (column) {
    case DriverEntryDateColumn:
        return SameMonthAndDay(driver.EntryDate(), day) ? AnniversaryColor : clBlack;
    case DriverBirthDateColumn:
        return SameMonthAndDay(driver.BirthDate(), day) ? AnniversaryColor : clBlack;
    case DriverLicenceExpiryColumn:
        // A licence that expires today is still black.
        return driver.LicenceExpiry() > 0 && std::floor(driver.LicenceExpiry()) < day ? DueColor : clBlack;
    case DriverLicenceCheckColumn: {
        const int check = driver.LastLicenceCheck();
        if (check <= 0)
            return clBlack;
        // With an interval of 180 and a margin of 30, a check 150 days old is black, 151 to 180
        // orange, and 181 or more red.
        if (check < day - interval)
            return DueColor;
        return check < day - (interval - warnDays) ? NearColor : clBlack;
    }
    default:
        return clBlack;
    }
}

} // namespace qelm
