#pragma once
// The days a driver's driving licence was checked; "Checked now" records today, stored only
// when the user confirms with OK.
#include "chrome/sizable_dialog.h"
#include <string>

namespace qelm {

class TDriverData;
class TJaqoLabel;
class TKuvoListView;
class TPrintPreview;
class TZeqButton;
class TZeqLabel;

class TLicenseChecksForm : public TSizableDialog {
public:
    static constexpr int MinWidth = 800, MinHeight = 400, TitleHeight = 80;

    TLicenseChecksForm();
    ~TLicenseChecksForm() override;

    // True when confirmed with OK; a day recorded with "Checked now" is added and saved then.
    bool Execute(QWidget* owner, TDriverData& driver);
    void CheckedButtonClick();
    void OKButtonClick();
    // Clears the confirmed flag and closes; Escape, the title's close and close-all do the same.
    void CancelButtonClick();
    void PrintButtonClick();
    // The rows in their order, the heading with the company and the driver.
    void BuildPrintPages(TPrintPreview& preview);
    // Today's day while "Checked now" is pending; 0 otherwise.
    int NewCheckDay() const { return FNewCheckDay; }

    TZeqLabel* CaptionLabel;
    TZeqLabel* DriverLabel;
    TJaqoLabel* HintLabel;
    TKuvoListView* ListView;
    TZeqButton* PrintButton;
    TZeqButton* CheckedButton;
    TZeqButton* OKButton;
    TZeqButton* CancelButton;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ApplyLanguage();
    void AddDayRow(int day);
    void LayOut();

    bool FConfirmed = false;
    int FNewCheckDay = 0;
};

// The window once at a time; true when a check was confirmed.
bool ShowLicenceChecksWindow(QWidget* owner, TDriverData& driver);

} // namespace qelm
