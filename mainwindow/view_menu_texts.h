#pragma once
// The language texts of the activity pages' pop-up menu items: the view options of both pages,
// the vehicle usage options, the remaining-times options and the speed menu's vehicle limit.

#include <string>
#include <vector>

namespace qelm {

struct TMenuItemText {
    std::string Item;
    int Text = 0;
    const char* Suffix = "";
};

const std::vector<TMenuItemText>& ViewMenuTexts();

} // namespace qelm
