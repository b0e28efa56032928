#pragma once

// The driver page's shift view: a 24-hour bar per day with the driver's shifts, daily and weekly
// rests and compensation times as the evaluation found them, and the day's event symbols, under
// collapsible years and months with a scale row per month. The view is as tall as its rows inside
// a scroll box and draws only what the box shows; it never owns the activity-list tree.

#include "activityviews/act_tree_view.h"
#include "driverviews/use_list_symbols.h"
#include "evaluation/driver_act_list.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font.h"

#include <functional>
#include <string>

namespace qelm {

class TActListRest;
class TActListShift;
class TDriverData;
class TDriverDetailsData;
class TPrintPreview;
struct TCompensation;

// The shift and rest flags; the symbol flags are those of the use list.
struct TShiftSections {
    bool ShowSingleDriver = true;
    bool ShowMultiDriver = true;
    bool ShowFullWRZ = true;
    bool ShowReducedWRZ = true;
    bool ShowFullTRZ = true;
    bool ShowReducedTRZ = true;
    bool ShowCompensation = true;
};

class TDrvShiftList : public TActTreeView<TDriverTree> {
    Q_OBJECT
public:
    explicit TDrvShiftList(QWidget* owner);
    ~TDrvShiftList() override;

    // Counts the paints, for the tests of what repaints.
    int PaintCount() const { return FPaintCount; }

    void SetDriverData(const TDriverData& driver, TDriverDetailsData& details, double fromDate, double toDate,
                       bool oldestTop, bool unused = false);
    void Clear();

    void SetShowSingleDriver(bool value) { SetSection(FSections, &TShiftSections::ShowSingleDriver, value); }
    void SetShowMultiDriver(bool value) { SetSection(FSections, &TShiftSections::ShowMultiDriver, value); }
    void SetShowFullWRZ(bool value) { SetSection(FSections, &TShiftSections::ShowFullWRZ, value); }
    void SetShowReducedWRZ(bool value) { SetSection(FSections, &TShiftSections::ShowReducedWRZ, value); }
    void SetShowFullTRZ(bool value) { SetSection(FSections, &TShiftSections::ShowFullTRZ, value); }
    void SetShowReducedTRZ(bool value) { SetSection(FSections, &TShiftSections::ShowReducedTRZ, value); }
    void SetShowCompensation(bool value) { SetSection(FSections, &TShiftSections::ShowCompensation, value); }
    void SetShowFaults(bool value) { SetSection(FSymbols, &TUseListSections::ShowFaults, value); }
    void SetShowEvents(bool value) { SetSection(FSymbols, &TUseListSections::ShowEvents, value); }
    void SetShowCardEvents(bool value) { SetSection(FSymbols, &TUseListSections::ShowCardEvents, value); }
    void SetShowFerryTrain(bool value) { SetSection(FSymbols, &TUseListSections::ShowFerryTrain, value); }
    void SetShowCountries(bool value) { SetSection(FSymbols, &TUseListSections::ShowCountries, value); }
    void SetShowControls(bool value) { SetSection(FSymbols, &TUseListSections::ShowControls, value); }
    void SetShowInfringements(bool value);
    void SetAllSections(bool singleDriver, bool multiDriver, bool fullWRZ, bool reducedWRZ, bool fullTRZ,
                        bool reducedTRZ, bool compensation, bool faults, bool events, bool cardEvents,
                        bool ferryTrain, bool controls, bool infringements, bool attests, bool countries);
    const TShiftSections& Sections() const { return FSections; }
    const TUseListSections& Symbols() const { return FSymbols; }

    int RowHeight(int row) const override;
    int MinuteToX(int minute) const;
    int MinuteAt(int position) const;

    void SetZoom(int step);
    int ZoomStep() const { return FZoomStep; }
    void ZoomIn();
    void ZoomOut();

    bool CanPrint() const;
    void PrintPages(TPrintPreview& preview);

    int DefaultRowHeight = 16;
    bool OldestTop = true;
    TFont Font;
    int PressedBoxRow = -1;
    std::string LastHint;
    int LastHintDay = -1;

protected:
    int PaintRow(TCanvas& c, int row, const TRect& rect) override;
    bool BeginPaint(TCanvas& c, const QRect& band) override;
    void EndPaint(int neededWidth, bool anyRow) override;
    void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, bool isDouble, int x, int y) override;
    void MouseUp(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseLeave() override;

private:
    void FitWidth();

    // Drawing.
    void DrawDayRow(TCanvas& c, const TActListDay& day, const TRect& rect);
    void DrawShift(TCanvas& c, const TActListShift& shift, int l, int t, int b);
    void DrawRest(TCanvas& c, const TActListRest& rest, int l, int t, int b);
    // A coloured stretch of a rest in minutes; upperHalf for a weekly rest over the daily rest below.
    using TRestStretchFn = std::function<void(TColor color, int from, int to, bool upperHalf)>;
    // The stretches of a rest, screen and paper alike.
    void ForEachRestStretch(const TActListRest& rest, const TRestStretchFn& stretch) const;
    void DrawStretch(TCanvas& c, TColor color, int l, int fromMinute, int toMinute, int y1, int y2);
    void DrawSymbol(TCanvas& c, const TDriverEventData& e, int l, int t);

    // Mouse.
    void HideHint();
    std::string SymbolHint(const TActListDay& day, int p, bool& found) const;
    std::string EntryHint(const TActListDay& day, int minute, bool& hide) const;

    // Printing.
    void NewShiftPrintPage(TPrintPreview& preview, TRect& page);
    void PrintHeader(TCanvas& c, TRect& r, const TActListMonth& month);
    void PrintMonth(TCanvas& c, TRect& r, const TActListMonth& month);
    void PrintDay(TCanvas& c, int left, int top, int rowHeight, const TActListDay& day);
    void PrintShift(TCanvas& c, const TActListShift& shift);
    void PrintRest(TCanvas& c, const TActListRest& rest);
    void PrintLegend(TCanvas& c, const TRect& r);

    TShiftSections FSections;
    TUseListSections FSymbols;
    int FZoomStep = 1;
    int FPaintCount = 0;
    int FMm = 10;
};

} // namespace qelm
