#pragma once
// The bar above the activity views that states the interval on show, as a link,
// with a second link back to all data while an interval is in force.
#include "controls/hot_parts_bar.h"
#include <functional>
#include <string>

namespace qelm {

class TIntervalPanel : public THotPartsBar {
    Q_OBJECT
public:
    explicit TIntervalPanel(QWidget* owner);

    void SetIntervalText(const std::string& text);
    const std::string& IntervalText() const { return FIntervalText; }
    void SetShowAllLink(bool value);
    bool ShowAllLink() const { return FShowAllLink; }
    TRect IntervalRect() const { return Parts().Rect(0); }
    TRect ShowAllRect() const { return Parts().Rect(1); }
    bool IntervalHovered() const { return Parts().Hovered(0); }
    bool ShowAllHovered() const { return Parts().Hovered(1); }

    std::function<void()> OnIntervalClick;
    std::function<void()> OnShowAllClick;

protected:
    void PartClicked(int part) override;
    void paintEvent(QPaintEvent*) override;

private:
    std::string FIntervalText;
    bool FShowAllLink = false;
};

} // namespace qelm
