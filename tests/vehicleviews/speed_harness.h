#pragma once
// The speed diagram among the controls the main window hands it: the scroll box holding it, the
// ruler above the graph, the horizontal scroll bar on its panel and the readout label.
#include "evaluation/speed_days.h"
#include "vehicleviews/xelt_speed_lineal.h"
#include "vehicleviews/xelt_speed_list.h"
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>
#include <vector>

namespace qelm::test {

// A day of speeds, all zero until the test writes them.
std::unique_ptr<TSpeedDay> MakeSpeedDay(double day, int speed = 0);
// Seconds first..last at one speed.
void SetSpeeds(TSpeedDay& day, int first, int last, int speed);

class TSpeedHarness {
public:
    // A view viewWidth wide in a scroll box boxHeight high.
    explicit TSpeedHarness(int viewWidth = 1576, int boxHeight = 400);

    // Adds the days, sets the threshold and fits the day to the graph.
    void Fill(const std::vector<const TSpeedDay*>& days, int threshold);
    QImage Grab();
    std::string Readout() const { return Readout_->text().toStdString(); }

    QWidget Window;
    QScrollArea* Box;
    TXeltSpeedList* List;
    TXeltSpeedLineal* Ruler;
    QWidget* ScrollPanel;
    QScrollBar* ScrollBar;
    QLabel* Readout_;
};

} // namespace qelm::test
