#pragma once
// What the two rich-text labels share: caption, base and link fonts,
// background, and the links' hover and click handling.
#include "controls/link_hits.h"
#include "platform/ui/color.h"
#include "platform/ui/font.h"
#include "platform/ui/font_control.h"
#include <QString>
#include <QWidget>
#include <functional>
#include <string>

namespace qelm {

class TMarkupLabelBase : public QWidget, public TFontControl {
public:
    using TOnLinkClicked = std::function<void(QObject* sender, int linkIndex, const std::string& linkText)>;

    const QString& Caption() const { return FCaption; }
    void SetFont(const TFont& font);
    const TFont& Font() const { return FFont; }
    void SetLinkFontNormal(const TFont& font);
    const TFont& LinkFontNormal() const { return FLinkFontNormal; }
    void SetLinkFontHover(const TFont& font);
    const TFont& LinkFontHover() const { return FLinkFontHover; }
    void SetColor(TColor value);
    TColor Color() const { return FColor; }

    TOnLinkClicked OnLinkClicked;

    TFont& ControlFont() override { return FFont; }
    void FontChanged() override;

protected:
    TMarkupLabelBase(QWidget* owner, const TFont& linkNormal, const TFont& linkHover, TColor color);
    // Stores a changed caption and rebuilds; false when it was the same.
    bool StoreCaption(const QString& caption);
    virtual void Rebuild() = 0;
    // A link's hover mark changed.
    virtual void HoverChanged() = 0;
    // What a click on the link reports.
    virtual std::string LinkText(int link) const = 0;
    void MouseLeft();
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

    QString FCaption;
    TFont FFont{"Tahoma", 8};
    TFont FLinkFontNormal;
    TFont FLinkFontHover;
    TColor FColor;
    TLinkHits FHits;
};

} // namespace qelm
