#pragma once
// A self-drawn bar with clickable parts: hover looks with the hand cursor, and
// a click that fires only when press and release fall on the same part.
#include "controls/hot_parts.h"
#include <QWidget>

namespace qelm {

class THotPartsBar : public QWidget {
public:
    THotPartsBar(QWidget* owner, int parts, bool hoverInsideRows = false);
    const THotParts& Parts() const { return FParts; }

protected:
    virtual void PartClicked(int part) = 0;
    // While false, no hover look and no hand cursor.
    virtual bool TracksHover() const { return true; }
    // Places the parts that depend on the bar's size; called before each mouse event.
    virtual void LayOutParts() {}
    // Only the left button presses a part.
    void SetLeftButtonOnly(bool value) { FLeftButtonOnly = value; }
    void SetPartRect(int part, const TRect& r) { FParts.SetRect(part, r); }
    void ClearHover();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void Repaint(const std::vector<int>& parts);

    THotParts FParts;
    bool FLeftButtonOnly = false;
};

} // namespace qelm
