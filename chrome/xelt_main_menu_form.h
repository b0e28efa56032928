#pragma once
// The main menu's drop-down: a borderless pop-up that lies over the bar and
// continues it downwards as a rounded column of entries. Every entry closes
// it and reports its command number.
#include "platform/ui/form.h"
#include "platform/ui/image_list.h"
#include <QPoint>
#include <functional>

namespace qelm {

class TZeqMenuButton;
class TZeqMenuDivider;

class TXeltMainMenuForm : public TForm {
public:
    TXeltMainMenuForm();

    void Popup(QPoint screenPoint, int width, bool toolsOpen);
    void ApplyLanguage();
    int GetMaxButtonWidth() const;
    void SetMenuWidth(int value);
    int MenuWidth() const { return FMenuWidth; }
    bool ToolsOpen() const { return FToolsOpen; }
    void UpdateRegion();
    // Opens or closes the Tools group.
    void MenuToolsButtonClick();

    TZeqMenuButton *MenuMainButton, *MenuImportButton, *MenuExportButton, *MenuReportsButton,
        *MenuStatisticsButton, *MenuSyncButton, *MenuSettingsButton, *MenuToolsButton, *MenuUpdateButton,
        *MenuCalculatorButton, *MenuHelpButton, *MenuInfoButton;
    TZeqMenuDivider *MenuMainDivider, *MenuDivider1, *MenuDivider2;
    TImageList MenuImageList{16, 16};

    int BarHeight = 24;
    std::function<void()> OnClose;
    std::function<void(int command)> OnMenuCommand;
    std::function<void()> OnToolsToggled;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TZeqMenuButton* AddEntry(const char* name, const char* caption, int image, int level, int top,
                             int command);
    TZeqMenuDivider* AddDivider(int top);
    // The entries from import to info, in order.
    std::vector<TZeqMenuButton*> Entries() const;
    // Every entry but `lit` loses its hover mark.
    void HoverOnly(const QObject* lit);

    int FMenuWidth = 0;
    bool FToolsOpen = false;
};

} // namespace qelm
