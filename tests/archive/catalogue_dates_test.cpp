#include "archive/catalogue_xml.h"

#include <gtest/gtest.h>

namespace qelm {
namespace {

// The rescan compares file times as the catalogue text gives them back: the value computed
// directly must be that of the written text, to the bit.
TEST(CatalogueDates, FileTimeValueIsThatOfItsCatalogueText) {
    const double cases[] = {
        38353.0,           // midnight: the text has no time
        45000.5,           // noon
        45000.123456789,   // below the millisecond
        45000.99999999999, // rounds into the next day
        1.25,              // 1899-12-31 06:00
        -1.5,              // before the epoch: no date
        0.0,
        2958465.5,  // 9999-12-31
        2958466.25, // a year of five digits
        -693594.0,  // 0001-01-01
        -693595.0,  // before year 1
    };
    for (const double value : cases)
        EXPECT_EQ(CatalogueDateTime(value), CatalogueDateValue(CatalogueDateText(value))) << value;
}

} // namespace
} // namespace qelm
