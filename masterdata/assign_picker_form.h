#pragma once

// What the two branch pickers share: a sizable list of the active records that belong to no
// existing branch, of which the user ticks some; Execute hands back their keys in list order.

#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qelm {

class TAssignWindowState;
class TKuvoListView;
class TXeltSizeGrip;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqLabel;
class TZeqSimpleTitlePanel;

struct TAssignPickerTexts {
    const char* ClassName;
    const char* WidthValue;
    const char* HeightValue;
    const char* PicturesValue;
    int Columns[3];
    int Captions[2];
    int PicturesBox;
    int EmptyList;
    std::uint8_t ListKind;
};

class TAssignPickerForm : public TForm {
public:
    static constexpr int MinWidth = 700;
    static constexpr int MinHeight = 400;

    ~TAssignPickerForm() override;

    bool Execute(QWidget* owner, std::vector<std::string>& keys);
    void AbbruchKnopfClick();
    void OKKnopfClick();

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel *CaptionLabel1, *CaptionLabel2, *HintLabel;
    TKuvoListView* ListView;
    TZeqBottomPanel* ButtonPanel;
    TXeltSizeGrip* SizeGrip;
    TZeqCheckBox* ShowPicturesCheckBox;
    TZeqButton *OKKnopf, *AbbruchKnopf;
    bool Accepted = false;

protected:
    explicit TAssignPickerForm(const TAssignPickerTexts& texts);
    // Adds a row for every record that the picker offers.
    virtual void FillRows() = 0;
    // The record is offered: active, not created by hand, in no existing branch.
    static bool IsUnassigned(std::uint8_t active, std::uint8_t manual, const std::string& companyId);

    bool FormShortCut(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void LoadWindowSettings();
    void SaveWindowSettings() const;
    void ApplyLanguage();
    void SelectionChanged();
    void ButtonPanelResize();

    const TAssignPickerTexts& FTexts;
    std::unique_ptr<TAssignWindowState> FWindowState;
};

class TAssignDriverForm : public TAssignPickerForm {
public:
    TAssignDriverForm();

protected:
    void FillRows() override;
};

class TAssignVehicleForm : public TAssignPickerForm {
public:
    TAssignVehicleForm();
    // The text of a vehicle type; empty for an unknown one.
    static std::string VehicleTypeText(int type);

protected:
    void FillRows() override;
};

// The pickers of active records without branch; true when confirmed, the ticked keys in `keys`.
bool ExecuteAssignDrivers(QWidget* owner, std::vector<std::string>& keys);
bool ExecuteAssignVehicles(QWidget* owner, std::vector<std::string>& keys);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteAssignDrivers)> ExecuteAssignDriversRunner;
extern std::function<decltype(ExecuteAssignVehicles)> ExecuteAssignVehiclesRunner;

} // namespace qelm
