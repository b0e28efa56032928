#pragma once
// The report wizard: the user picks a report kind, the drivers, vehicles or branches and the
// period, the chosen records are loaded, and the filled job goes back to the caller to print.
#include "reportforms/wizard_dates.h"
#include "reportforms/wizard_frame.h"
#include <QImage>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QLabel;
class QTimeEdit;

namespace qelm {

class TCompanyData;
class TDriverData;
class TJaqoEdit;
class TKindList;
class TListViewItem;
class TLoadingPage;
struct TLoadObserver;
class TReportCountSource;
class TReportData;
class TSelectionListPage;
class TVehicleData;
class TZeqCheckBox;
class TZeqButton;
class TZeqComboBox;
class TZeqDateEdit;
class TZeqGroupBox;
class TZeqRadioButton;
class TZeqWeekSelect;

class TReportForm : public TWizardFrame {
public:
    explicit TReportForm(QWidget* owner = nullptr);
    ~TReportForm() override;

    // True when the user finished and the job is to be printed. On false, defineBranch tells
    // that the user chose to define a branch first.
    bool Execute(QWidget* owner, TReportData& job, const std::string& driverKey,
                 const std::string& vehicleKey, bool& defineBranch);
    // The attestation pages for the job's first driver; false without showing anything when the
    // job has no driver.
    bool ExecuteAttestation(QWidget* owner, TReportData& job);
    void AbbruchKnopfClick() override;

    // What the wizard asks of its surroundings; tests put their own in.
    std::function<int()> OnGetToday;
    std::function<bool(const std::string& question)> OnAskConfirm;
    std::function<void(const std::string& text)> OnShowMessage;
    // The warning questions of the attestation period; true for Yes.
    std::function<bool(const std::string& question)> OnAskWarning;
    TReportCountSource* CountSource;

    // Page 0
    QWidget* ReportListPanel;
    TKindList* FReportList;
    TZeqGroupBox* GroupBox1;
    TZeqLabel* ReportHintLabel;
    QLabel* KindImage;
    // Pages 1, 2, 14
    TSelectionListPage* DriverPage;
    TSelectionListPage* VehiclePage;
    TSelectionListPage* BranchPage;
    // Page 3
    TZeqGroupBox* DrvSumWekGroupBox;
    TZeqRadioButton *rbSumWekCurrentWeek, *rbSumWekLastWeek, *rbSumWekInterval;
    TZeqWeekSelect* SumWekVonBisEdit;
    // Page 4
    TZeqGroupBox* ActAttActGroupBox;
    TZeqRadioButton *RBKrank, *RBUrlaub, *RBAusserhalb, *rbAndere, *rbRuhe, *rbBereitschaft;
    TZeqGroupBox* ActAttTimeGroupBox;
    TZeqLabel *AttVonLabel, *AttBisLabel, *AttCreatedLabel;
    TZeqDateEdit *AttVonEdit, *AttBisEdit, *AttCreatedEdit;
    QTimeEdit *AttVonTimeEdit, *AttBisTimeEdit;
    TZeqGroupBox* ActAttTimeGroupBox2;
    TZeqLabel *MultiIntervalLabel, *OneEachIntervalLabel;
    // Page 5
    TZeqGroupBox *CAddressGroupBox, *CContactGroupBox, *CPersonGroupBox;
    TZeqLabel *CCompanyLabel, *CStreetLabel, *CPLZLabel, *CCityLabel, *CCountryLabel, *CTelLabel, *CFaxLabel,
        *CEmailLabel, *CNameLabel, *CJobLabel;
    TJaqoEdit *CCompanyEdit, *CStreetEdit, *CPLZEdit, *CCityEdit, *CTelEdit, *CFaxEdit, *CEmailEdit,
        *CNameEdit, *CJobEdit;
    TZeqComboBox* CCountryCombo;
    TZeqLabel* HinweisLabel;
    // Page 6
    TZeqGroupBox* DrvActDayGroupBox;
    TZeqRadioButton *rbActDayToday, *rbActDayYesterday, *rbActDayInterval;
    TZeqLabel *ActDayVonLabel, *ActDayBisLabel;
    TZeqDateEdit *ActDayVonEdit, *ActDayBisEdit;
    TZeqCheckBox* SkipUnknownActivityDaysCB;
    // Pages 7 and 9
    TLoadingPage* DriversLoadingPage;
    TLoadingPage* VehiclesLoadingPage;
    // Page 8
    TZeqGroupBox* DrvInfGroupBox;
    TZeqRadioButton *rbInfThisMonth, *rbInfLastMonth, *rbInfInterval;
    TZeqLabel *InfVonLabel, *InfBisLabel;
    TZeqDateEdit *InfVonEdit, *InfBisEdit;
    // Page 10: boxes and flags by language bit
    TZeqGroupBox* LangGroupBox;
    std::array<TZeqCheckBox*, 22> LanguageBoxes;
    std::array<QLabel*, 22> LanguageFlags;
    // Page 11
    TZeqGroupBox* VerstossWahlGroupBox;
    TZeqCheckBox *VerstossEG5612006CB, *Verstoss200215EGCB, *VerstossWorkingTimeActCB, *VerstossCardEvents;
    TZeqCheckBox* VerstossIgnoreNoDataCB;
    // Page 12
    TZeqGroupBox* SumMonGroupBox;
    TZeqRadioButton *rbSumMonThisMonth, *rbSumMonLastMonth, *rbSumMonInterval;
    TZeqLabel *SumMonFromLabel, *SumMonToLabel, *FromMonthYearLabel, *ToMonthYearLabel;
    TZeqButton *FromMinusYearButton, *FromMinusMonthButton, *FromPlusMonthButton, *FromPlusYearButton;
    TZeqButton *ToMinusYearButton, *ToMinusMonthButton, *ToPlusMonthButton, *ToPlusYearButton;
    // Page 13
    TZeqGroupBox* AttPersonGroupBox;
    TZeqLabel *IncompleteLabel, *LicNumDriverLabel, *IncompleteNoteLabel, *LicNumLabel, *EntryDateLabel,
        *CompanyLabel;
    TJaqoEdit* DrivingLicenseNumberEdit;
    TZeqDateEdit* EntryDateEdit;
    TZeqComboBox* CompanyCombo;
    TZeqCheckBox* cbSkipAttest1;
    // Page 15
    TZeqGroupBox *DrvOvvTimeGroupBox, *DrvOvvInfGroupBox;
    TZeqLabel *DrvOvvTimeLabel, *DrvOvvInfLabel;
    TZeqRadioButton *DrvOvvNowRB, *DrvOvvLastActivityRB, *DrvOvvShortRB, *DrvOvvLongRB;

    std::string ReportKey;
    std::string KindTitle;
    std::string BranchFilter;
    bool Confirmed = false;
    bool AttestationMode = false;
    bool DefineBranchNow = false;
    bool CancelRequested = false;
    bool LoadingDrivers = false;
    bool LoadingVehicles = false;
    bool ListAll = false;
    std::string PreselectDriver, PreselectVehicle;
    TMonthInterval MonthRange{0};

    // A driver of the attestation whose data are incomplete, with its row of the driver list
    // (0 in attestation mode).
    struct TIncompleteDriver {
        int Row;
        TDriverData* Driver;
    };
    std::vector<TIncompleteDriver> AttestIncomplete;
    int IncompleteIndex = 0;
    std::vector<TCompanyData*> AttestCompanies;
    int CompanyIndex = 0;
    bool CompanyPageVisited = false;
    // Drivers left without a record: attestation mode never skips.
    std::set<std::string> SkippedDrivers() const;

    void ApplyLanguage();
    void FillDriverList(bool listAll);
    void FillVehicleList(bool listAll);
    void FillBranchList();
    void ReportListChange();
    void UpdateDayRadios();
    void UpdateInfRadios();

protected:
    void WeiterKnopfClick() override;
    void ZurueckKnopfClick() override;
    void PageChanged(int index) override;
    std::string HelpTopic() const override { return "66_usage_reports.htm"; }
    bool SelectAllRows(bool invert) override;
    bool PageEnter() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateKindPage();
    void CreateListPages();
    void CreateTwoWeeksPage();
    void CreateDaysPage();
    void CreatePeriodPage();
    void CreateInfKindsPage();
    void CreateMonthsPage();
    void CreateMonthButtons(int top, TZeqButton** buttons, std::array<void (TMonthInterval::*)(), 4> steps);
    void CreateCardOverviewPage();
    void CreateLoadingPages();
    void CreateAttestPeriodPage();
    void CreateAttestDriverPage();
    void CreateAttestCompanyPage();
    void CreateAttestLanguagesPage();
    void ApplyAttestPeriodLanguage();
    void ApplyAttestDriverLanguage();
    void ApplyAttestCompanyLanguage();
    void ApplyAttestLanguagesLanguage();
    void ApplyPageLanguage();
    void ResetPages();
    void RunModal(QWidget* owner);

    void Go(int page);
    void Confirm();
    bool NextOnKindPage();
    bool NextOnBranchKind();
    bool TakeSelectedDrivers();
    bool TakeSelectedVehicles();
    bool TakeSelectedBranches();
    void StorePeriod(int page);
    void EnterPage(int page);
    // True when data were found and Next may go on.
    bool RunLoading(TLoadingPage& page, bool& loading, int count, int partly, int partlyNote,
                    const std::function<int(const TLoadObserver&)>& load);
    void RunDriverLoading();
    void RunVehicleLoading();
    void UpdateListNext(const TSelectionListPage* page);
    void ShowMonthLabels();
    void MonthStep(void (TMonthInterval::*step)());
    int Today() const;
    int BranchRowCount() const;
    bool AskConfirm(const std::string& question);
    void ShowMessage(const std::string& text);
    void AddDriverRow(TDriverData& driver);
    void AddVehicleRow(TVehicleData& vehicle);

    // Page 4
    void ResetAttestPeriod();
    void PrepareAttestationMode();
    int CheckedActivityKind() const;
    bool NextOnAttestPeriod();
    bool ConfirmPeriodChecks();
    bool AskWarning(const std::string& question);
    void ShowError(const std::string& text);
    void GoToDriversOrCompany();
    // Page 13
    void CollectIncompleteDrivers();
    void FillCompanyCombo();
    void SelectCompanyInCombo(const std::string& branchId);
    void ShowIncompleteDriver(int index);
    void UpdateDriverNext();
    void StoreDriverInput();
    void NextOnAttestDriver();
    void BackOnAttestDriver();
    TListViewItem* IncompleteRow(int index) const;
    int SelectedDriverRowCount() const;
    // Page 5
    void CollectCompanies();
    void ShowCompany(const TCompanyData& branch);
    void ClearCompanyPage();
    bool CompanyPageComplete() const;
    void UpdateCompanyNext();
    void NormalizePhone(TJaqoEdit* edit);
    void StoreCompanyInput();
    void NextOnAttestCompany();
    void BackOnAttestCompany();
    void ShowCompanyAt(int index);
    // Page 10
    void TickInterfaceLanguage();
    bool AnyLanguageChecked() const;
    bool ToggleLanguageOfFlag(QObject* flag);
    void NextOnAttestLanguages();
    void BackOnAttestLanguages();
    void BackToPeriodOrDriver();

    TReportData* FJob = nullptr;
    std::unique_ptr<TReportCountSource> FCacheSource;
    std::map<std::string, QImage> FPictures;
};

// The one wizard that may be open.
extern TReportForm* ReportForm;

// The main window's entries: the wizard created into ReportForm, run once (a card being archived
// closes it as Cancel does) and freed. False when it did not run or was not finished.
bool RunReportWizard(QWidget* owner, TReportData& job, const std::string& driverKey,
                     const std::string& vehicleKey, bool& needsBranch);
bool RunAttestationWizard(QWidget* owner, TReportData& job);

} // namespace qelm
