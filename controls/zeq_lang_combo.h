#pragma once
// The language chooser: the chosen entry with its flag, and a drop-down list of
// all entries. The caller fills the entries and images and reads ItemIndex back.
#include "platform/rtl/string_list.h"
#include "platform/ui/geometry.h"
#include "platform/ui/image_list.h"
#include <QPointer>
#include <QWidget>
#include <functional>

namespace qelm {

class TZeqDropDownForm;

class TZeqLangCombo : public QWidget {
public:
    explicit TZeqLangCombo(QWidget* owner);
    ~TZeqLangCombo() override;

    // Entry texts in UTF-8, each with an object of the caller's.
    TStringList<void> Entries;
    // 16 × 16, image i for entry i.
    TImageList Images{16, 16};

    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int value);
    TZeqDropDownForm* DropDown() const { return FDropDown; }
    // Opens the list window, or closes the open one.
    void ToggleDropDown();
    TRect ButtonRect() const { return FButtonRect; }
    bool ButtonHot() const { return FButtonHot; }

    std::function<void()> OnChange;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetButtonHot(bool value);
    void UpdateButton() { update(FButtonRect.ToQRect()); }

    int FItemIndex = -1;
    QPointer<TZeqDropDownForm> FDropDown;
    bool FButtonHot = false;
    int FButtonPressed = -1;
    TRect FButtonRect;
};

} // namespace qelm
