#include "tests/showcase/label_faults.h"

#include "controls/glyph_control.h"
#include "controls/jaqo_edit.h"
#include "controls/label_fit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_v_button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

namespace qelm::showcase {
namespace {

// Room a caption keeps from the control beside it, so that the two do not read as one.
constexpr int CaptionGap = 2;
// Where a check box or radio button draws its caption, right of its glyph.
constexpr int GlyphCaptionLeft = 16;
constexpr int GlyphCaptionTop = 1;
// A button's caption keeps this much of its face free on either side.
constexpr int ButtonCaptionMargin = 3;

bool Shown(const QWidget& widget, const QWidget& window) {
    return widget.isVisibleTo(&window) && widget.width() > 0 && widget.height() > 0;
}

bool IsLabel(const QWidget* widget) {
    return qobject_cast<const TZeqLabelBase*>(widget) || qobject_cast<const QLabel*>(widget);
}

struct TPainterOnScratch {
    QImage Scratch{1, 1, QImage::Format_RGB32};
    QPainter Painter{&Scratch};
    TCanvas Canvas{Painter};
};

// The rectangle the label's text covers in its parent, from its own measure.
QRect LabelTextRect(const QWidget& label) {
    if (auto* own = qobject_cast<const TZeqLabelBase*>(&label)) {
        auto& measured = const_cast<TZeqLabelBase&>(*own);
        TPainterOnScratch scratch;
        TCanvas& c = scratch.Canvas;
        c.Font = own->Font();
        if (own->WordWrap()) {
            // Lines break between words: the widest word must fit, and the lines the height.
            int widest = 0;
            for (const QString& word : QString::fromStdString(own->Caption()).split(' '))
                widest = std::max(widest, c.TextWidth(word));
            return {label.x(), label.y(), widest, WrappedTextHeight(measured, label.width())};
        }
        TRect r{0, 0, 10000, 10000};
        int descent = 0;
        measured.DrawParts(c, r, DT_CALCRECT, descent);
        return {label.x(), label.y(), r.Right - r.Left, r.Bottom - r.Top};
    }
    const auto& plain = static_cast<const QLabel&>(label);
    if (plain.wordWrap() || plain.textFormat() == Qt::RichText || !plain.pixmap().isNull())
        return {};
    const QSize size = plain.fontMetrics().size(Qt::TextSingleLine, plain.text());
    const QRect inside = plain.contentsRect();
    return {label.x() + inside.x(), label.y() + inside.y(), size.width(),
            std::min(size.height(), inside.height())};
}

// The rectangle a check box's or radio button's caption covers in its parent.
QRect GlyphTextRect(const TGlyphControl& control) {
    TPainterOnScratch scratch;
    TCanvas& c = scratch.Canvas;
    c.Font = control.Font;
    const QString caption = QString::fromStdString(control.Caption());
    return {control.x() + GlyphCaptionLeft, control.y() + GlyphCaptionTop, c.TextWidth(caption),
            c.TextHeight(caption)};
}

// Plain panels and pages hold controls; only the controls themselves cut a text. Many controls
// declare no meta-object of their own, so a plain panel is told by its type.
bool IsControl(const QWidget& widget) {
    return !widget.inherits("QStackedWidget") && typeid(widget) != typeid(QWidget) &&
           !widget.inherits("QFrame") && !widget.inherits("TZeqBevel") &&
           !dynamic_cast<const TZeqGroupBox*>(&widget);
}

std::string ClassName(const QWidget& widget) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(widget).name(), nullptr, nullptr, &status);
    const std::string result = status == 0 ? name : typeid(widget).name();
    std::free(name);
    return result;
}

std::string Size(const QSize& size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// What a caption's text must keep clear of: its own control's bounds, the room its parent shows,
// and the controls beside it.
void CheckText(const QWidget& owner, const QRect& text, const std::string& where, const QWidget& window,
               std::vector<std::string>& faults) {
    if (text.width() > owner.width() - (text.x() - owner.x()) || text.height() > owner.height())
        faults.push_back(where + " does not fit its control (text " + Size(text.size()) + ", control " +
                         Size(owner.size()) + ")");
    const QWidget& parent = *owner.parentWidget();
    if (!parent.rect().contains(text))
        faults.push_back(where + " is cut by the edge of " + ClassName(parent) + " " +
                         parent.objectName().toStdString());
    const QRect kept = text.adjusted(-CaptionGap, 0, CaptionGap, 0);
    for (const QObject* object : parent.children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &owner || !Shown(*sibling, window) || IsLabel(sibling) ||
            !IsControl(*sibling))
            continue;
        if (sibling->geometry().intersects(kept))
            faults.push_back(where + (sibling->geometry().intersects(text) ? " runs under " : " touches ") +
                             ClassName(*sibling) + " " + sibling->objectName().toStdString());
    }
}

std::string Where(const QWidget& window, const QWidget& control, const std::string& caption) {
    return window.objectName().toStdString() + " " + ClassName(control) + " \"" + caption + "\"";
}

void CheckButton(const TZeqButton& button, const QWidget& window, std::vector<std::string>& faults) {
    TPainterOnScratch scratch;
    TCanvas& c = scratch.Canvas;
    c.Font = button.Font;
    TRect r{0, 0, 10000, 10000};
    c.DrawText(button.text(), r, DT_CALCRECT);
    // An upright button writes its caption from bottom to top.
    const QSize face = dynamic_cast<const TZeqVButton*>(&button) ? button.size().transposed() : button.size();
    if (r.Width() + 2 * ButtonCaptionMargin > face.width() || r.Height() > face.height())
        faults.push_back(Where(window, button, button.Caption()) + " does not fit its button (text " +
                         std::to_string(r.Width()) + " x " + std::to_string(r.Height()) + ", button " +
                         Size(button.size()) + ")");
}

// The hint an empty edit shows in place of its text shows whole between its indents, in the
// wider of the fonts it may show in.
void CheckEmptyText(const TJaqoEdit& edit, const QWidget& window, std::vector<std::string>& faults) {
    TPainterOnScratch scratch;
    int width = 0;
    for (TJaqoEdit::TFontIndex font : {TJaqoEdit::fiEmpty, TJaqoEdit::fiFont}) {
        scratch.Canvas.Font = edit.FontByIndex(font);
        width = std::max(width, scratch.Canvas.TextWidth(edit.EmptyText()));
    }
    if (width > edit.XR() - edit.XL())
        faults.push_back(Where(window, edit, FromQString(edit.EmptyText())) + " is cut (text " +
                         std::to_string(width) + ", room " + std::to_string(edit.XR() - edit.XL()) + ")");
}

// The caption tab is whole and no control inside reaches up into it.
void CheckGroup(const TZeqGroupBox& group, const QWidget& window, std::vector<std::string>& faults) {
    const std::string where = window.objectName().toStdString() + " group \"" + group.Caption() + "\"";
    if (group.CaptionTabWidth() > group.width())
        faults.push_back(where + " is cut");
    TPainterOnScratch scratch;
    scratch.Canvas.Font = group.Font;
    scratch.Canvas.Font.Style |= fsBold;
    scratch.Canvas.Font.SetSize(8);
    const int tab = std::max(scratch.Canvas.TextHeight(QString::fromStdString(group.Caption())), 16);
    for (const QObject* object : group.children()) {
        const auto* child = qobject_cast<const QWidget*>(object);
        if (!child || !Shown(*child, window))
            continue;
        const QRect reach = IsLabel(child) ? LabelTextRect(*child) : child->geometry();
        if (!reach.isEmpty() && reach.top() < tab + CaptionGap)
            faults.push_back(where + " is crowded by " + ClassName(*child) + " " +
                             child->objectName().toStdString());
    }
}

// A field with its label left of it on its row.
bool HasLabelBeside(const QWidget& control) {
    for (const QObject* object : control.parentWidget()->children()) {
        const auto* label = qobject_cast<const QWidget*>(object);
        if (label && !label->isHidden() && IsLabel(label) && label->x() < control.x() &&
            label->y() < control.y() + control.height() && control.y() < label->y() + label->height())
            return true;
    }
    return false;
}

// Fields of one column (the same right edge) that start a pixel or three apart read as out of line.
void CheckInLine(const QWidget& control, const QWidget& window, std::vector<std::string>& faults) {
    constexpr int Slip = 3;
    if (!HasLabelBeside(control))
        return;
    for (const QObject* object : control.parentWidget()->children()) {
        const auto* other = qobject_cast<const QWidget*>(object);
        if (!other || other == &control || !Shown(*other, window) || IsLabel(other) || !IsControl(*other))
            continue;
        const int apart = other->x() - control.x();
        if (other->geometry().right() == control.geometry().right() && apart > 0 && apart <= Slip)
            faults.push_back(window.objectName().toStdString() + " " + ClassName(control) + " " +
                             control.objectName().toStdString() + " at x " + std::to_string(control.x()) +
                             " is out of line with the one at x " + std::to_string(other->x()));
    }
}

std::string LabelText(const QWidget& label) {
    if (auto* own = qobject_cast<const TZeqLabelBase*>(&label))
        return own->Caption();
    return static_cast<const QLabel&>(label).text().toStdString();
}

void CheckWidget(const QWidget& widget, const QWidget& window, std::vector<std::string>& faults) {
    if (widget.parentWidget() && !IsLabel(&widget) && IsControl(widget))
        CheckInLine(widget, window, faults);
    if (IsLabel(&widget)) {
        const QRect text = LabelTextRect(widget);
        if (!LabelText(widget).empty() && !text.isEmpty())
            CheckText(widget, text, Where(window, widget, LabelText(widget)), window, faults);
    } else if (auto* glyph = dynamic_cast<const TGlyphControl*>(&widget);
               glyph && !glyph->Caption().empty()) {
        CheckText(widget, GlyphTextRect(*glyph), Where(window, widget, glyph->Caption()), window, faults);
    } else if (auto* button = dynamic_cast<const TZeqButton*>(&widget); button && !button->text().isEmpty()) {
        CheckButton(*button, window, faults);
    } else if (auto* edit = dynamic_cast<const TJaqoEdit*>(&widget); edit && !edit->EmptyText().isEmpty()) {
        CheckEmptyText(*edit, window, faults);
    } else if (auto* group = dynamic_cast<const TZeqGroupBox*>(&widget); group && !group->Caption().empty()) {
        CheckGroup(*group, window, faults);
    }
}

void CheckShown(const QWidget& window, std::vector<std::string>& faults) {
    for (const QWidget* widget : window.findChildren<QWidget*>())
        if (Shown(*widget, window))
            CheckWidget(*widget, window, faults);
}

} // namespace

std::vector<std::string> LabelFaults(QWidget& window) {
    std::vector<std::string> faults;
    CheckShown(window, faults);
    // The pages a window holds but does not show yet, such as a wizard's later steps, each in turn
    // in the current page's place; the window itself does not change its page for it.
    for (QStackedWidget* pages : window.findChildren<QStackedWidget*>()) {
        QWidget* current = pages->currentWidget();
        if (!current || !Shown(*pages, window))
            continue;
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            if (page == current)
                continue;
            page->setGeometry(current->geometry());
            page->show();
            for (const QWidget* widget : page->findChildren<QWidget*>())
                if (Shown(*widget, window))
                    CheckWidget(*widget, window, faults);
            page->hide();
        }
    }
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    return faults;
}

} // namespace qelm::showcase
