#pragma once

// A driver use list over a fixture driver inside a scroll box, with fixed text metrics and a
// vehicle colour handler that counts its calls, for the view's tests.

#include "driverviews/drv_use_list.h"
#include "platform/ui/scroll_box.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/driverviews/view_helpers.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace qelm::test {

class UseListTest : public ::testing::Test {
protected:
    // Builds the tree and loads March 2014 into a fresh view, segments refreshed.
    TDrvUseList& Load(bool oldestTop = true);
    // The index of the n-th row whose key starts with `code`; -1 when there is none.
    int RowOf(char code, int n = 0) const;
    // The row of a day of March 2014.
    int DayRow(int day) const;
    // The view made as tall as its rows and painted.
    QImage Paint();
    TActListActivity& Activity(int dayRow, int n) const;

    TFixedMetricsScope FMetrics;
    TDriverFixture FFixture;
    std::unique_ptr<TScrollBox> FBox;
    std::unique_ptr<TDrvUseList> FView;
    // Vehicles the handler does not show; every other key gets its colour from `Colors` or grey.
    std::map<std::string, bool> FHidden;
    std::map<std::string, TColor> FColors;
    std::map<std::string, int> FAsked;
};

} // namespace qelm::test
