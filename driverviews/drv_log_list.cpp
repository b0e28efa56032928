/*
 * Feeds the detailed list from a driver's activity tree and works out how high its rows are. A
 * row's height depends on how many lines its infringement texts wrap to, so two counters, one for
 * the screen and one for paper, are handed to DriverLogRowHeight. Screen counts are cached per
 * entry, and that cache is emptied whenever the rows or the column measures change. Painting is
 * framed by BeginPaint, which prepares font, colours and hover, and EndPaint, which adjusts the
 * scroll range and the selection sums.
 */
#include "driverviews/drv_log_list.h"

#include "activityviews/log_list_header.h"
#include "archive/driver_data.h"
#include "controls/skin_images.h"
#include "evaluation/driver_day.h"
#include "evaluation/driver_details.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/scroll_box.h"
#include "platform/ui/text_metrics.h"
#include "startup/color_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"

#include <algorithm>

namespace qelm {

TDrvLogList::TDrvLogList(QWidget* owner) : TLogListView(owner), Font(UiFontName, 8) {
    FMeasure = std::make_unique<TCanvas>(&FMeasureImage);
    FScreenLines = [this](const TDriverEventData& e) {
        const int width = Columns.RowEndX - Columns.ActivityX;
        const bool details = FSections.InfringementDetails;
        const int language = Languages ? Languages->LangID() : 0;
        TCachedLines& cached = FLineCache[&e];
        // A new cache entry is all zero, so a width of 0 would look as if it had been measured;
        // the last test forces a measurement then.
        if (cached.Width != width || cached.Details != details || cached.Language != language || width == 0) {
            FMeasure->Font = Font;
            cached = {width, details, language, InfringementLineCount(*FMeasure, e, width)};
        }
        return cached.Count;
    };
    FPrintLines = [this](const TDriverEventData& e) {
        // Without a page canvas the screen count stands in, so the counter can be called outside
        // printing too.
        return FPrintCanvas ? InfringementLineCount(*FPrintCanvas, e, FPrintWrapWidth) : FScreenLines(e);
    };
    // Comes last because RowHeight needs FScreenLines, which must be set before a layout asks for
    // heights.
    UpdateColumns();
}

TDrvLogList::~TDrvLogList() = default;

void TDrvLogList::SetAllSections(bool driveTime, bool breakTime, bool workTime, bool availTime,
                                 bool unknownTime, bool faults, bool events, bool cardEvents, bool ferryTrain,
                                 bool controls, bool diagrams, bool odometers, bool distances,
                                 bool infringements, bool infringementDetails, bool attests, bool comments,
                                 bool symbols) {
    BeginUpdate();
    // Filled by position in the order of the fields, not of the parameters: breakTime is the
    // second parameter but the fourth value. All are bool, so a swap would compile unnoticed.
    FSections = {driveTime, workTime,  availTime,     breakTime,           unknownTime, symbols,
                 faults,    events,    cardEvents,    ferryTrain,          controls,    diagrams,
                 distances, odometers, infringements, infringementDetails, attests,     comments};
    EndUpdate();
}

void TDrvLogList::SetDriverData(const TDriverData& driver, TDriverDetailsData& details, double fromDate,
                                double toDate, bool oldestTop) {
    DriverKey = driver.Key;
    const TUpdateScope update(*this);
    Rows.clear();
    // The cache is keyed by the address of an entry, and a new tree may place another entry at an
    // old address.
    FLineCache.clear();
    Tree = details.ActivityTree.get();
    Profile = details.Profile;
    Selection = Tree ? &Tree->Selection : nullptr;
    Anchor = nullptr;
    if (!Tree)
        return;
    Tree->BuildLogListRows(Rows, details.LastDay(), oldestTop, fromDate, toDate);
    if (Header)
        Header->SetTotals(Tree->Totals);
}

void TDrvLogList::Clear() {
    Rows.clear();
    FLineCache.clear();
    Selection = nullptr;
    Tree = nullptr;
    Anchor = nullptr;
    AfterRowsCleared();
}

void TDrvLogList::UpdateColumns() {
    const TTextWidthFn tw = ScreenTextWidths(Font);
    const TSkinImages& skin = SkinImages();
    const int comment = skin.SmallSkinImages.Width();
    Columns.Measure(tw, skin.SmallSkinImages.Width(), comment, comment);
    // The font is not part of the cache key, so counts measured with an earlier font have to go.
    FLineCache.clear();
    Relayout();
    update();
}

bool TDrvLogList::ScrollToDay(int day) {
    return ScrollToDayRow(day);
}

int TDrvLogList::InfringementLineCount(TCanvas& c, const TDriverEventData& entry, int width) const {
    if (!FSections.Infringements)
        return 0;
    const unsigned flags = DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX;
    TRect one{0, 0, width, 100};
    const int lineHeight = c.DrawText("Aq", one, flags);
    if (lineHeight <= 0)
        return 0;
    int height = 0;
    for (const std::string& line : InfringementLines(entry, Profile, FSections.InfringementDetails)) {
        const QString text = ToQString(line);
        // A line that fits is one line high; only the others go through the word wrapping.
        if (!text.isEmpty() && !text.contains('\n') && c.TextWidth(text) <= width) {
            height += lineHeight;
            continue;
        }
        TRect r{0, 0, width, 100};
        height += c.DrawText(text, r, flags);
    }
    return height / lineHeight;
}

int TDrvLogList::RowHeight(int row) const {
    return DriverLogRowHeight(Rows[row], FSections, FScreenLines);
}

int TDrvLogList::PrintRowHeight(int row) const {
    return DriverLogRowHeight(Rows[row], FSections, FPrintLines, true);
}

bool TDrvLogList::BeginPaint(TCanvas& c, const QRect&) {
    if (Rows.empty())
        return false;
    // After a scroll the row under the pointer has changed, so the old hover is dropped before
    // anything is drawn.
    if (ScrollPosition() != FLastScrollPos && FHover.Row >= 0)
        FHover.Reset(*this);
    FLastScrollPos = ScrollPosition();
    c.Font = Font;
    // Worked out anew at each paint, so changed activity colours also reach the selected bars.
    SelectedColors = {DarkerColor(DriveColor), DarkerColor(WorkColor), DarkerColor(AvailColor),
                      DarkerColor(BreakColor), DarkerColor(UnknownColor)};
    return true;
}

void TDrvLogList::EndPaint(int neededWidth, bool) {
    // Leaves the range alone for lists of fewer than two rows or when the width already fits.
    if (ScrollBox && Rows.size() >= 2 && neededWidth != width())
        ScrollBox->HorzScrollBar.SetRange(neededWidth);
    UpdateSelectionSummary();
}

} // namespace qelm
