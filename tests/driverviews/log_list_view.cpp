/*
 * Builds a log list over the fixture driver for March 2014 and gives tests ways to find rows and
 * paint them. Load has to run first, because the other members dereference the view it creates.
 */
#include "tests/driverviews/log_list_view.h"

#include <QApplication>

namespace qelm::test {

TDrvLogList& LogListTest::Load(bool inScrollBox) {
    FFixture.Build();
    FView.reset();
    // The box is created once and kept for later loads.
    if (inScrollBox && !FBox) {
        FBox = std::make_unique<TScrollBox>();
        FBox->resize(1000, 200);
    }
    FView = std::make_unique<TDrvLogList>(inScrollBox ? FBox.get() : nullptr);
    FView->SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 3, 1), DayOf(2014, 3, 31), true);
    return *FView;
}

void LogListTest::Expose(QWidget& widget) {
    widget.show();
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

int LogListTest::RowOf(char code, int n) const {
    // n drops only on a matching row, so n = 1 skips the first match.
    for (int i = 0; i < int(FView->Rows.size()); ++i)
        if (!FView->Rows[i].Key.empty() && FView->Rows[i].Key[0] == code && n-- == 0)
            return i;
    return -1;
}

int LogListTest::TopOf(int row) const {
    int top = 0;
    for (int i = 0; i < row; ++i)
        top += FView->RowHeight(i);
    return top;
}

QImage LogListTest::Paint() {
    FView->ContentHeight();
    return Picture(*FView);
}

} // namespace qelm::test
