#pragma once
// The archived attestations of one driver, optionally only those touching a period: each can be
// printed again or deleted.
#include "chrome/dialog_form.h"
#include <functional>
#include <string>

namespace qelm {

class TAttestList;
class TDriverData;
class TKuvoListView;
class TListViewItem;
class TReportData;
class TZeqBottomPanel;
class TZeqButton;
class TZeqLabel;
class TZeqSimpleTitlePanel;
struct TAttestData;

class TAttestListForm : public TDialogForm {
public:
    TAttestListForm();

    // Lists the attestations of the driver of that key; false at once, showing nothing, when the
    // driver is unknown. From and To of 0 leave the period open.
    bool Execute(QWidget* owner, const std::string& driverKey, double from, double to);
    // The same for a driver record and its list; false at once when either is missing.
    bool ExecuteForDriver(QWidget* owner, const TDriverData* driver, const TAttestList* attestations,
                          double from, double to);
    void CloseButtonClick();
    void PrintButtonClick();
    void DeleteButtonClick();

    // After an attestation left the table, before the record is freed.
    std::function<void(const std::string& driverKey, const TAttestData* attestation)> OnAttestDeleted;
    // Shows the job's print preview; by default the program's one print form.
    std::function<void(TReportData& job)> OnPreview;

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel *DriverCapLabel, *PeriodCapLabel, *AttestsCapLabel;
    TZeqLabel *DriverLabel, *PeriodLabel, *AttestsLabel;
    TKuvoListView* ListView;
    TZeqButton* PrintButton;
    TZeqButton* DeleteButton;
    TZeqBottomPanel* BottomPanel;
    TZeqButton* CloseButton;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ApplyLanguage();
    void Fill(const TAttestList* attestations, double from, double to);
    void AddRow(TAttestData& attestation);
    void ShowCount();
    void EnableRowButtons();
    void LoadListSettings();
    void SaveListSettings() const;
    void LayOut();
    TAttestData* SelectedAttestation() const;

    std::string FDriverKey;
    bool FClosed = false;
};

// The main window's entry: one list at a time, registered as open dialog "TAttestListForm"; the
// window is freed when it closes. False when it did not run or the driver is unknown.
bool RunAttestList(QWidget* owner, const std::string& driverKey, double from, double to,
                   const std::function<void(const std::string&, const TAttestData*)>& onDeleted);

} // namespace qelm
