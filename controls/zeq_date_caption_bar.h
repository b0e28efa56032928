#pragma once
// The top bar of the calendars: month name and year, each between a left and a right arrow.
#include "controls/hot_parts_bar.h"
#include "platform/ui/font.h"
#include <functional>
#include <string>

namespace qelm {

class TZeqDateCaptionBar : public THotPartsBar {
public:
    explicit TZeqDateCaptionBar(QWidget* owner);

    void SetCaption1(const std::string& text);
    void SetCaption2(const std::string& text);
    const std::string& Caption1() const { return FCaption1; }
    const std::string& Caption2() const { return FCaption2; }
    // Button n (1 to 4) as the bar lays it out.
    TRect ButtonRect(int n) const;

    std::function<void()> OnButton1Clicked;
    std::function<void()> OnButton2Clicked;
    std::function<void()> OnButton3Clicked;
    std::function<void()> OnButton4Clicked;
    TFont Font{"Arial Unicode MS", 9};

    // Where the month part ends and the year part begins.
    static constexpr int SplitX = 132;

protected:
    void PartClicked(int part) override;
    void paintEvent(QPaintEvent*) override;
    void LayOutParts() override;

private:
    void SetCaption(std::string& field, const std::string& text);

    std::string FCaption1;
    std::string FCaption2;
};

} // namespace qelm
