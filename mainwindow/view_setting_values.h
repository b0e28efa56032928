#pragma once
// The registry values of the activity pages' look that both pages read and write alike: the
// period, the view-option marks, the options panel's width and visibility and a panel's height.

#include "dialogs/interval_choice.h"

#include <functional>
#include <span>
#include <string>

class QWidget;

namespace qelm {

class TMenuItem;

// A view option's mark under its value name.
struct TOptionValue {
    const char* Name;
    const char* Item;
    bool Default = true;
};

// A radio choice stored as 0 for the first item, anything else for the second.
struct TChoiceValue {
    const char* Name;
    const char* First;
    const char* Second;
};

// The menu item of that name; nullptr for none.
using TMenuItemLookup = std::function<TMenuItem*(const char* name)>;

int ReadClamped(const std::string& name, int defaultValue, int low, int high);
// The dates are whole days; none before the first day a period can reach, none after today.
TIntervalChoice LoadPeriod(const std::string& prefix);
void SavePeriod(const std::string& prefix, const TIntervalChoice& choice);
// Only the marks are set; each radio choice runs the handler of its chosen item.
void LoadOptionMarks(std::span<const TOptionValue> options, std::span<const TChoiceValue> choices,
                     const TMenuItemLookup& item);
void SaveOptionMarks(std::span<const TOptionValue> options, std::span<const TChoiceValue> choices,
                     const TMenuItemLookup& item);
// The panel ends as stored: its toggle inverts it again, with the splitter and toolbar entry.
void LoadOptionsPanel(const std::string& value, QWidget& panel, const std::function<void()>& toggle);
void SaveOptionsPanel(const std::string& value, const QWidget& panel);
void LoadPanelHeight(const std::string& value, QWidget& panel, int highest);

} // namespace qelm
