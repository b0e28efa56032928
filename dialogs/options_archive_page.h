#pragma once
// The options dialog's archive page: when card and download-key data are archived, the file
// extension of new card files, and the data, backup, message and import folders with their checks.
#include "dialogs/options_page.h"

namespace qelm {

// The extension recommended for a nation code: "C1B" for 17, "TGD" for 15, else "DDD".
std::string RecommendedExtension(int nation);
// An item of the extension box as shown: "C1B (France)".
std::string ExtensionItemCaption(const std::string& extension);

class TArchivePage : public TOptionsPage {
public:
    explicit TArchivePage(TOptionenForm& form);

    void ApplyLanguage() override;
    void Fill() override;
    void WriteBack(TOptionsChanges& changes) override;
    void UpdateDayCaptions();
    // The enabled states that follow the radios and check boxes (CAlwaysRBClick).
    void UpdateEnablings();
    // The folder checks of OK: the first failure shows its message on this page and gives false.
    bool CheckFolders();
    // Offers the extension recommended for the company's country; never stops the OK.
    void AskExtension();
    bool ExtensionMatchesCountry() const;
    void BrowseFolderButtonClick(TJaqoEdit* edit);

    TZeqGroupBox* CardGroup;
    TZeqRadioButton* CAlwaysRB;
    TJaqoEdit* CAlwaysEdit;
    TZeqRadioButton* CNeverRB;
    TZeqRadioButton* CAskRB;
    TJaqoEdit* CAskEdit;
    TZeqLabel* LabelFileExtension;
    TZeqComboBox* cbFileExtension;
    TZeqGroupBox* KeyGroup;
    TZeqCheckBox* MArchiveCB;
    TZeqRadioButton* DelAlwaysRB;
    TZeqRadioButton* DelNeverRB;
    TZeqRadioButton* DelAskRB;
    TZeqCheckBox* MCArchiveCB;
    TZeqGroupBox* FolderGroup;
    TZeqLabel* BaseFolder1Label;
    TJaqoEdit* BaseFolder1Edit;
    TZeqButton* BrowseBaseFolder1Button;
    TZeqCheckBox* cbDoubleSave;
    TZeqLabel* BaseFolder2Label;
    TJaqoEdit* BaseFolder2Edit;
    TZeqButton* BrowseBaseFolder2Button;
    TZeqLabel* MessageFolderLabel;
    TJaqoEdit* MessageFolderEdit;
    TZeqButton* BrowseMessageButton;
    TZeqLabel* ImportFolder1Label;
    TJaqoEdit* ImportFolderEdit1;
    TZeqButton* BrowseImportButton1;
    TZeqLabel* ImportFolder2Label;
    TJaqoEdit* ImportFolderEdit2;
    TZeqButton* BrowseImportButton2;
    TZeqLabel* ImportIntervalLabel;
    TJaqoEdit* ImportIntervalEdit;
    TZeqLabel* SecondsLabel;

private:
    void CreateCardGroup();
    void CreateKeyGroup();
    void CreateFolderGroup();
    TJaqoEdit* NewFolderRow(int top, int hint, TZeqLabel*& label, TZeqButton*& button, bool readOnly);
    bool Fail(int text);
};

} // namespace qelm
