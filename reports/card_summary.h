#pragma once
// The card data summary of a driver on one landscape page: the driver and card, three weeks of
// day bars, the weekly totals, the remaining times, the last vehicles and the infringements.
#include "platform/ui/color.h"
#include "platform/ui/geometry.h"
#include <QString>
#include <array>
#include <string>

namespace qelm {

class TCanvas;
class TCompanyData;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
class TReportData;
class TRestTimesData;

class TCardSummary {
public:
    TCardSummary(TReportData& job, TPrintPreview& preview);

    void BuildDrvOvv();
    // A reference moment of 0 is the current moment.
    void DrawDrvOvv(const TDriverData& driver, const std::string& timeZoneCaption, bool detailed,
                    double moment, const TDriverDetailsData& details);
    // The four remaining-time boxes from y; returns the y below them.
    int DrawRemainingTimes(int y, const TRestTimesData& rest);

private:
    struct TSums {
        int Driving = 0, Work = 0, Availability = 0, Break = 0;
    };

    TCanvas& Canvas() const;
    void DrawHeader(const TDriverData& driver, const std::string& timeZoneCaption, double moment);
    void DrawCalendar(const TDriverDetailsData& details);
    void DrawDayRow(int day, int top, const TDriverDetailsData& details);
    void DrawWeekLabel(int week, int top);
    int DrawTotals(int y);
    int DrawVehicles(int y, const TDriverData& driver);
    void DrawFootnote(const TDriverDetailsData& details);
    // A title row over the panel's width.
    int PanelTitle(int y, const QString& title);
    void PanelCell(int left, int right, int y, const QString& text, bool label, TColor color = 0);
    int WeekNumber(int week) const;

    TReportData& FJob;
    TPrintPreview& FPreview;
    TRect FContent;
    int FLineHeight = 31;
    int FHeaderHeight = 46;
    int FCalendarTop = 0;
    int FFirstDay = 0;
    int FDateLeft = 0, FDateRight = 0, FBarLeft = 0, FBarRight = 0;
    int FPanelLeft = 0, FUnitX = 0, FUnitY = 0;
    std::array<TSums, 3> FWeeks{};
};

} // namespace qelm
