#pragma once
// The current language's texts on the main window's own controls and on the master lists beside
// them: tab strips, caption bars, column titles, toolbar entries, menu items and the rows that say
// a record was never archived. The steps are apart because the window takes others between them.

namespace qelm {

class TMasterListsPage;
struct TMainWindowControls;

class TMainWindowCaptions {
public:
    explicit TMainWindowCaptions(const TMainWindowControls& controls);

    // The title, the tab strips of the main, list and details pages, and the main menu.
    void ApplyTitleBar(const TMasterListsPage& masters);
    // The caption bars, the lists' column titles, the toolbar entries and the menu items.
    void ApplyBarsAndLists(const TMasterListsPage& masters);
    // The overviews' labels take the width of their longest text.
    void FitMasterDataLabels();
    void RewriteNeverArchivedRows(const TMasterListsPage& masters);

private:
    void ApplyTabCaptions(const TMasterListsPage& masters);
    void ApplyColumnCaptions(const TMasterListsPage& masters);
    void ApplyEntryCaptions();
    void ApplyMenuCaptions();

    const TMainWindowControls& F;
};

} // namespace qelm
