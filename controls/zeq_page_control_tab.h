#pragma once
// One tab of the page control's header; the header owns it and repaints when it changes.
#include <string>

namespace qelm {

class TZeqPageControlHeader;

class TZeqPageControlTab {
public:
    TZeqPageControlTab(TZeqPageControlHeader* header, std::string caption);

    TZeqPageControlHeader* Header() const { return FHeader; }
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    // The caption's width + 20, set at each paint; 50 until the first.
    int Width = 50;
    int Height = 25;
    bool Active() const { return FActive; }
    void SetActive(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool Hot = false;
    bool Pressed() const { return FPressed; }
    void SetPressed(bool value);

private:
    friend class TZeqPageControlHeader;
    TZeqPageControlHeader* FHeader;
    std::string FCaption;
    bool FActive = false;
    bool FVisible = true;
    bool FPressed = false;
};

} // namespace qelm
