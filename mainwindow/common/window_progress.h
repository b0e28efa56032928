#pragma once
// The main window's progress panel and its no-data panel, as the controllers' window sides drive
// them. The bar takes its values as the caller scales them.

#include <cstdint>
#include <string>

namespace qelm {

class TWindowProgress {
public:
    virtual ~TWindowProgress() = default;
    // The panel with that caption, an empty bar and no text.
    virtual void ShowProgressPanel(const std::string& caption) = 0;
    // The panel with the caption of that number and "Please wait.".
    virtual void ShowWaitingPanel(int caption) = 0;
    virtual bool ProgressPanelShown() = 0;
    virtual void SetProgressCaption(const std::string& caption) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual int ProgressPosition() = 0;
    virtual void SetProgressMax(std::uint16_t max) = 0;
    virtual void SetProgressPosition(std::uint16_t position) = 0;
    virtual void HideProgressPanel() = 0;
    virtual bool NoDataPanelShown() = 0;
    virtual void HideNoDataPanel() = 0;
    // The no-data panel as the page on screen wants it.
    virtual void UpdateNoDataPanel() = 0;
};

} // namespace qelm
