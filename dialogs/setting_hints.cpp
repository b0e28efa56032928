/*
 * Reports which control's hint applies as the mouse moves over one window, and builds the text of
 * a hint number. The event filter finds the widget under the pointer, HintControl climbs from it
 * to the nearest widget with a number, and the callback gets that control. The callback also gets
 * null where no hint applies, so its receiver must expect that.
 */
#include "dialogs/setting_hints.h"
#include "dialogs/options_page.h"
#include "platform/rtl/strings.h"
#include "startup/languages.h"
#include <QApplication>
#include <QMouseEvent>
#include <map>
#include <vector>

namespace qelm {

namespace {

// Hints made of several texts, by the number that heads them.
const std::map<int, std::vector<int>>& JoinedHints() {
    // The lookup uses just the list, so a heading number must appear in its own list too. It need
    // not come first: 3314 and 3315 share three opening texts and differ in the last.
    static const std::map<int, std::vector<int>> joined{
        {2247, {2247, 2254}},
        {2248, {2248, 2254}},
        {2763, {2763, 2764}},
        {3314, {3311, 3312, 3313, 3314}},
        {3315, {3311, 3312, 3313, 3315}},
        {3474, {3474, 3475, 3476}},
        {3477, {3477, 3478}},
        {3479, {3479, 3480}},
        {3550, {3550, 3551, 3552}},
    };
    return joined;
}

// The text lookup answers a number it has no text for with the number itself.
std::string HintPart(int number) {
    const std::string text = LangText(number);
    return text == IntToStr(number) ? std::string() : text;
}

} // namespace

std::string SettingHintText(int number) {
    const auto found = JoinedHints().find(number);
    if (found == JoinedHints().end())
        return HintPart(number);
    std::string text;
    for (int part : found->second)
        text += (text.empty() ? "" : " ") + HintPart(part);
    return text;
}

const QWidget* HintControl(const QWidget* widget, const QWidget* window) {
    // The climb ends before the window itself, so a number on the window is not considered.
    for (const QWidget* w = widget; w && w != window; w = w->parentWidget())
        if (HintNumber(w) != 0)
            return w;
    return nullptr;
}

TSettingHints::TSettingHints(QWidget* window, std::function<void(const QWidget* control)> show)
    : FWindow(window), FShow(std::move(show)) {
    // Qt delivers moves to the child widgets, so a filter on the window alone would miss them.
    qApp->installEventFilter(this);
}

TSettingHints::~TSettingHints() {
    qApp->removeEventFilter(this);
}

void TSettingHints::TrackAll() {
    FWindow->setMouseTracking(true);
    // The search includes nested children, but widgets created later need another call.
    for (QWidget* child : FWindow->findChildren<QWidget*>())
        child->setMouseTracking(true);
}

bool TSettingHints::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::MouseMove || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != FWindow)
        return false;
    // The widget under the pointer decides, also when the move reaches a parent.
    const QPoint p = FWindow->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
    const QWidget* under = FWindow->childAt(p);
    FShow(HintControl(under ? under : widget, FWindow));
    // False lets the event travel on to its receiver; the filter just observes.
    return false;
}

} // namespace qelm
