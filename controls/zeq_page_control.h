#pragma once
// The tabbed frame of the editors: a header of tabs over a framed area in which
// the form places its own notebook. The control switches no pages itself.
#include "controls/zeq_page_control_header.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QWidget>
#include <string>

namespace qelm {

class TZeqPageControl : public QWidget, public TFontControl {
public:
    explicit TZeqPageControl(QWidget* owner);

    TZeqPageControlHeader* Header() const { return FHeader; }
    // The header's tabs in display order.
    TZeqPageControlTab* Tab(int index) const { return FHeader->Tab(index); }
    int TabCount() const { return FHeader->TabCount(); }
    TZeqPageControlTab* AddTab(const std::string& caption) { return FHeader->AddTab(caption); }
    void SetColor(TColor value);
    TColor Color() const { return FColor; }
    // The colour of the parent behind the tabs' band; taken when the parent is set.
    void SetParentColorValue(TColor value);
    TColor ParentColorValue() const { return FParentColorValue; }

    TPCHPageChangedEvent OnPageChanged;
    TPCHCanChangePageEvent OnCanChangePage;
    TFont Font{"Tahoma", 8};

    TFont& ControlFont() override { return Font; }
    void FontChanged() override { update(); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

private:
    TZeqPageControlHeader* FHeader;
    TColor FColor;
    TColor FParentColorValue = 0xF8F0F0;
};

} // namespace qelm
