#pragma once
// The hover hints of the options dialog: while the dialog exists, every mouse move over it asks
// the dialog to show the hint of the control under the pointer.
#include <QObject>
#include <functional>
#include <string>

class QWidget;

namespace qelm {

// The hint text of a hint number: the text of that number, or the texts that the number heads;
// empty for a number the tables have no text for.
std::string SettingHintText(int number);

// The control that decides the hint at a widget: the widget itself or its nearest parent inside
// `window` that carries a hint number; none when no such widget exists.
const QWidget* HintControl(const QWidget* widget, const QWidget* window);

class TSettingHints : public QObject {
public:
    // Filters the application's events until destroyed; `window` gets mouse tracking on all its
    // widgets so that moves arrive without a button held.
    TSettingHints(QWidget* window, std::function<void(const QWidget* control)> show);
    ~TSettingHints() override;
    // Gives the widgets created since then mouse tracking too.
    void TrackAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* FWindow;
    std::function<void(const QWidget* control)> FShow;
};

} // namespace qelm
