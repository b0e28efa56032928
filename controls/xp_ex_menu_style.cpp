/*
 * Measures and paints the items of a rich menu through the content of the item the menu prepared
 * last, and leaves other widgets and elements to the proxied style. The menu must have built the
 * item's style option before sizeFromContents or drawControl runs, because the content is looked
 * up on the menu and not in the option.
 */
#include "controls/xp_ex_menu_style.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/xp_ex_style_rich_content.h"
#include "platform/ui/canvas.h"
#include <QStyleOption>

namespace qelm {

namespace {

// Gives null for a null widget as well as for one of another class, so callers need just one test.
const TXPExActionMenu* RichMenu(const QWidget* widget) {
    return dynamic_cast<const TXPExActionMenu*>(widget);
}

} // namespace

QSize TXPExMenuStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                       const QWidget* widget) const {
    const TXPExActionMenu* menu = RichMenu(widget);
    if (type != CT_MenuItem || !menu || !menu->StyledContent())
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    // Measuring comes without a painter, so a one-pixel image carries the canvas; nothing is drawn
    // on it.
    QImage scratch(1, 1, QImage::Format_RGB32);
    TCanvas c(&scratch);
    c.Font = menu->Font;
    return menu->StyledContent()->CalcBounds(c, QSize(0, 0));
}

void TXPExMenuStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    const TXPExActionMenu* menu = RichMenu(widget);
    if (element != CE_MenuItem || !menu || !menu->StyledContent()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    TCanvas c(*painter);
    c.Font = menu->Font;
    TMenuItemLook look{(option->state & State_Selected) != 0, (option->state & State_Enabled) != 0,
                       menu->Images};
    menu->StyledContent()->Draw(c, TRect::FromQRect(option->rect), look);
}

void TXPExMenuStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
    if (element != PE_PanelMenu && element != PE_FrameMenu) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    TCanvas c(*painter);
    // The panel is filled and the frame only outlined, both with the brush colour.
    c.Brush.Color = element == PE_PanelMenu ? MenuColorMap().MenuColor : MenuColorMap().BtnFrameColor;
    TRect r = TRect::FromQRect(option->rect);
    if (element == PE_PanelMenu)
        c.FillRect(r);
    else
        c.FrameRect(r);
}

int TXPExMenuStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const {
    switch (metric) {
    case PM_MenuPanelWidth:
        // Leaves room for the one-pixel frame; with both margins at 0 the items reach right up to
        // it.
        return 1;
    case PM_MenuHMargin:
    case PM_MenuVMargin:
        return 0;
    default:
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

} // namespace qelm
