#pragma once
// The main window's self-drawn status bar: what waits for the user, today's
// date and week, and expanded also the device states, the time data and the
// data folder. Its texts are links that fire events; a button switches
// between one and three lines and a dotted grip in the corner sizes the window.
#include "chrome/link_areas.h"
#include "chrome/sizing_corner.h"
#include "platform/ui/font.h"
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;

// "Monday, 15. June 2015, Wk 25": the date line of a day.
std::string StatusBarDateLine(double date);

class TXeltStatusBar : public QWidget {
    Q_OBJECT
public:
    // Area codes, in the order every mouse handler tests them.
    enum TArea { saButton = 2, saDataPath, saTime, saDrivers, saVehicles, saDates, saAnnies, saLicenses };

    explicit TXeltStatusBar(QWidget* owner);

    void SetDataPathStr(const std::string& value) { SetText(FDataPathStr, value); }
    void SetCardStateStr(const std::string& value) { SetText(FCardStateStr, value); }
    void SetKeyStateStr(const std::string& value) { SetText(FKeyStateStr, value); }
    void SetQuilloStateStr(const std::string& value) { SetText(FQuilloStateStr, value); }
    void SetTimeStr(const std::string& value) { SetText(FTimeStr, value); }
    void SetDriversCount(int value) { SetCount(FDriversCount, value); }
    void SetVehiclesCount(int value) { SetCount(FVehiclesCount, value); }
    void SetDatesCount(int value) { SetCount(FDatesCount, value); }
    void SetAnniesCount(int value) { SetCount(FAnniesCount, value); }
    void SetLicensesCount(int value) { SetCount(FLicensesCount, value); }
    int DriversCount() const { return FDriversCount; }
    int VehiclesCount() const { return FVehiclesCount; }
    int DatesCount() const { return FDatesCount; }
    int AnniesCount() const { return FAnniesCount; }
    int LicensesCount() const { return FLicensesCount; }
    const std::string& CardStateStr() const { return FCardStateStr; }
    const std::string& KeyStateStr() const { return FKeyStateStr; }
    const std::string& QuilloStateStr() const { return FQuilloStateStr; }

    bool Expanded() const { return FExpanded; }
    // Fires the matching event without repainting: the owner resizes the bar.
    void SetExpanded(bool value);
    bool ShowSizeGrip() const { return FShowSizeGrip; }
    void SetShowSizeGrip(bool value);
    void Clear();
    // The moment of the last paint, whose date the date line shows.
    double LastPaintTime() const { return FLastPaintTime; }
    // Repaints when the date line shows a day before that of now; the main loop asks as it ticks.
    void RepaintOnNewDay(double now);
    // Where an area's text was drawn last; empty while not drawn.
    TRect AreaRect(TArea area) const { return FAreas[area].Rect; }
    bool DateLineShown() const { return FDateLineShown; }

    std::function<void()> OnMaximizeClicked, OnMinimizeClicked, OnDataPathClicked, OnTimeZoneClicked,
        OnDriversClicked, OnVehiclesClicked, OnDatesClicked, OnAnniesClicked, OnLicensesClicked;

    TFont Font{"Tahoma", 8, 0, clWhite};

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    void SetText(std::string& field, const std::string& value);
    void SetCount(int& field, int value);
    int CountOf(int area) const;
    bool MayHover(int area) const;
    std::function<void()>* EventOf(int area);
    bool InGrip(const QPoint& p) const;
    void Leave();
    void ToggleExpanded();

    // Returns where the value column starts.
    int PaintLabels(TCanvas& c);
    QString CountText(int area) const;
    void PaintCount(TCanvas& c, int area, int x);
    void PaintSecondLine(TCanvas& c, const std::string& text, int x);
    // The counts from drivers to anniversaries; returns where the last column tried ends.
    int PaintCounts(TCanvas& c, int x);
    void PaintDateLine(TCanvas& c, int countsEnd);
    void PaintExpandedLines(TCanvas& c, int valueLeft);

    std::string FDataPathStr, FCardStateStr, FKeyStateStr, FQuilloStateStr, FTimeStr;
    int FDriversCount = 0, FVehiclesCount = 0, FDatesCount = 0, FAnniesCount = 0, FLicensesCount = 0;
    TLinkAreas FAreas{10};
    double FLastPaintTime = 0;
    bool FExpanded = true;
    bool FShowSizeGrip = true;
    bool FDateLineShown = false;
    TRect FGripRect;
    TSizingCorner FCorner;
};

} // namespace qelm
