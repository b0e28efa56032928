/*
 * Paints a strip of six totals under their captions, right-aligned at column edges that are
 * measured beforehand. UpdateColumns derives those edges from the font and the current language,
 * so it has to run again after either changes. The setters only store numbers; paintEvent turns
 * them into text on each paint, using the two formatting functions below.
 */
#include "activityviews/log_list_header.h"

#include "activityviews/column_widths.h"
#include "evaluation/act_list_entry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/tacho_time.h"
#include "startup/text_tools.h"

#include <algorithm>

namespace qelm {
namespace {

// In column order: paintEvent pairs each entry with the value and the right edge at the same
// index, so all three change together.
constexpr int Captions[6] = {1094, 1089, 1090, 1091, 1092, 1387};
constexpr TColor StripColor = 0xEEDEDE;

} // namespace

std::string DistanceTotalText(int distance) {
    // Zero counts as a known distance; just a negative one gives the question marks.
    return distance < 0 ? "??? km" : IntToStrGrouped(distance) + " km";
}

std::string TimeTotalText(int minutes) {
    return MinutesToHourText(minutes, 6) + " h";
}

TXeltLogListHeader::TXeltLogListHeader(QWidget* owner) : QWidget(owner), Font(UiFontName, 8) {
    setAutoFillBackground(false);
    UpdateColumns();
}

void TXeltLogListHeader::UpdateColumns() {
    const TTextWidthFn tw = ScreenTextWidths(Font);
    FDateRight = FTotalX + tw("00.00.0000  Mo");
    int right = FDateRight;
    for (int i = 0; i < 6; ++i) {
        const int sample = tw(i == 0 ? "9.999.999 km" : "00000:00 h");
        // The wider of caption and sample decides: with the previous edge at 170, a caption of 50
        // and a sample of 70, this edge becomes 170 + 30 + 70 = 270.
        right = right + 30 + std::max(tw(LangText(Captions[i])), sample);
        FRights[i] = right;
    }
    update();
}

void TXeltLogListHeader::SetTotals(int distance, int driving, int breakTime, int work, int availability,
                                   int unknown) {
    Distance = distance;
    DrivingTime = driving;
    BreakTime = breakTime;
    WorkTime = work;
    AvailabilityTime = availability;
    UnknownTime = unknown;
    // Paints at once, where the update() in UpdateColumns waits for the event loop.
    repaint();
}

void TXeltLogListHeader::SetTotals(const TActTotals& t) {
    SetTotals(t.Distance, t.Driving, t.Rest, t.Work, t.Availability, t.Unknown);
}

void TXeltLogListHeader::ClearTotals() {
    SetTotals(0, 0, 0, 0, 0, 0);
}

void TXeltLogListHeader::paintEvent(QPaintEvent*) {
    TCanvas canvas(this);
    canvas.Font = Font;
    canvas.Brush = {StripColor, bsSolid};
    canvas.Pen = {StripColor, 1, psSolid};
    canvas.Rectangle(0, 0, width(), height());
    canvas.Brush.Style = bsClear;
    const int lower = height() / 2;
    canvas.TextOut(FTotalX, lower, ToQString(LangText(1093) + ":"));
    const std::string values[6] = {DistanceTotalText(Distance),     TimeTotalText(DrivingTime),
                                   TimeTotalText(BreakTime),        TimeTotalText(WorkTime),
                                   TimeTotalText(AvailabilityTime), TimeTotalText(UnknownTime)};
    for (int i = 0; i < 6; ++i) {
        const QString caption = ToQString(LangText(Captions[i]));
        const QString value = ToQString(values[i]);
        canvas.TextOut(FRights[i] - canvas.TextWidth(caption), 0, caption);
        canvas.TextOut(FRights[i] - canvas.TextWidth(value), lower, value);
    }
}

} // namespace qelm
