#include "tests/showcase/label_faults.h"

#include "controls/label_fit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "platform/ui/canvas.h"

#include <QImage>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace qelm::showcase {
namespace {

bool Shown(const QWidget& widget, const QWidget& window) {
    return widget.isVisibleTo(&window) && widget.width() > 0 && widget.height() > 0;
}

bool IsLabel(const QWidget* widget) {
    return qobject_cast<const TZeqLabelBase*>(widget) || qobject_cast<const QLabel*>(widget);
}

// The rectangle the label's text covers in its parent, from its own measure.
QRect TextRect(const QWidget& label) {
    if (auto* own = qobject_cast<const TZeqLabelBase*>(&label)) {
        auto& measured = const_cast<TZeqLabelBase&>(*own);
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        TCanvas c(painter);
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

std::string TextOf(const QWidget& label) {
    if (auto* own = qobject_cast<const TZeqLabelBase*>(&label))
        return own->Caption();
    return static_cast<const QLabel&>(label).text().toStdString();
}

// Plain panels and pages hold controls; only the controls themselves cut a text.
bool IsControl(const QWidget& widget) {
    return !widget.inherits("QStackedWidget") && widget.metaObject() != &QWidget::staticMetaObject &&
           !widget.inherits("QFrame") && !widget.inherits("TZeqBevel");
}

void CheckLabel(const QWidget& label, const QWidget& window, std::vector<std::string>& faults) {
    const QRect text = TextRect(label);
    if (text.isEmpty())
        return;
    const std::string where = window.objectName().toStdString() + " \"" + TextOf(label) + "\"";
    if (text.width() > label.width() || text.height() > label.height())
        faults.push_back(where + " does not fit its label (text " + std::to_string(text.width()) + " x " +
                         std::to_string(text.height()) + ", label " + std::to_string(label.width()) + " x " +
                         std::to_string(label.height()) + ")");
    for (const QObject* object : label.parent()->children()) {
        const auto* sibling = qobject_cast<const QWidget*>(object);
        if (!sibling || sibling == &label || !Shown(*sibling, window) || IsLabel(sibling) ||
            !IsControl(*sibling))
            continue;
        if (sibling->geometry().intersects(text))
            faults.push_back(where + " runs under " + sibling->metaObject()->className() + " " +
                             sibling->objectName().toStdString());
    }
}

} // namespace

std::vector<std::string> LabelFaults(QWidget& window) {
    std::vector<std::string> faults;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (!Shown(*widget, window))
            continue;
        if (IsLabel(widget) && !TextOf(*widget).empty())
            CheckLabel(*widget, window, faults);
        else if (auto* group = dynamic_cast<const TZeqGroupBox*>(widget);
                 group && !group->Caption().empty() && group->CaptionTabWidth() > group->width())
            faults.push_back(window.objectName().toStdString() + " group \"" + group->Caption() +
                             "\" is cut");
    }
    return faults;
}

} // namespace qelm::showcase
