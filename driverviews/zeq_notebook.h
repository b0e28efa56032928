#pragma once
// The page area behind the main window's page switches: no tabs of its own (the window switches
// it with header controls), and one event only when the page really changes.
#include <QStackedWidget>
#include <functional>

namespace qelm {

class TZeqNotebook : public QStackedWidget {
    Q_OBJECT
public:
    explicit TZeqNotebook(QWidget* owner);

    int TabHeight() const { return FTabHeight; }
    // The pages start this many pixels below the top.
    void SetTabHeight(int value);

    int GetPageIndex() const { return currentIndex(); }
    void SetPageIndex(int index);
    // A new page at the end, named as the form names its tab sheets.
    QWidget* AddPage(const char* name);

    std::function<void(TZeqNotebook* sender)> OnPageChanged;

private:
    int FTabHeight = 0;
};

} // namespace qelm
