#pragma once

// What the driver and the vehicle activity-list trees share: a node's visibility, a row's drawn
// bounds, the six totals, and the fields and visibility rules of rows, days, months and years. The
// templates take each tree's own node and event types.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

struct TActRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
};

class TActListEntry {
public:
    virtual ~TActListEntry() = default;
    virtual void SetVisible(bool value) { Visible = value; }

    bool Visible = true;
};

// One row of a view of either tree: its code, whose first character is the row's kind ("22014" a
// year, "103" a month, "3..." a day, "|005" an entry, ...), and the node it shows (none for a day
// without a day object).
struct TActTreeRow {
    std::string Key;
    TActListEntry* Node = nullptr;
};
using TActTreeRows = std::vector<TActTreeRow>;

struct TActTotals {
    std::int32_t Distance = 0;
    std::int32_t Driving = 0;
    std::int32_t Rest = 0;
    std::int32_t Work = 0;
    std::int32_t Availability = 0;
    std::int32_t Unknown = 0;

    void Add(const TActTotals& other) {
        Distance += other.Distance;
        Driving += other.Driving;
        Rest += other.Rest;
        Work += other.Work;
        Availability += other.Availability;
        Unknown += other.Unknown;
    }
};

// One activity row of a day, as the user selects it.
template <class TDayNode, class TEvent> class TActListRow : public TActListEntry {
public:
    TActListRow(TDayNode* dayNode, TEvent* entry) : DayNode(dayNode), Entry(entry) {}

    void SetSelected(bool value) {
        if (Selected == value)
            return;
        Selected = value;
        DayNode->UpdateSelectionState();
    }

    std::int32_t Tag = 0;
    bool Selected = false;
    TActRect Bounds;
    TDayNode* DayNode = nullptr;
    TEvent* Entry = nullptr;
};

template <class TDay, class TRow, class TMonthNode> class TActListDayNode : public TActListEntry {
public:
    TActListDayNode(TDay* day, TMonthNode* monthNode) : Day(day), MonthNode(monthNode) {}

    void Expand() { Expanded = true; }
    void Collapse() { Expanded = false; }

    TDay* Day = nullptr;
    std::vector<std::unique_ptr<TRow>> Rows;
    TMonthNode* MonthNode = nullptr;
    bool Expanded = false;
    TActRect Bounds;
    std::uint8_t SelectionState = 0; // 0 no activity row selected, 1 all, 2 some
};

template <class TDayNode, class TYearNode> class TActListMonthNode : public TActListEntry {
public:
    TActListMonthNode(int year, int month, int dayCount, TYearNode* yearNode)
        : Year(static_cast<std::int16_t>(year)), Month(static_cast<std::uint8_t>(month)),
          DayCount(static_cast<std::uint8_t>(dayCount)), TotalEntry(std::make_unique<TActListEntry>()),
          YearNode(yearNode) {}

    void Collapse() {
        if (!Expanded)
            return;
        Expanded = false;
        ShowChildren(false);
    }
    void SetVisible(bool value) override {
        if (value == Visible)
            return;
        Visible = value;
        ShowChildren(value && Expanded);
    }

    std::int16_t Year = 0;
    std::uint8_t Month = 0;
    std::uint8_t DayCount = 0;
    std::array<std::unique_ptr<TDayNode>, 31> Days;
    std::unique_ptr<TActListEntry> TotalEntry;
    bool Expanded = true;
    TYearNode* YearNode = nullptr;
    TActTotals Totals;

protected:
    void ShowChildren(bool value) {
        for (const auto& day : Days)
            if (day)
                day->SetVisible(value);
        TotalEntry->SetVisible(value);
    }
};

template <class TMonthNode> class TActListYearNode : public TActListEntry {
public:
    TActListYearNode(int year, std::int32_t firstDayNumber)
        : FirstDayNumber(firstDayNumber), Year(static_cast<std::int16_t>(year)) {}

    void Expand() { ShowMonths(true); }
    void Collapse() { ShowMonths(false); }

    std::int32_t FirstDayNumber = 0;
    std::int16_t Year = 0;
    std::array<std::unique_ptr<TMonthNode>, 12> Months;
    bool Expanded = true;
    TActTotals Totals;

private:
    void ShowMonths(bool value) {
        Expanded = value;
        for (const auto& month : Months)
            month->SetVisible(value);
    }
};

} // namespace qelm
