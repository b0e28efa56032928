#pragma once
// The rounded main menu bar at the right end of the title bar: a bold "Main
// menu" button that drops down the menu, and up to six quick buttons that
// move into the drop-down while it is open.
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

namespace qelm {

class TXeltMainMenuForm;
class TZeqMenuButton;

class TXeltMainMenu : public QWidget {
    Q_OBJECT
public:
    explicit TXeltMainMenu(QWidget* owner);
    ~TXeltMainMenu() override;

    void SetAvailableWidth(int value);
    int AvailableWidth() const { return FAvailableWidth; }
    int MinWidth() const { return FMinWidth; }
    bool DropDownOpen() const { return FDropDownOpen; }
    bool ToolsOpen() const { return FToolsOpen; }
    void ApplyLanguage();
    // Clears a hover that the mouse left without a leave event.
    void ResetButtons();
    void MenuCommand(int command);
    void MainButtonClick();
    TXeltMainMenuForm& DropDown() { return *FDropDown; }

    TZeqMenuButton *MainButton, *ImportButton, *ExportButton, *ReportsButton, *StatisticsButton, *SyncButton,
        *SettingsButton;

    std::function<void()> OnImport, OnExport, OnReports, OnStatistics, OnSynchronize, OnSettings,
        OnUpdateCheck, OnTimeCalculator, OnHelp, OnInfo;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    std::array<TZeqMenuButton*, 6> QuickButtons() const;
    TZeqMenuButton* AddButton(const char* name, const char* caption, int image, std::function<void()>* event);
    void QuickClick(TZeqMenuButton* button, std::function<void()>* event);
    void LayQuickButtons();
    void FitWidth();
    void UpdateRegion();
    void DropDownClosed();

    bool FDropDownOpen = false;
    bool FToolsOpen = true;
    std::unique_ptr<TXeltMainMenuForm> FDropDown;
    int FAvailableWidth = 452;
    int FMinWidth = 0;
};

} // namespace qelm
