/*
 * Puts radio entries into one shared group; checking goes through the bar, which clears the
 * others.
 */
#include "chrome/radio_entry.h"
#include "chrome/tool_bar_s.h"

namespace qelm {

TRadioEntry::TRadioEntry(std::string caption) : TEntryS(std::move(caption)) {
    IsRadio = true;
    GroupIndex = 1;
}

void TRadioEntry::Check() {
    if (ToolBar)
        ToolBar->CheckRadio(this);
}

} // namespace qelm
