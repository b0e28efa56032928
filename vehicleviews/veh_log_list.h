/*
 * Declares the list that joins an activity-list tree, the section flags and the measured columns
 * into one view for the screen and the printer. SetVehicleData fills the rows from a details
 * object; heights, painting and printing then work on those rows by index. The overrides give the
 * base view what is particular to vehicles, such as row heights, icon slots and the painters. Tree
 * and the selections are borrowed from the details object, so Clear or another SetVehicleData must
 * come before that object goes away.
 */
#pragma once

// The most detailed view of one vehicle: collapsible years, months and days with their totals; an
// expanded day shows a block of the driver slot's and one of the co-driver slot's activities and
// recorded entries, each with a 24-hour diagram. The view is as tall as its rows inside a scroll
// box and draws only the rows the paint exposes; it never owns the activity-list tree.

#include "activityviews/log_list_view.h"
#include "evaluation/vehicle_act_list.h"
#include "evaluation/vehicle_day.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/geometry.h"
#include "vehicleviews/veh_log_columns.h"
#include "vehicleviews/veh_log_sections.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace qelm {

class TCanvas;
class TPrintPreview;
class TVehicleData;
class TVehicleDetailsData;
class TVehicleEventData;
class TXeltLogListHeader;
struct TVehLogPrintLayout;

// The template arguments name the tree type and the node type of an entry row. An entry row's node
// is cast to that second type without a check, so the row's key and its node must agree.
class TVehLogList : public TLogListView<TVehicleTree, vehact::TActListActivity> {
    Q_OBJECT
public:
    explicit TVehLogList(QWidget* owner);
    ~TVehLogList() override;

    // Each of these setters changes one flag through SetSection. To change several, SetAllSections
    // does it within a single update.
    void SetShowDriveTime(bool value) { SetSection(&TVehLogSections::DriveTime, value); }
    void SetShowBreakTime(bool value) { SetSection(&TVehLogSections::BreakTime, value); }
    void SetShowWorkTime(bool value) { SetSection(&TVehLogSections::WorkTime, value); }
    void SetShowAvailTime(bool value) { SetSection(&TVehLogSections::AvailTime, value); }
    void SetShowUnknownTime(bool value) { SetSection(&TVehLogSections::UnknownTime, value); }
    void SetShowFaults(bool value) { SetSection(&TVehLogSections::Faults, value); }
    void SetShowEvents(bool value) { SetSection(&TVehLogSections::Events, value); }
    void SetShowCardEvents(bool value) { SetSection(&TVehLogSections::CardEvents, value); }
    void SetShowOverspeedings(bool value) { SetSection(&TVehLogSections::Overspeedings, value); }
    void SetShowFerryTrain(bool value) { SetSection(&TVehLogSections::FerryTrain, value); }
    void SetShowControls(bool value) { SetSection(&TVehLogSections::Controls, value); }
    void SetShowDownloads(bool value) { SetSection(&TVehLogSections::Downloads, value); }
    void SetShowLocks(bool value) { SetSection(&TVehLogSections::Locks, value); }
    void SetShowDiagrams(bool value) { SetSection(&TVehLogSections::Diagrams, value); }
    void SetShowOdometers(bool value) { SetSection(&TVehLogSections::Odometers, value); }
    void SetShowDistances(bool value) { SetSection(&TVehLogSections::Distances, value); }
    void SetShowCoDrivers(bool value) { SetSection(&TVehLogSections::CoDrivers, value); }
    void SetShowSymbols(bool value) { SetSection(&TVehLogSections::Symbols, value); }
    void SetShowComments(bool value) { SetSection(&TVehLogSections::Comments, value); }
    // Takes the flags in the order of the setters above, from driving time to comments.
    void SetAllSections(bool drive, bool breakTime, bool work, bool avail, bool unknown, bool faults,
                        bool events, bool cardEvents, bool overspeedings, bool ferryTrain, bool controls,
                        bool downloads, bool locks, bool diagrams, bool odometers, bool distances,
                        bool coDrivers, bool symbols, bool comments);
    const TVehLogSections& Sections() const { return FSections; }

    // Keeps the address of the data in `details` but copies only the key of `vehicle`. `details`
    // is not const because the view works with the selections stored in it.
    void SetVehicleData(const TVehicleData& vehicle, TVehicleDetailsData& details, double from, double to,
                        bool oldestFirst);
    // Drops the rows and all pointers into the details object; the section flags, columns and
    // header pointer stay.
    void Clear();

    void UpdateColumns();
    // Index 0 is the time column and 6 the details column; another index changes no width. It
    // requests no repaint itself, unlike UpdateColumns.
    void SetColumnWidth(int index, int width);
    bool CanPrint() const { return true; }
    // The day's row reaches the top of the scroll box; false when the list holds no such day.
    bool ScrollToDay(int day);

    int RowHeight(int index) const override;
    // The height of a single entry under the current flags, 0 when it is hidden. The slot matters
    // because some kinds show only in the co-driver block.
    int EntryRowHeight(const vehact::TActListActivity& entry, bool coDriverSlot) const;
    // Returns the x the row's content reaches, from which the view learns how wide it must be;
    // rows that ask for no width return 0.
    int PaintRow(TCanvas& c, int index, const TRect& rect) override;
    int PaintEntryRow(TCanvas& c, int index, const TRect& rect, bool fillActivities, bool coDriverSlot);

    void ClearSelection() override;
    void UpdateSelectionSummary() override;

    void PrintPages(TPrintPreview& preview);
    int PrintRowHeight(int index) const;

    int EmptyRowHeight = 16;
    // Optional and not owned; when set, it receives the totals with each SetVehicleData.
    TXeltLogListHeader* Header = nullptr;
    TVehLogColumns Columns;
    // UpdateColumns must follow a change, because the columns are measured with this font.
    TFont Font;
    std::string VehicleKey;
    // Null until SetVehicleData and again after Clear; the two selections below are null at the
    // same times.
    TVehicleActListData* Tree = nullptr;
    vehact::TActListSelection* Selection1 = nullptr;
    vehact::TActListSelection* Selection2 = nullptr;
    // Set anew by each BeginPaint from the current activity colours, so a colour change needs only
    // a repaint.
    std::array<TColor, 4> SelectedColors{}; // driving, work, availability, break

    // The main window's summary panel: the panel, its caption and the four sums.

    std::function<bool(TVehicleEventData& entry)> OnAddComment;
    // Empty until assigned, and calling an empty std::function throws, so test it first.
    std::function<void(TVehicleEventData& entry)> OnEditComment;
    std::function<void(TVehicleEventData& entry)> OnDeleteComment;

protected:
    // Returns false for an empty list; otherwise it sets up the font and selection colours before
    // any row is drawn.
    bool BeginPaint(TCanvas& c, const QRect& band) override;
    void EndPaint(int neededWidth, bool anyRow) override;
    TLogMouseColumns MouseColumns() const override;
    int IconSlotAt(int x) const override;
    bool IconShown(const vehact::TActListDay& day, int slot) const override;
    std::string IconHintLine(int slot, const TVehicleEventData& e) const override;
    std::string ActivityHint(const TVehicleEventData& e) const override;
    bool IsActivity(const TVehicleEventData& e) const override;
    bool IsComment(const TVehicleEventData& e) const override;
    bool CaptionAt(const TVehicleEventData& e, int x, int y, TRect& lit) const override;
    void Comment(TLogComment action, TVehicleEventData& e) override;
    const TActivities& DiagramRows(const vehact::TActListDay& day, char slot) const override;
    vehact::TActListSelection* ClickSelection() const override;
    void SelectRange(int fy, int fm, int fd, int fromMinute, int ty, int tm, int td, int toMinute) override;

private:
    // The member pointer picks the flag, which lets one function serve all the setters. The base's
    // SetSection has the same name and would be hidden here, hence the qualified call.
    void SetSection(bool TVehLogSections::*flag, bool value) {
        TActivityView::SetSection(FSections, flag, value);
    }
    // Called only through the event loop, after the paint that found the width.
    void ApplyNeededWidth();
    bool DayIconShown(const TVehicleDay& day, int slot) const;

    // Drawing.
    void PaintTotals(TCanvas& c, const TActTotals& totals, int y, bool bold);
    // The painters that return int report the x they reach, which PaintRow passes on.
    int PaintYearRow(TCanvas& c, const vehact::TActListYear& year, const TRect& rect);
    int PaintMonthRow(TCanvas& c, const vehact::TActListMonth& month, const TRect& rect);
    int PaintDayRow(TCanvas& c, const vehact::TActListDay& day, const TRect& rect);
    void PaintDayValues(TCanvas& c, const vehact::TActListDay& day, const TRect& rect);
    void PaintCoDriverRow(TCanvas& c, const vehact::TActListDay& day, const TRect& rect);
    int PaintBlockBegin(TCanvas& c, const TRect& rect);
    int PaintBlockEnd(TCanvas& c, const TRect& rect);
    void PaintHourScale(TCanvas& c, const TRect& rect);
    void PaintTicks(TCanvas& c, const TRect& rect);
    // The day is not const because painting stores the diagram's place in it.
    void PaintDiagram(TCanvas& c, vehact::TActListDay& day, bool coDriverSlot, const TRect& rect);
    void PaintActivityTexts(TCanvas& c, const TVehicleEventData& e, bool hovered, const TRect& rect);
    void PaintEntryTexts(TCanvas& c, const TVehicleEventData& e, bool hovered, const TRect& rect);

    // Printing.
    void NewPrintPage(TPrintPreview& preview, TVehLogPrintLayout& p);
    void PrintPageHeader(TCanvas& c, TVehLogPrintLayout& p);
    void PrintTotalsBlock(TCanvas& c, TVehLogPrintLayout& p);
    void PrintRow(TCanvas& c, TVehLogPrintLayout& p, int index, int lines);
    void PrintBand(TCanvas& c, TVehLogPrintLayout& p, int left, const std::string& caption,
                   const TActTotals& totals, bool expanded);
    void PrintDayRow(TCanvas& c, TVehLogPrintLayout& p, const vehact::TActListDay& day);
    void PrintDayIcons(TCanvas& c, TVehLogPrintLayout& p, const TVehicleDay& day, TColor band);
    void PrintCoDriverRow(TCanvas& c, TVehLogPrintLayout& p, const TVehicleDay& day);
    void PrintBlockBegin(TCanvas& c, TVehLogPrintLayout& p);
    void PrintBlockEnd(TCanvas& c, TVehLogPrintLayout& p);
    void PrintDiagram(TCanvas& c, TVehLogPrintLayout& p, const vehact::TActListDay& day, bool coDriverSlot);
    void PrintEntryRow(TCanvas& c, TVehLogPrintLayout& p, const vehact::TActListActivity& entry,
                       bool coDriverSlot, int lines);
    void PrintEntryTexts(TCanvas& c, TVehLogPrintLayout& p, const TVehicleEventData& e, bool coDriverSlot);

    TVehLogSections FSections;
    // The width last asked for, 0 before the first; comparing with it keeps repaints from queueing
    // the same resize.
    int FNeededWidth = 0;
    // The scroll position at the last paint, by which BeginPaint notices that the rows have moved
    // under the mouse.
    int FLastScrollPos = 0;
};

} // namespace qelm
