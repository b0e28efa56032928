#pragma once

// The strip above a log list: the captions of the totals columns and the totals of everything the
// list holds. The log list hands it its totals; the vehicle log list's printout reads them back.

#include "platform/ui/font.h"

#include <QWidget>

namespace qelm {

struct TActTotals;

class TXeltLogListHeader : public QWidget {
public:
    explicit TXeltLogListHeader(QWidget* owner);

    // Distance in km (negative: not known), the rest in minutes.
    void SetTotals(int distance, int driving, int breakTime, int work, int availability, int unknown);
    // The totals of an activity tree.
    void SetTotals(const TActTotals& totals);
    void ClearTotals();
    // The columns measured from the captions of the current language.
    void UpdateColumns();
    // The right edge of column 0 (distance) to 5 (unknown time).
    int ColumnRight(int column) const { return FRights[column]; }

    int Distance = 0;
    int DrivingTime = 0;
    int BreakTime = 0;
    int WorkTime = 0;
    int AvailabilityTime = 0;
    int UnknownTime = 0;

    TFont Font;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int FTotalX = 75;
    int FDateRight = 0;
    int FRights[6] = {};
};

// The totals' texts as the log lists print them: "1,234 km", "??? km" and " 25:00 h".
std::string DistanceTotalText(int distance);
std::string TimeTotalText(int minutes);

} // namespace qelm
