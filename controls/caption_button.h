#pragma once
// The small square picture buttons of the title bars. The program calls this
// class TZeqMenuButton in its unit of title buttons; it lives in a namespace of
// that name here, apart from the menu entry of the same name.
#include <QWidget>
#include <functional>

namespace qelm {

namespace ExTitleButtons {

class TZeqMenuButton : public QWidget {
public:
    explicit TZeqMenuButton(QWidget* owner, int kind = 6);
    int Kind() const { return FKind; }
    // Width 19 for kinds 0 and 1 (info, help), 18 for the others.
    void SetKind(int kind);
    bool Hovered() const { return FHovered; }
    bool Pressed() const { return FPressed; }
    std::function<void()> OnClicked;

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    bool Inside(const QPoint& p) const;
    void Leave();
    int FKind = 6;
    bool FHovered = false;
    bool FPressed = false;
};

} // namespace ExTitleButtons

enum TCaptionButtonKind { cbInfo, cbHelp, cbSettings, cbMinimize, cbMaximize, cbRestore, cbClose };

class TZeqInfoButton : public ExTitleButtons::TZeqMenuButton {
public:
    explicit TZeqInfoButton(QWidget* owner) : TZeqMenuButton(owner, cbInfo) {}
};
class TZeqHelpButton : public ExTitleButtons::TZeqMenuButton {
public:
    explicit TZeqHelpButton(QWidget* owner) : TZeqMenuButton(owner, cbHelp) {}
};
class TZeqSettingsButton : public ExTitleButtons::TZeqMenuButton {
public:
    explicit TZeqSettingsButton(QWidget* owner) : TZeqMenuButton(owner, cbSettings) {}
};
class TZeqMinimizeButton : public ExTitleButtons::TZeqMenuButton {
public:
    explicit TZeqMinimizeButton(QWidget* owner) : TZeqMenuButton(owner, cbMinimize) {}
};
class TZeqMaximizeButton : public ExTitleButtons::TZeqMenuButton {
public:
    explicit TZeqMaximizeButton(QWidget* owner) : TZeqMenuButton(owner, cbMaximize) {}
};
class TZeqRestoreButton : public ExTitleButtons::TZeqMenuButton {
public:
    explicit TZeqRestoreButton(QWidget* owner) : TZeqMenuButton(owner, cbRestore) {}
};
class TZeqCloseButton : public ExTitleButtons::TZeqMenuButton {
public:
    explicit TZeqCloseButton(QWidget* owner) : TZeqMenuButton(owner, cbClose) {}
};

} // namespace qelm
