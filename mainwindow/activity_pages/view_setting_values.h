#pragma once
// The registry values of the activity pages' look that both pages read and write alike: the
// period, the view-option marks, the options panel's width and visibility and a panel's height.

#include "dialogs/interval_choice.h"

#include <functional>
#include <span>
#include <string>
#include <type_traits>

class QWidget;

namespace qelm {

class TMenuItem;

// A view option's mark under its value name; Item is the field of the page's menu.
template <class TMenu> struct TOptionValue {
    const char* Name;
    TMenuItem* TMenu::*Item;
    bool Default = true;
};

// A radio choice stored as 0 for the first item, anything else for the second.
template <class TMenu> struct TChoiceValue {
    const char* Name;
    TMenuItem* TMenu::*First;
    TMenuItem* TMenu::*Second;
};

int ReadClamped(const std::string& name, int defaultValue, int low, int high);
// The dates are whole days; none before the first day a period can reach, none after today.
TIntervalChoice LoadPeriod(const std::string& prefix);
void SavePeriod(const std::string& prefix, const TIntervalChoice& choice);
void LoadOptionMark(const char* name, bool defaultValue, TMenuItem& item);
void SaveOptionMark(const char* name, const TMenuItem& item);
// The mark goes to the chosen item, whose handler runs.
void LoadChoiceMark(const char* name, TMenuItem& first, TMenuItem& second);
void SaveChoiceMark(const char* name, const TMenuItem& first);

// Only the marks are set; each radio choice runs the handler of its chosen item.
template <class TMenu>
void LoadOptionMarks(std::span<const TOptionValue<std::type_identity_t<TMenu>>> options,
                     std::span<const TChoiceValue<std::type_identity_t<TMenu>>> choices, const TMenu& menu) {
    for (const TOptionValue<TMenu>& option : options)
        LoadOptionMark(option.Name, option.Default, *(menu.*option.Item));
    for (const TChoiceValue<TMenu>& choice : choices)
        LoadChoiceMark(choice.Name, *(menu.*choice.First), *(menu.*choice.Second));
}

template <class TMenu>
void SaveOptionMarks(std::span<const TOptionValue<std::type_identity_t<TMenu>>> options,
                     std::span<const TChoiceValue<std::type_identity_t<TMenu>>> choices, const TMenu& menu) {
    for (const TOptionValue<TMenu>& option : options)
        SaveOptionMark(option.Name, *(menu.*option.Item));
    for (const TChoiceValue<TMenu>& choice : choices)
        SaveChoiceMark(choice.Name, *(menu.*choice.First));
}

// The panel ends as stored: its toggle inverts it again, with the splitter and toolbar entry.
void LoadOptionsPanel(const std::string& value, QWidget& panel, const std::function<void()>& toggle);
void SaveOptionsPanel(const std::string& value, const QWidget& panel);
void LoadPanelHeight(const std::string& value, QWidget& panel, int highest);

} // namespace qelm
