// The rich-text, hint and scrolling labels, and the controls of the editors.
#include "controls/fovu_label.h"
#include "controls/jaqo_label.h"
#include "controls/kuvo_edit.h"
#include "controls/skin_colors.h"
#include "controls/xelt_x_label.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_page_control.h"
#include "controls/zeq_tnt_memo.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "tests/showcase/showcase.h"
#include <QApplication>
#include <QMouseEvent>

namespace qelm::showcase {
namespace {

// Draws the label controls and the editor controls in fixed states and joins the pictures into two
// showcase entries. Each Render function builds its control, brings it into one look and returns a
// grab; RenderLabels and RenderEditorControls arrange these in rows and stacks. Hover looks come
// from MoveMouse, which sends a made-up move event, so the real pointer plays no part. Where a
// look depends on a control having been painted, it is grabbed once beforehand and that picture is
// dropped.
void MoveMouse(QWidget& widget, QPoint p) {
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(widget.mapToGlobal(p)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers at once, so the widget has handled the move before the caller grabs it.
    QApplication::sendEvent(&widget, &move);
}

// A plain ground of one colour for controls that show their parent's colour.
void Ground(QWidget& back, int width, int height, TColor color) {
    back.resize(width, height);
    QPalette palette = back.palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    back.setPalette(palette);
    back.setAutoFillBackground(true);
}

QImage RenderNote() {
    TJaqoLabel label(nullptr);
    label.SetColor(clWhite);
    label.SetMaxWidth(260);
    label.SetCaption(ToQString(LangText(1329)));
    // Paints the label once before its placed pieces are read, as the link's position is taken
    // from them.
    GrabWidget(label);
    // The pointer goes to the middle of the first piece that belongs to a link, which gives the
    // link its hover look. With no such piece the label is simply grabbed as it is.
    for (const TPlacedText& piece : label.PlacedTexts())
        if (piece.Link > 0) {
            MoveMouse(label,
                      {(piece.Rect.Left + piece.Rect.Right) / 2, (piece.Rect.Top + piece.Rect.Bottom) / 2});
            break;
        }
    return GrabWidget(label);
}

QImage RenderHint() {
    TXeltXLabel label(nullptr);
    label.SetColor(SkinPaleColor);
    label.SetAutoSizeWidth(true);
    label.SetCaptionUTF8(
        "<b>Driving</b> 08:12 - 12:40<br>Remaining: <c:$0000FF>00:15</c><t:10><c:clgreen>rest "
        "11:00</c>");
    return GrabWidget(label);
}

QImage RenderAboutLinks() {
    QWidget panel;
    Ground(panel, 240, 44, SkinBackColor);
    const char* lines[] = {"Internet: <a>qelm.example/support</a>", "E-mail: <a>support@qelm.example</a>"};
    // The rows start at y 6 and 24 and are 17 high, so the second ends at 41 inside the panel's
    // 44. The panel is the labels' parent and deletes them.
    for (int i = 0; i < 2; ++i) {
        auto* label = new TFovuLabel(&panel);
        label->SetTransparent(true);
        label->SetWordWrap(true);
        label->SetLinkStyle(fsUnderline);
        label->SetLinkNormalColor(0xDF4800);
        label->SetLinkActiveColor(0xF0922F);
        label->move(8, 6 + 18 * i);
        label->resize(220, 17);
        label->SetCaption(lines[i]);
    }
    return GrabWidget(panel);
}

QImage RenderRotated() {
    TFovuLabel label(nullptr);
    // Sizing by content is off before the resize, so that the caption does not change the narrow
    // 20 by 110 shape.
    label.SetAutoSize(false);
    label.resize(20, 110);
    label.SetColor(clWhite);
    label.SetRotated(true);
    label.SetCaption("Qelm <b>3</b> <#0000FF>archive");
    return GrabWidget(label);
}

QImage RenderLabels() {
    return RowOfImages({StackImages({RenderNote(), RenderHint(), RenderAboutLinks()}), RenderRotated()});
}

// State 0 is the plain combo, 1 the one under the mouse and 2 the disabled one.
QImage RenderCombo(int state) {
    TZeqComboBox combo(nullptr);
    combo.resize(145, 21);
    combo.AddItem("100 %");
    combo.AddItem("Page width");
    combo.SetItemIndex(0);
    combo.setEnabled(state != 2);
    GrabWidget(combo);
    // The focus is dropped after the first grab so that a focused look does not get into the
    // picture. The mouse move comes later still, ten pixels from the right edge.
    combo.clearFocus();
    if (state == 1)
        MoveMouse(combo, {135, 10});
    return GrabWidget(combo);
}

QImage RenderMemo(bool enabled) {
    TZeqTntMemo memo(nullptr);
    memo.resize(200, 60);
    // The doubled backslash puts a backslash and an n into the text, not a line feed; the memo
    // receives these two characters as they are.
    memo.SetTextUTF8("Licence checked 2026-03-02.\\nNew card ordered.");
    memo.setEnabled(enabled);
    return GrabWidget(memo);
}

QImage RenderEdit() {
    QWidget back;
    Ground(back, 129, 29, SkinBackColor);
    auto* edit = new TKuvoEdit(&back);
    edit->move(8, 4);
    edit->SetRounded(true);
    edit->SetText("B-KL 4711");
    return GrabWidget(back);
}

// The first tab is only given a caption, as the control starts out with one. Of the four tabs the
// last is hidden, so three show, with the second active. The colour passed to the control has to
// match the ground, or its surroundings would stand out against the panel.
QImage RenderPages() {
    QWidget back;
    Ground(back, 366, 116, 0xF8F0F0);
    auto* pages = new TZeqPageControl(&back);
    pages->setGeometry(8, 8, 350, 100);
    pages->SetParentColorValue(0xF8F0F0);
    pages->Tab(0)->SetCaption("Driver");
    pages->AddTab("Cards");
    pages->AddTab("Evaluation");
    pages->AddTab("Messages")->SetVisible(false);
    pages->Tab(1)->SetActive(true);
    return GrabWidget(back);
}

QImage RenderEditorControls() {
    return StackImages({RowOfImages({RenderCombo(0), RenderCombo(1), RenderCombo(2)}),
                        RowOfImages({RenderMemo(true), RenderMemo(false), RenderEdit()}), RenderPages()});
}

QELM_SHOWCASE_ENTRY("labels", RenderLabels);
QELM_SHOWCASE_ENTRY("editor-controls", RenderEditorControls);

} // namespace
} // namespace qelm::showcase
