/*
 * Turns an action's caption, hint, shortcut and check mark into a measured and painted menu item.
 * CalcBounds adds the caption and description heights and widens the caption by ExtraWidth; Draw
 * paints the background, then the glyph, then the text, and uses the same cached heights, so
 * painting agrees with measuring. CaptionWidth depends on CaptionHeight having run. The canvas
 * font is changed for bold text or a charset and put back before each method returns.
 */
#include "controls/xp_ex_style_rich_content.h"
#include "controls/menu_item.h"
#include "controls/panel_shading.h"
#include "controls/skin_colors.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image_list.h"
#include "platform/ui/qt_strings.h"
#include <QPainter>
#include <algorithm>

namespace qelm {

int MenuCharset = DEFAULT_CHARSET;

namespace {

constexpr unsigned CaptionFlags = DT_SINGLELINE | DT_VCENTER;

QString WithoutAccelerators(QString s) {
    // A doubled "&" stands for a real one, so it is parked as a private-use character while the
    // single marks are removed: "A && &B" becomes "A & B".
    s.replace("&&", QString(QChar(0xE000)));
    s.remove('&');
    return s.replace(QChar(0xE000), "&");
}

QString ShortCutText(const QAction* action) {
    return action->shortcut().toString(QKeySequence::NativeText);
}

} // namespace

TCharsetCaption SplitCharsetCaption(const QString& caption) {
    // Only the first bar splits: "238|A|B" gives "A|B" in charset 238.
    qsizetype bar = caption.indexOf('|');
    if (bar < 0)
        return {caption, MenuCharset};
    bool number = false;
    int charset = caption.left(bar).toInt(&number);
    return {caption.mid(bar + 1), number ? charset : MenuCharset};
}

const TMenuColorMap& MenuColorMap() {
    static const TMenuColorMap map{0xC8D0D4, clWhite, SkinHoverColor, SkinBorderColor, clBlack, 0xC8D0D4};
    return map;
}

QString TXPExStyleRichContent::Caption() const {
    return FAction->text();
}

bool TXPExStyleRichContent::HasDescription() const {
    auto* item = dynamic_cast<const TMenuItem*>(FAction);
    if (!item || item->Hint.empty())
        return false;
    // The whole hint is compared, so the caption "&Open" with the hint "open" has no description.
    return WithoutAccelerators(Caption()).compare(ToQString(item->Hint), Qt::CaseInsensitive) != 0;
}

QString TXPExStyleRichContent::Description() const {
    if (!HasDescription())
        return {};
    QString hint = ToQString(dynamic_cast<const TMenuItem*>(FAction)->Hint);
    // Of a two-part hint the long part is shown: "Short|Long text" gives "Long text".
    qsizetype bar = hint.indexOf('|');
    return bar < 0 ? hint : hint.mid(bar + 1);
}

bool TXPExStyleRichContent::IsSectionHeader() const {
    // The space matters: "-" alone is a separator, and "-x" is an ordinary item.
    return Caption().startsWith("- ");
}

QString TXPExStyleRichContent::SectionTitle() const {
    return IsSectionHeader() ? WithoutAccelerators(Caption().mid(2)) : Caption();
}

bool TXPExStyleRichContent::IsSeparator() const {
    return FAction->isSeparator() || Caption() == "-";
}

bool TXPExStyleRichContent::Checked() const {
    auto* item = dynamic_cast<const TMenuItem*>(FAction);
    return item ? item->Checked : FAction->isChecked();
}

int TXPExStyleRichContent::ImageIndex() const {
    auto* item = dynamic_cast<const TMenuItem*>(FAction);
    // -1 fails the range test in DrawGlyph, so a plain action is drawn without an image.
    return item ? item->ImageIndex : -1;
}

void TXPExStyleRichContent::MeasureShortCut(TCanvas& c) {
    QKeySequence shortcut = FAction->shortcut();
    // The width is kept per shortcut and not per font, so the canvas must already have the
    // caption's weight at the first measure. An empty shortcut leaves the old width in place;
    // callers test for that before they use it.
    if (shortcut.isEmpty() || (FShortCutMeasured && shortcut == FMeasuredShortCut))
        return;
    TRect r{0, 0, 0, 0};
    c.DrawText(ShortCutText(FAction), r, DT_CALCRECT);
    FShortCutWidth = r.Width();
    FShortCutMeasured = true;
    FMeasuredShortCut = shortcut;
}

int TXPExStyleRichContent::CaptionHeight(TCanvas& c) {
    // -1 means not measured yet. A caption that changes only in case keeps its height.
    if (FCaptionHeightCache != -1 && Caption().compare(FCaptionCache, Qt::CaseInsensitive) == 0)
        return FCaptionHeightCache;
    // A separator is 3 pixels high and skips the text measuring.
    int h = 3;
    if (!IsSeparator()) {
        TFontStyles style = c.Font.Style;
        bool described = HasDescription();
        if (described) {
            c.Font.Style |= fsBold;
            MeasureShortCut(c);
        }
        QString text = Caption();
        if (!FAction->shortcut().isEmpty())
            text += ShortCutText(FAction);
        TRect r{0, 0, 0, 0};
        h = c.DrawText(text, r, DT_CALCRECT);
        c.Font.Style = style;
        // A described item gets its gap from DescriptionHeight instead. A plain text 13 high
        // becomes 16 here and is then raised to the minimum of 22.
        if (!described)
            h += 3;
        h = std::max(h, 22);
    }
    FCaptionHeightCache = h;
    FCaptionCache = Caption();
    return h;
}

int TXPExStyleRichContent::CaptionWidth(TCanvas& c) {
    // FCaptionCache, which the test below compares with, is filled by CaptionHeight, so no width
    // is given before that has run.
    if (FCaptionHeightCache == -1)
        return -1;
    if (FCaptionWidthCache != -1 && Caption().compare(FCaptionCache, Qt::CaseInsensitive) == 0)
        return FCaptionWidthCache;
    TFont keep = c.Font;
    if (HasDescription())
        c.Font.Style |= fsBold;
    c.Font.Charset = MenuCharset;
    MeasureShortCut(c);
    TRect r{0, 0, 0, 0};
    c.DrawText(SplitCharsetCaption(IsSectionHeader() ? SectionTitle() : Caption()).Text, r, DT_CALCRECT);
    int w = r.Width();
    // 25 is the gap between caption and shortcut: a caption of 100 and a shortcut of 40 need 165.
    if (!FAction->shortcut().isEmpty())
        w += FShortCutWidth + 25;
    c.Font = keep;
    FCaptionWidthCache = w;
    return w;
}

int TXPExStyleRichContent::ContentWidth(TCanvas& c) {
    // This is also the width at which the description wraps. Without the lower limit, a caption 60
    // pixels wide would squeeze its description into a column of 60.
    return std::max(CaptionWidth(c), 204);
}

int TXPExStyleRichContent::DescriptionHeight(TCanvas& c) {
    QString description = Description();
    if (FDescriptionHeightCache != -1 && description == FDescriptionCache)
        return FDescriptionHeightCache;
    int h = 0;
    if (HasDescription()) {
        TRect r{0, 0, ContentWidth(c), 0};
        // The width of the rectangle is fixed and the wrapped text sets its height; 3 pixels of
        // space follow below.
        h = c.DrawText(description, r, DT_CALCRECT | DT_NOCLIP | DT_WORDBREAK) + 3;
    }
    FDescriptionHeightCache = h;
    FDescriptionCache = description;
    return h;
}

QSize TXPExStyleRichContent::CalcBounds(TCanvas& c, QSize inherited) {
    // A default QSize is invalid, which marks the size as not computed. Once it is set, later
    // calls ignore both the canvas and the inherited size.
    if (FBounds.isValid())
        return FBounds;
    // This answer is not cached, so an item that receives its caption later is still measured
    // then. A separator without text goes on and gets its own height.
    if (Caption().isEmpty() && !FAction->isSeparator())
        return inherited;
    int h = CaptionHeight(c) + DescriptionHeight(c);
    int needed = HasDescription() ? std::max(ContentWidth(c), CaptionWidth(c)) : CaptionWidth(c);
    // A plain item needing 165 becomes 196 wide; a described one with the same caption needs 204
    // and becomes 235.
    FBounds = QSize(std::max(inherited.width(), needed + ExtraWidth), h);
    return FBounds;
}

void TXPExStyleRichContent::Draw(TCanvas& c, const TRect& r, const TMenuItemLook& look) {
    DrawBackground(c, r, look);
    if (IsSeparator())
        return;
    DrawGlyph(c, r, look);
    // The rectangle covers the caption band only; DrawText places the description below it.
    DrawText(c, {r.Left + MenuCaptionLeft, r.Top, r.Right - MenuShortCutRight, r.Top + CaptionHeight(c)},
             look);
}

void TXPExStyleRichContent::DrawBackground(TCanvas& c, const TRect& r, const TMenuItemLook& look) {
    const TMenuColorMap& map = MenuColorMap();
    c.Brush.Style = bsSolid;
    // A section title is tested first, so it keeps its own fill whatever the selection state.
    if (IsSectionHeader()) {
        c.Brush.Color = AdjustColor(map.Color, -10);
        c.FillRect(r);
        c.Pen.Color = AdjustColor(map.Color, -50);
        c.MoveTo(r.Left, r.Bottom - 1);
        c.LineTo(r.Right, r.Bottom - 1);
    } else if (look.Selected && look.Enabled && !IsSeparator()) {
        c.Brush.Color = map.SelectedColor;
        c.FillRect(r);
    } else {
        c.Brush.Color = map.Color;
        c.FillRect({r.Left, r.Top, r.Left + MenuGlyphColumn, r.Bottom});
        c.Brush.Color = map.MenuColor;
        c.FillRect({r.Left + MenuGlyphColumn, r.Top, r.Right, r.Bottom});
        if (IsSeparator()) {
            // The line begins at the caption, which leaves the glyph column unbroken.
            c.Pen.Color = AdjustColor(map.Color, -50);
            c.MoveTo(r.Left + MenuCaptionLeft, r.Top + r.Height() / 2);
            c.LineTo(r.Right, r.Top + r.Height() / 2);
        }
    }
}

void TXPExStyleRichContent::DrawGlyph(TCanvas& c, const TRect& r, const TMenuItemLook& look) {
    if (IsSectionHeader())
        return;
    const TMenuColorMap& map = MenuColorMap();
    int h = CaptionHeight(c);
    TRect glyphRect{r.Left + 1, r.Top + 1, r.Left + MenuGlyphColumn - 1, r.Top + h - 1};
    int imageHeight = look.Images ? look.Images->Height() : 16;
    // Centres on the caption band, not on the whole item. With a band of 22 and an image of 16,
    // p.Y is Top + 2; the unselected image is drawn one lower, with 3 rows free above and below.
    TPoint p{r.Left + 2, r.Top + (h - imageHeight) / 2 - 1};
    bool glyph = look.Images && ImageIndex() >= 0 && ImageIndex() < look.Images->Count();
    c.Brush.Style = bsSolid;
    c.Brush.Color = map.BtnFrameColor;
    // An index outside the list counts as no image, and then there is something to draw only when
    // the item is checked.
    if (!glyph) {
        if (!Checked())
            return;
        c.FillRect(glyphRect);
        c.Pen.Color = map.FontColor;
        // A check mark two pixels thick.
        for (int dy = 0; dy < 2; ++dy) {
            c.MoveTo(p.X + 6, p.Y + 3 + 4 + dy);
            c.LineTo(p.X + 8, p.Y + 3 + 6 + dy);
            c.LineTo(p.X + 13, p.Y + 3 + 1 + dy);
        }
        return;
    }
    // With an image the check shows as a frame around it, since a fill and a check mark would
    // compete with the picture.
    if (Checked())
        c.FrameRect(glyphRect);
    if (look.Selected && look.Enabled) {
        QImage mask = look.Images->Image(ImageIndex());
        QImage shadow = mask.convertToFormat(QImage::Format_ARGB32);
        QPainter& painter = c.Painter();
        QPainter tint(&shadow);
        // SourceIn keeps the alpha of the image and replaces its colours, which makes a
        // one-coloured silhouette.
        tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
        tint.fillRect(shadow.rect(), ToQColor(AdjustColor(map.SelectedColor, -50)));
        tint.end();
        // The silhouette lies two pixels right of and below the image, which itself moves up and
        // left by one against the unselected state.
        painter.drawImage(p.X + 3, p.Y + 2, shadow);
        look.Images->Draw(c, p.X + 1, p.Y, ImageIndex());
    } else {
        look.Images->Draw(c, p.X + 2, p.Y + 1, ImageIndex());
    }
}

void TXPExStyleRichContent::DrawText(TCanvas& c, TRect r, const TMenuItemLook& look) {
    const TMenuColorMap& map = MenuColorMap();
    TFont keep = c.Font;
    c.Brush.Style = bsClear;
    c.Font.Color = look.Enabled ? map.FontColor : clGray;
    bool described = HasDescription();
    if (described) {
        c.Font.Style |= fsBold;
        // The bold caption starts one pixel further left; the step is taken back below so that the
        // description keeps the normal edge.
        r.Left -= 1;
    }
    TCharsetCaption caption = SplitCharsetCaption(Caption());
    c.Font.Charset = caption.Charset;
    if (IsSectionHeader()) {
        c.Font.Color = clGray;
        c.Font.Style |= fsBold;
        // Undoes the caption indent, so that a title starts 4 pixels from the item's left edge.
        TRect title{r.Left - MenuCaptionLeft + 4, r.Top, r.Right, r.Bottom};
        // SectionTitle has already removed the accelerator marks, so a "&" still present must be
        // drawn as it is.
        c.DrawText(SplitCharsetCaption(SectionTitle()).Text, title, CaptionFlags | DT_NOPREFIX);
    } else {
        // The item is measured with ExtraWidth beside its caption; the caption may use all of it.
        TRect captionRect = r;
        // Widens by 8 + 28 - 31 = 5. In an item 196 wide the caption area of 160 becomes 165, just
        // the width CaptionWidth asked for.
        captionRect.Right += MenuShortCutRight + MenuCaptionLeft - ExtraWidth;
        c.DrawText(caption.Text, captionRect, CaptionFlags);
        if (!FAction->shortcut().isEmpty())
            c.DrawText(ShortCutText(FAction), r, CaptionFlags | DT_RIGHT | DT_NOPREFIX);
        if (described)
            r.Left += 1;
    }
    // The description is drawn in the menu's own font, without the caption's bold or charset.
    c.Font = keep;
    QString description = Description();
    if (description.isEmpty())
        return;
    c.Font.Color = clBlack;
    int top = r.Top + CaptionHeight(c);
    // Must use the ContentWidth that DescriptionHeight wrapped at, or the lines would break
    // elsewhere than measured.
    TRect box{r.Left, top, r.Left + ContentWidth(c), top + DescriptionHeight(c)};
    c.DrawText(description, box, DT_NOCLIP | DT_WORDBREAK);
    c.Font = keep;
}

} // namespace qelm
