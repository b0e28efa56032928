#pragma once
// The main window's look between runs under the value names the settings have always had: the
// status bar's size, the pages of the tab headers and the master data lists' groups. The pages,
// the branch page among them, keep their own looks; the window's load and save call them in the
// order the values have always been read and written.

#include "chrome/xelt_color_list.h"

namespace qelm {

class TActivityColors;
class TXeltMainTabsHeader;
class TXeltMasterDataList;
class TXeltPageControlTabsHeader;
class TXeltStatusBar;
class TZeqNotebook;

// Saves every setting, the current language and the main window's own values. Without a window
// it still saves the settings and the language.
void SaveMainWindowSettings();

// The pages that keep their own look.
class TMainWindowPagesLook {
public:
    virtual ~TMainWindowPagesLook() = default;
    // The master lists' panels, column widths, sort orders and search texts.
    virtual void LoadListSettings(int windowWidth) = 0;
    virtual void SaveListSettings() = 0;
    // The branch lists' sort orders and column widths.
    virtual void LoadBranchLists() = 0;
    virtual void SaveBranchLists() = 0;
    // The master lists' visible columns.
    virtual void LoadColumnSets() = 0;
    virtual void SaveColumnSets() = 0;
    // The activity pages' periods, options panels, levels and view options.
    virtual void LoadActivityPages() = 0;
    virtual void SaveActivityPages() = 0;
    // Both activity pages' colour lists take the palette.
    virtual void SetPalette(const TColorPalette& palette) = 0;
};

// The window's own widgets whose look is kept.
struct TMainWindowLookControls {
    TXeltStatusBar* StatusBar = nullptr;
    TXeltMainTabsHeader* MainTabs = nullptr;
    TZeqNotebook* MainNotebook = nullptr;
    TZeqNotebook* CompanyNotebook = nullptr;
    TXeltPageControlTabsHeader* DriverTabs = nullptr;
    TXeltPageControlTabsHeader* VehicleTabs = nullptr;
    TXeltPageControlTabsHeader* CompanyTabs = nullptr;
    TXeltMasterDataList* DriverMasterData = nullptr;
    TXeltMasterDataList* VehicleMasterData = nullptr;
};

class TMainWindowSettings {
public:
    TMainWindowSettings(const TMainWindowLookControls& controls, TActivityColors& colors,
                        TMainWindowPagesLook& pages);

    // The window's width bounds the master lists' panels.
    void Load(int windowWidth);
    void Save();
    // Written with the window placement: the list states that the next start reads first.
    void SaveListLayout();

private:
    void LoadPages();

    TMainWindowLookControls F;
    TActivityColors& FColors;
    TMainWindowPagesLook& FPages;
};

} // namespace qelm
