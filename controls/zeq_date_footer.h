#pragma once
// The bottom bar of the month calendar: the Today link with today's date.
#include "controls/hot_parts_bar.h"
#include "platform/ui/font.h"
#include <functional>
#include <string>

namespace qelm {

class TZeqDateFooter : public THotPartsBar {
public:
    explicit TZeqDateFooter(QWidget* owner);

    void SetToday(const std::string& text);
    const std::string& Today() const { return FToday; }
    // The caption, ": " and today as dd.mm.yyyy, whatever the program's date format.
    std::string LinkText() const;
    TRect LinkRect() const { return Parts().Rect(0); }
    bool Hovered() const { return Parts().Hovered(0); }

    std::function<void()> OnTodayClicked;
    TFont Font{"Arial Unicode MS", 9};

protected:
    void PartClicked(int part) override;
    bool TracksHover() const override { return bool(OnTodayClicked); }
    void paintEvent(QPaintEvent*) override;

private:
    std::string FToday = "Heute";
};

} // namespace qelm
