#pragma once
// A flat frame whose caption sits in an orange tab at its top left.
#include "controls/skin_colors.h"
#include "platform/ui/font.h"
#include <QWidget>
#include <string>

namespace qelm {

class TZeqGroupBox : public QWidget {
public:
    explicit TZeqGroupBox(QWidget* owner);
    void SetCaption(const std::string& caption);
    const std::string& Caption() const { return FCaption; }
    // The width of the caption's tab; the tab is cut where the box is narrower.
    int CaptionTabWidth() const;
    // The colour of the parent behind the tab's row; captured when the parent is set.
    void SetParentBackColor(TColor value);
    TFont Font{"Tahoma", 8};

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::string FCaption = "GroupBox";
    TColor FParentBackColor = 0xF8F0F0;
};

} // namespace qelm
