/*
 * Holds one tab's state and asks the header to repaint when it changes. Activating a tab also
 * makes the header deactivate the others.
 */
#include "controls/zeq_page_control_tab.h"
#include "controls/zeq_page_control_header.h"

namespace qelm {

TZeqPageControlTab::TZeqPageControlTab(TZeqPageControlHeader* header, std::string caption)
    : FHeader(header), FCaption(std::move(caption)) {}

void TZeqPageControlTab::SetCaption(const std::string& value) {
    if (value != FCaption) {
        FCaption = value;
        FHeader->update();
    }
}

void TZeqPageControlTab::SetActive(bool value) {
    if (value == FActive)
        return;
    FActive = value;
    if (value)
        FHeader->TabActivated(this);
    FHeader->update();
}

void TZeqPageControlTab::SetVisible(bool value) {
    if (value != FVisible) {
        FVisible = value;
        FHeader->update();
    }
}

void TZeqPageControlTab::SetPressed(bool value) {
    if (value == FPressed)
        return;
    FPressed = value;
    // Releasing requests no repaint; the header does that once after releasing all its tabs.
    if (value)
        FHeader->update();
}

} // namespace qelm
