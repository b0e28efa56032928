#pragma once

// The question after an import: the drivers and vehicles it created, each of which the user may
// give a branch (or create one first). OK makes the changes through the records' own setters.

#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TDriverData;
class TKuvoListView;
class TVehicleData;
class TAssignWindowState;
class TXeltSizeGrip;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqComboBox;
class TZeqLabel;
class TZeqSimpleTitlePanel;

// The question's events around and for each record it gives a branch.
struct TAssignEvents {
    std::function<void()> BeginUpdate;
    std::function<void()> EndUpdate;
    std::function<void(TDriverData&)> DriverAssigned;
    std::function<void(TVehicleData&)> VehicleAssigned;
};

class TAskAssignForm : public TForm {
public:
    static constexpr const char* ClassName = "TAskAssignForm";
    static constexpr int MinWidth = 780;
    static constexpr int MinHeight = 400;
    static constexpr int BranchColumnWidth = 200;

    TAskAssignForm();
    ~TAskAssignForm() override;

    // True when confirmed; the changed records are then saved and ShowAskAssign follows the box.
    bool Execute(QWidget* owner, const std::vector<std::string>& driverKeys,
                 const std::vector<std::string>& vehicleKeys);
    void OKButtonClick();
    void CancelButtonClick();
    void NewBranchButtonClick();
    // Gives the selected rows the chosen entry's branch and clears their selection.
    void BranchComboChange();

    std::function<void()> OnBeginAssign, OnEndAssign;
    std::function<void(TDriverData&)> OnDriverAssigned;
    std::function<void(TVehicleData&)> OnVehicleAssigned;

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel *CaptionLabel, *Caption2Label, *BranchLabel;
    TKuvoListView* ListView;
    TZeqBottomPanel* ButtonPanel;
    TZeqComboBox* BranchCombo;
    TZeqButton *NewBranchButton, *OKButton, *CancelButton;
    TZeqCheckBox* DontShowCheckBox;
    TXeltSizeGrip* SizeGrip;
    bool Accepted = false;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void LoadWindowSettings();
    void ApplyLanguage();
    void FillBranches();
    void AddDriverRows(const std::vector<std::string>& keys);
    void AddVehicleRows(const std::vector<std::string>& keys);
    void ApplyAssignments();
    void SelectionChanged(int index);
    void ButtonPanelResize();
    void SetMaximized(bool maximized);

    std::unique_ptr<TAssignWindowState> FWindowState;
};

// The question after an import over its new records; true when confirmed.
bool ExecuteAskAssign(QWidget* owner, const std::vector<std::string>& driverKeys,
                      const std::vector<std::string>& vehicleKeys, const TAssignEvents& events);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteAskAssign)> ExecuteAskAssignRunner;

} // namespace qelm
