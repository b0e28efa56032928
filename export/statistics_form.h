#pragma once
// The statistics wizard: the user picks one of the eight statistics, the drivers or branches and
// the period; the loading page collects the results into the request, which the caller prints.
#include "export/stat_data.h"
#include "reportforms/wizard_frame.h"
#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <string>

class QLabel;

namespace qelm {

class TDriverData;
class TLoadingPage;
class TSelectionListPage;
class TStatList;
class TZeqCheckBox;
class TZeqDateEdit;
class TZeqGroupBox;
class TZeqLabel;
class TZeqRadioButton;

namespace stat_page {
enum : int {
    Kind = 0,        // "Reportauswahl"
    Drivers = 1,     // "Fahrerauswahl"
    LoadDrivers = 2, // "LoadDrivers"
    Period = 3,      // "InfInterval"
    Branches = 4,    // "Companyauswahl"
    LastDay = 5,     // "IntervallAvgZwk"
    Count = 6,
};
}

class TStatisticsForm : public TWizardFrame {
public:
    explicit TStatisticsForm(QWidget* owner = nullptr);
    ~TStatisticsForm() override;

    // True when the user chose the print preview; the request then holds the results. The
    // vehicle key is accepted and not used.
    bool Execute(QWidget* owner, TStatData& statData, const std::string& driverId,
                 const std::string& vehicleId);
    void AbbruchKnopfClick() override;
    void WeiterKnopfClick() override;
    void ZurueckKnopfClick() override;
    // The collection into the request with the loading page's progress; the page estimate.
    int CollectData();
    // The rounded estimate, as the page warning shows it.
    static int ApproxPageCount(int pages);

    // What the wizard asks of its surroundings; tests put their own in.
    std::function<int()> OnGetToday;
    std::function<void(const std::string& text)> OnShowError;
    TStatDayModels* DayModels;

    // Page "Reportauswahl"
    QWidget* StatListPanel;
    TStatList* FStatList;
    TZeqGroupBox* GroupBox1;
    TZeqLabel* StatHintLabel;
    QLabel* KindImage;
    // Pages "Fahrerauswahl" and "Companyauswahl"
    TSelectionListPage* DriverPage;
    TSelectionListPage* BranchPage;
    // Page "LoadDrivers"
    TLoadingPage* LoadingPage;
    // Page "InfInterval"
    TZeqGroupBox* DrvInfGroupBox;
    TZeqRadioButton *rbInfThisMonth, *rbInfLastMonth, *rbInfInterval;
    TZeqLabel *InfFromLabel, *InfToLabel;
    TZeqDateEdit *InfVonEdit, *InfBisEdit;
    TZeqCheckBox* IgnoreNoDataCheckBox;
    // Page "IntervallAvgZwk"
    TZeqGroupBox* AvgZwgGroupBox;
    TZeqLabel* AvgZwgLabel;
    TZeqDateEdit* AvgZwgBisEdit;

    bool PrintResult = false;
    bool CancelRequested = false;
    bool Loading = false;
    std::string BranchFilter;
    std::string PreselectDriverId;
    std::string KindCaption;
    std::string KindCode;

    void ApplyLanguage();
    void FillDriverList();
    void FillCompanyList();
    void UpdateKindHint();
    void SyncIntervalRadio();

protected:
    void PageChanged(int index) override;
    std::string HelpTopic() const override { return {}; }
    bool SelectAllRows(bool invert) override;
    void wheelEvent(QWheelEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateKindPage();
    void CreateListPages();
    void CreatePeriodPage();
    void CreateLastDayPage();
    void ResetPages();

    bool NextOnKindPage();
    bool NextOnSingleBranch();
    bool TakeSelectedDrivers();
    bool TakeSelectedBranches();
    void StorePeriod();
    void RunLoading();
    void AddStatDriver(TDriverData& driver);
    void AddDriverRow(TDriverData& driver);
    void CollectActive();
    void UpdateListNext(const TSelectionListPage* page);
    void ShowError(const std::string& text);
    void Go(int page);
    int Today() const;
    int BranchRowCount() const;

    TStatData* FStat = nullptr;
    std::unique_ptr<TStatDayModels> FCacheModels;
    std::map<std::string, QImage> FPictures;
};

// The one statistics wizard that may be open.
extern TStatisticsForm* StatisticsForm;

// The main window's statistics command: a new request, the wizard run once (a card being archived
// closes it as Cancel does) and, when confirmed, the print preview of the pages.
void ExecuteStatistics(QWidget* owner, const std::string& driverKey, const std::string& vehicleKey);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteStatistics)> ExecuteStatisticsRunner;
// The request's pages in the print preview in its orientation; nothing while a preview is open.
void PrintStatistics(QWidget* owner, TStatData& stat);

} // namespace qelm
