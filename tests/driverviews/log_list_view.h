#pragma once

// A driver log list over a fixture driver, with fixed text metrics, for the view's tests.

#include "driverviews/drv_log_list.h"
#include "platform/ui/scroll_box.h"
#include "tests/driverviews/driver_fixture.h"
#include "tests/driverviews/view_helpers.h"

#include <gtest/gtest.h>

#include <memory>

namespace qelm::test {

class LogListTest : public ::testing::Test {
protected:
    // Builds the tree and loads it into a fresh view of March 2014, inside the scroll box when asked.
    TDrvLogList& Load(bool inScrollBox = false);
    // Shows the widget and lets it paint.
    static void Expose(QWidget& widget);
    // The index of the n-th row whose key starts with `code`; -1 when there is none.
    int RowOf(char code, int n = 0) const;
    // The top of a row in the view.
    int TopOf(int row) const;
    // The view made as tall as its rows and painted.
    QImage Paint();

    TFixedMetricsScope FMetrics;
    TDriverFixture FFixture;
    std::unique_ptr<TScrollBox> FBox;
    std::unique_ptr<TDrvLogList> FView;
};

} // namespace qelm::test
