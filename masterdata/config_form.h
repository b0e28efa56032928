#pragma once

// The first-run wizard: language, data folders, own firm, time zone and a closing page, run
// 0 → 2 → 1 → 3 → 4. Finish creates the folder tree, writes the settings, takes over the older
// version's data file and stores the own firm as the main branch. Closing it ends the program.

#include "platform/ui/form.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QStackedWidget;

namespace qelm {

class TCompanyFields;
class TJaqoEdit;
class TJaqoLabel;
class TLibLanguage;
class TZeqBottomPanel;
class TZeqButton;
class TZeqCheckBox;
class TZeqComboBox;
class TZeqLabel;
class TZeqLangCombo;
class TZeqSimpleTitlePanel;

class TConfigForm : public TForm {
public:
    static constexpr const char* ClassName = "TConfigForm";
    static constexpr int FormWidth = 694;
    static constexpr int FormHeight = 520;
    static constexpr int SampleLineCount = 15;

    TConfigForm();
    ~TConfigForm() override;

    // Shows the wizard modally; true after Finish, with the own firm stored.
    bool Execute(QWidget* owner);
    // Ends the program at once; nothing entered is written.
    void AbbruchKnopfClick();
    void WeiterKnopfClick();
    void ZurueckKnopfClick();
    int PageIndex() const;
    bool CompanyPageValid() const;

    TZeqSimpleTitlePanel* TitlePanel;
    TZeqLabel *CapLabel, *SubCapLabel;
    QStackedWidget* _Notebook;
    TZeqBottomPanel* ButtonPanel;
    TZeqButton *ZurueckKnopf, *WeiterKnopf, *AbbruchKnopf;

    QWidget* LangPanel;
    std::vector<TZeqLabel*> LangLabels;
    TZeqLangCombo* LangComboBox;

    std::unique_ptr<TCompanyFields> Fields;
    TJaqoLabel* HintLabel;

    TJaqoEdit *BaseFolder1Edit, *BaseFolder2Edit, *ImportFolderEdit;
    TZeqButton *BrowseBaseFolder1Button, *BrowseBaseFolder2Button, *BrowseImportButton;
    TZeqCheckBox* cbDoubleSave;
    TZeqLabel *PathLabel1, *PathLabel2, *PathLabel3, *PathLabel4, *PathLabel5, *PathLabel6;

    TZeqComboBox* TimeZoneComboBox;
    TZeqCheckBox* SommerzeitCB;
    TZeqLabel *TimeZoneLabel, *TimeLabel1, *TimeLabel2, *TimeLabel3, *TimeLabel4, *TimeLabel5, *TimeLabel6,
        *TimeLabel7;

    TZeqLabel *NotesLabel1, *NotesLabel2, *NotesLabel4;
    QWidget* SavePanel;

    bool Finished = false;

protected:
    bool FormShortCut(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent*) override;

private:
    void BuildLanguagePage(QWidget* page);
    void BuildCompanyPage(QWidget* page);
    void BuildFoldersPage(QWidget* page);
    void BuildTimeZonePage(QWidget* page);
    void BuildFinishPage(QWidget* page);
    QWidget* AddPage();

    void ApplyLanguage();
    void FillLanguages();
    void FillSampleLines();
    void LanguageChanged();
    void FillCompanyPage();
    void SelectSettingsNation();
    void FillTimeZonePage();
    void RefillTimeZones();
    void ShowPage(int page);
    void _NotebookPageChanged();
    void CCompanyEditChange();
    void cbDoubleSaveClick();
    void Browse(TJaqoEdit* edit);
    bool StoreFolders();
    void Finish();
    void RunOldDataImport();
    void SaveCompany();

    // The libraries in chooser order: the current one first.
    std::vector<TLibLanguage*> FChooserLanguages;
};

// The first-run wizard over the owner; true when it was finished.
bool ExecuteConfigWizard(QWidget* owner);
// Tests answer the window in its place while set.
extern std::function<decltype(ExecuteConfigWizard)> ExecuteConfigWizardRunner;

} // namespace qelm
