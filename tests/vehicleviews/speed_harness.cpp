/*
 * Lays out a shown window whose list, ruler, scroll bar and readout are wired together, and makes
 * the days to load into it. Fill loads days and fits them to the graph, after which Grab or the
 * public widgets give the result. The tests count on the fixed layout: the graph starts at x 130.
 */
#include "tests/vehicleviews/speed_harness.h"
#include "acquisition/vu_records.h"
#include <QApplication>

namespace qelm::test {

std::unique_ptr<TSpeedDay> MakeSpeedDay(double day, int speed) {
    TVuSpeedBlockRecord block;
    block.Begin = day;
    auto result = std::make_unique<TSpeedDay>(block);
    result->Speeds.fill(std::uint8_t(speed));
    return result;
}

// Both ends count, so 36000 to 39599 sets 3600 seconds; both must be valid indexes of the day.
void SetSpeeds(TSpeedDay& day, int first, int last, int speed) {
    for (int i = first; i <= last; ++i)
        day.Speeds[std::size_t(i)] = std::uint8_t(speed);
}

TSpeedHarness::TSpeedHarness(int viewWidth, int boxHeight) {
    Readout_ = new QLabel(&Window);
    Readout_->setGeometry(0, 0, 130, 20);
    Ruler = new TXeltSpeedLineal(&Window);
    Ruler->setGeometry(130, 0, viewWidth - 130, 20);
    Box = new QScrollArea(&Window);
    // The width includes the vertical bar, which is always on, so the list's view does not narrow
    // when more days are added.
    Box->setGeometry(0, 20, viewWidth + Box->verticalScrollBar()->sizeHint().width() + 2, boxHeight);
    Box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Made without a parent because setWidget passes it to the scroll box, which then owns it.
    List = new TXeltSpeedList(nullptr);
    List->resize(viewWidth, 4);
    Box->setWidget(List);
    ScrollPanel = new QWidget(&Window);
    ScrollPanel->setGeometry(0, 20 + boxHeight, viewWidth, 17);
    ScrollBar = new QScrollBar(Qt::Horizontal, ScrollPanel);
    ScrollBar->setGeometry(130, 0, viewWidth - 136, 17);
    Window.resize(Box->width(), 37 + boxHeight);
    List->SetParentScrollBox(Box);
    List->SetRuler(Ruler);
    List->SetScrollBar(ScrollBar);
    List->SetScrollPanel(ScrollPanel);
    List->SetReadoutLabel(Readout_);
    Window.show();
    // Runs the pending show and layout events, so that sizes are settled before a test reads them.
    QApplication::processEvents();
}

void TSpeedHarness::Fill(const std::vector<const TSpeedDay*>& days, int threshold) {
    List->BeginUpdate();
    List->SetOverspeedLimit(threshold);
    List->Clear();
    for (const TSpeedDay* day : days)
        List->AddDay(*day);
    List->EndUpdate();
    List->ResetZoom();
    QApplication::processEvents();
}

QImage TSpeedHarness::Grab() {
    return List->grab().toImage();
}

} // namespace qelm::test
