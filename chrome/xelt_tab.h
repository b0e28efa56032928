#pragma once
// One tab of a slanted tab strip: a plain object that the strip lays out,
// paints and hit-tests.
#include <string>

namespace qelm {

class TCanvas;
class TXeltTabsHeader;

class TXeltTab {
public:
    TXeltTab(TXeltTabsHeader* header, int index, std::string caption, bool active, int width, int height);
    virtual ~TXeltTab() = default;

    TXeltTabsHeader* Header;
    std::string Caption;
    int Width;
    int Height;
    bool Active;
    bool Visible = true;
    int Index;
    bool Hot = false;

    // Activating a tab deactivates the others of its strip.
    void SetActive(bool value);
    bool HitTest(int left, int x, int y) const;
    // True when Hot changed.
    bool UpdateHot(int left, int x, int y);
    void ClearHot() { Hot = false; }
    // Draws the tab at left and returns its new width; 0 while invisible.
    int Paint(TCanvas& canvas, int left, int prev, int next);

protected:
    virtual int PaintVisible(TCanvas& canvas, int left, int prev, int next) = 0;
};

} // namespace qelm
