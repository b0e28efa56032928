/*
 * Loads and saves view settings as registry values and brings loaded numbers into a usable range.
 * Loading and saving must get the same name or prefix, since the value names are built from it. A
 * number out of range is replaced by its default or moved to the nearest bound, depending on the
 * setting. Loading a choice or the options panel also runs page code, so the page must be ready
 * for it.
 */
#include "mainwindow/activity_pages/view_setting_values.h"
#include "controls/menu_item.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/align.h"
#include "startup/registry_store.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace qelm {

namespace {

constexpr int MinOptionsWidth = 50;
constexpr int MaxOptionsWidth = 300;
constexpr int DefaultOptionsWidth = 200;
constexpr int MinPanelHeight = 50;

// A value out of range counts as not set: a stored 120 for 1 to 99 with default 3 gives 3, where
// ReadClamped would give 99.
int ReadInRange(const std::string& name, int defaultValue, int low, int high) {
    const int value = RegReadInteger(name, defaultValue);
    return value < low || value > high ? defaultValue : value;
}

int CurrentYear() {
    int year = 0, month = 0, day = 0;
    DecodeDate(Date(), year, month, day);
    return year;
}

} // namespace

int ReadClamped(const std::string& name, int defaultValue, int low, int high) {
    return std::clamp(RegReadInteger(name, defaultValue), low, high);
}

TIntervalChoice LoadPeriod(const std::string& p) {
    const int today = int(Date());
    const int year = CurrentYear();
    TIntervalChoice choice;
    choice.Kind = std::uint8_t(ReadInRange(p + "IntervallType", 0, 0, 5));
    choice.Months = ReadInRange(p + "IntervallDays", 3, 1, 99);
    int from = RegReadInteger(p + "IntervallFromDate", 0);
    // The start is kept before today first and then raised to the first day, so the lower bound
    // wins.
    if (from >= today)
        from = today - 1;
    from = std::max(from, FirstIntervalDay);
    int to = std::min(RegReadInteger(p + "IntervallToDate", 0), today);
    // The end never precedes the start: with today 45000 and an earlier FirstIntervalDay, a stored
    // start of 45010 and end of 44000 both become 44999.
    to = std::max(to, from);
    choice.FromDate = from;
    choice.ToDate = to;
    choice.HasToDate = RegReadBool(p + "IntervallToUsed", false);
    choice.MonthDate =
        std::max(std::min(RegReadInteger(p + "IntervallMonthYearDate", 0), today), FirstIntervalDay);
    choice.Year = ReadInRange(p + "IntervallYear", year, 2005, year);
    return choice;
}

void SavePeriod(const std::string& p, const TIntervalChoice& choice) {
    RegWriteInteger(p + "IntervallType", choice.Kind);
    RegWriteInteger(p + "IntervallDays", choice.Months);
    // The time of day is cut off: 45000.75 is stored as 45000.
    RegWriteInteger(p + "IntervallFromDate", int(std::floor(choice.FromDate)));
    RegWriteInteger(p + "IntervallToDate", int(std::floor(choice.ToDate)));
    RegWriteBool(p + "IntervallToUsed", choice.HasToDate);
    RegWriteInteger(p + "IntervallMonthYearDate", int(std::floor(choice.MonthDate)));
    RegWriteInteger(p + "IntervallYear", choice.Year);
}

void LoadOptionMark(const char* name, bool defaultValue, TMenuItem& item) {
    item.SetChecked(RegReadBool(name, defaultValue));
}

void SaveOptionMark(const char* name, const TMenuItem& item) {
    RegWriteBool(name, item.Checked);
}

void LoadChoiceMark(const char* name, TMenuItem& first, TMenuItem& second) {
    TMenuItem& chosen = RegReadInteger(name, 0) == 0 ? first : second;
    chosen.SetChecked(true);
    if (chosen.OnClick)
        chosen.OnClick();
}

void SaveChoiceMark(const char* name, const TMenuItem& first) {
    RegWriteInteger(name, first.Checked ? 0 : 1);
}

void LoadOptionsPanel(const std::string& value, QWidget& panel, const std::function<void()>& toggle) {
    panel.resize(ReadClamped(value + "Width", DefaultOptionsWidth, MinOptionsWidth, MaxOptionsWidth),
                 panel.height());
    // Set to the opposite of the stored state, because toggle inverts it: a stored true hides the
    // panel here and the toggle shows it.
    panel.setVisible(!RegReadBool(value + "Visible", true));
    toggle();
}

void SaveOptionsPanel(const std::string& value, const QWidget& panel) {
    RegWriteInteger(value + "Width", panel.width());
    // isHidden reflects the panel's own state, so a panel inside a window that is not on show is
    // still stored as visible.
    RegWriteBool(value + "Visible", !panel.isHidden());
}

void LoadPanelHeight(const std::string& value, QWidget& panel, int highest) {
    // The default is also the upper bound; it must be at least MinPanelHeight, because std::clamp
    // needs its bounds in order.
    panel.resize(panel.width(), ReadClamped(value, highest, MinPanelHeight, highest));
    RealignChildren(panel.parentWidget());
}

} // namespace qelm
