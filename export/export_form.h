#pragma once
// The export wizard: the user picks a kind, the drivers, vehicles or branches and a period; the
// authority and raw-file kinds write the archived downloads into a ZIP archive or a folder, the
// Excel kinds into a workbook.
#include "export/export_collect.h"
#include "export/export_flow.h"
#include "export/export_writer.h"
#include "reportforms/wizard_frame.h"
#include <functional>
#include <memory>
#include <string>

namespace qelm {

class TJaqoEdit;
class TDriverDetailsData;
class TKindList;
class TLoadingPage;
class TPrintPreview;
class TSelectionListPage;
class TVehicleDetailsData;
class TZeqButton;
class TZeqCheckBox;
class TZeqDateEdit;
class TZeqLabel;
class TZeqProgressBar;
class TZeqRadioButton;

// A page's panel of a few lines of text.
struct TTextPanel {
    QWidget* Panel = nullptr;
    std::vector<TZeqLabel*> Lines;
};

class TExportForm : public TWizardFrame {
public:
    explicit TExportForm(QWidget* owner = nullptr);
    ~TExportForm() override;

    // Runs the wizard modally with the driver and vehicle of these keys preselected.
    void Execute(QWidget* owner, const std::string& driverId, const std::string& vehicleId);
    void AbbruchKnopfClick() override;
    void WeiterKnopfClick() override;
    void ZurueckKnopfClick() override;
    void ApplyLanguage();

    // What the wizard asks of its surroundings; tests put their own in.
    std::function<int()> OnGetToday;
    std::function<void(const std::string& text)> OnShowMessage;
    std::function<bool(const std::string& question)> OnAskConfirm;
    std::function<void(const std::string& folder)> OnOpenFolder;
    // The evaluated models the workbooks are written from; empty: the detail caches.
    std::function<TDriverDetailsData*(const std::string& key, int fromDay, int toDay)> LoadDriver;
    std::function<TVehicleDetailsData*(const std::string& key, int fromDay, int toDay)> LoadVehicle;
    // The writer's signature checks (defaults: the program's root key).
    TExportWriter* Writer() { return FWriter.get(); }

    std::string ExportKind;
    std::string DocumentsFolder;
    TExportCollection Collection;
    bool CopyCancelRequested = false;
    bool CancelRequested = false;
    bool LoadingDrivers = false;
    bool LoadingVehicles = false;
    bool Finished = false;

    // Page 12
    TKindList* FExportList;
    TZeqLabel* ExportHintLabel;
    // Pages 0, 1, 2, 3, 9
    TSelectionListPage* DriverPage;
    TSelectionListPage* SelDriverPage;
    TSelectionListPage* VehiclePage;
    TSelectionListPage* SelVehiclePage;
    TSelectionListPage* BranchPage;
    TZeqDateEdit *DrvVonEdit, *DrvBisEdit, *VehVonEdit, *VehBisEdit;
    // Page 4
    TTextPanel NoSelectionPanel;
    // Page 5
    TZeqProgressBar* CollectProgressBar;
    TTextPanel FileSearchPanel, FileFoundPanel, NoDataPanel, IncompleteDataPanel, FilesDetailsPanel;
    TZeqLabel *FileCountLabel, *FileSizeLabel;
    TZeqButton* ReportButton2;
    // Page 6
    TZeqLabel* TargetCapLabel;
    TZeqRadioButton *rbFolder, *rbZip;
    TJaqoEdit *FolderEdit, *ZipEdit;
    TZeqButton *BrowseFolderButton, *BrowseZipButton;
    TTextPanel TrimMFilesPanel;
    TZeqCheckBox *TrimMFilesActivitiesCB, *RemoveMFilesSpeedCB;
    // Pages 7 and 8
    TZeqProgressBar *ZipProgressBar, *CopyProgressBar;
    TTextPanel CreatingZipPanel, ZipCreatedPanel, ZipErrorPanel, CopyingPanel, CopyOKPanel, CopyFailedPanel;
    TZeqCheckBox *ShowZipCheckBox, *ShowCopyCheckBox;
    TZeqButton* ReportButton;
    // Page 10
    TZeqLabel* IntervalLabel;
    TZeqDateEdit *IntervalVonEdit, *IntervalBisEdit;
    TZeqCheckBox* ExportRelatedDataCB;
    TZeqLabel* ExportOptionsLabel;
    TTextPanel ExcelFilePanel;
    TJaqoEdit *ExcelFileEdit, *ExcelFileEdit2;
    TZeqButton *BrowseExcelButton, *BrowseExcelButton2;
    // Pages 11, 14, 15, 16
    TLoadingPage *DriversLoadingPage, *VehiclesLoadingPage;
    TTextPanel WorkbookPanel[3];
    TZeqCheckBox* XlsOptActivitiesCB;
    TZeqCheckBox *XlsOptOdometerCB, *XlsOptFerryTrainCB, *XlsOptCardEventsCB, *XlsOptFaultsCB;

protected:
    void PageChanged(int index) override;
    std::string HelpTopic() const override { return "65_usage_export.htm"; }
    bool SelectAllRows(bool invert) override;

private:
    void CreateKindPage();
    void CreateListPages();
    void CreateIntervalPages();
    void CreateDataPage();
    void CreateTargetPage();
    void CreateWritePages();
    void CreateWorkbookPages();

    void FillLists();
    void FillSelectedList(TSelectionListPage* from, TSelectionListPage* into);
    void StoreSelectedPeriod(bool drivers, bool fromChanged);
    void SetSelectedPeriodEnd(bool drivers, bool from, double date);
    void ClearRecordPeriods();
    void ExportListChange();
    TFlowState FlowState() const;
    std::vector<std::string> SelectedKeys(const TSelectionListPage* page) const;
    TPeriod CommonPeriod() const;
    int Today() const;

    void EnterPage(int index);
    void EnterCollectPage();
    void EnterTargetPage();
    void EnterIntervalPage();
    void EnterWritePage(bool zip);
    void EnterWorkbookPage(int index);
    void EnterOptionsPage();
    void WriteBranchWorkbook();
    void WriteSubjectWorkbook(bool drivers);
    void UpdateTargetNext();
    void BrowseFolder();
    void BrowseZip();
    void BrowseExcel(bool branches);
    bool ConfirmOverwrite(const std::string& fileName);
    void ShowFoundFiles();
    void UpdateFoundFilesLabels(int position);
    void Pace(int position);
    void ShowMessage(const std::string& text);
    void OpenTarget(const std::string& folder);
    void Finish();
    void ShowReport();

    std::unique_ptr<TExportWriter> FWriter;
    std::int64_t FOperationStart = 0;
    bool FTrimShown = false;
    std::string PreselectDriver, PreselectVehicle;
};

// The form of the running wizard, empty when none runs.
extern TExportForm* ExportForm;

// Runs the wizard once: nothing when it is already open.
void ExecuteExportWizard(QWidget* owner, const std::string& driverKey, const std::string& vehicleKey);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteExportWizard)> ExecuteExportWizardRunner;

} // namespace qelm
