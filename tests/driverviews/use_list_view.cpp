/*
 * Puts a use list over the fixture driver into a new scroll box and answers its vehicle colour
 * queries from maps that the test fills. The handler reads those maps at the time of the call and
 * counts the queries per key in FAsked. Row lookups and painting need a view from Load.
 */
#include "tests/driverviews/use_list_view.h"

#include "evaluation/driver_day.h"

#include <QApplication>

namespace qelm::test {

TDrvUseList& UseListTest::Load(bool oldestTop) {
    FFixture.Build();
    // The old view goes before its box is replaced, as a Qt parent deletes the children it still
    // has.
    FView.reset();
    FBox = std::make_unique<TScrollBox>();
    FBox->resize(1280, 400);
    FView = std::make_unique<TDrvUseList>(FBox.get());
    FView->OnGetVehicleColor = [this](std::string& key, bool& shown, TColor& color) {
        ++FAsked[key];
        shown = !FHidden.contains(key);
        color = FColors.contains(key) ? FColors[key] : 0x808080;
    };
    FView->SetDriverData(FFixture.Driver, FFixture.Details, DayOf(2014, 3, 1), DayOf(2014, 3, 31), oldestTop);
    FView->RefreshSegments();
    return *FView;
}

int UseListTest::RowOf(char code, int n) const {
    for (int i = 0; i < int(FView->Rows.size()); ++i)
        if (!FView->Rows[i].Key.empty() && FView->Rows[i].Key[0] == code && n-- == 0)
            return i;
    return -1;
}

int UseListTest::DayRow(int day) const {
    // Day keys have two digits, so day 3 is looked up as "|03".
    for (int i = 0; i < int(FView->Rows.size()); ++i)
        if (FView->Rows[i].Key == "|" + std::string(day < 10 ? "0" : "") + std::to_string(day))
            return i;
    return -1;
}

QImage UseListTest::Paint() {
    FView->ContentHeight();
    // The first paint fits the view's width to its rows.
    Picture(*FView);
    return Picture(*FView);
}

TActListActivity& UseListTest::Activity(int dayRow, int n) const {
    // The cast is unchecked, so dayRow must be the index of a day row, such as DayRow returns.
    auto* day = static_cast<TActListDay*>(FView->Rows[dayRow].Node);
    for (const auto& node : day->Rows)
        if (node->Entry->Kind <= dekUnknown && n-- == 0)
            return *node;
    return *day->Rows.front();
}

} // namespace qelm::test
