/*
 * Runs the setup wizard as one modal dialog and turns its entries into settings and a stored
 * company. Execute loads the controls, shows the first page and waits; the two buttons then move
 * through the pages by way of ShowPage, which resets captions and button states through
 * _NotebookPageChanged. Folders and time zone go into Settings as their pages are left forwards,
 * and Finish writes them out. Company entries stay in Fields until the modal loop has ended and
 * SaveCompany runs. Finish, closeEvent and Execute share Finished to tell completion from
 * cancelling.
 */
#include "masterdata/config_form.h"

#include "archive/company_table.h"
#include "controls/jaqo_edit.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_label.h"
#include "masterdata/company_fields.h"
#include "masterdata/folder_checks.h"
#include "masterdata/old_data_import.h"
#include "platform/rtl/strings.h"
#include "platform/ui/open_dialogs.h"
#include "startup/entry/program_entry.h"
#include "startup/languages.h"
#include "startup/settings.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QStackedWidget>

namespace qelm {

namespace {

// The page that Next leads to, and Back from it.
int NextPage(int page) {
    // Indexed by position in the stack, not by step, so page 2 leads to 1 and the last page maps
    // to itself. The page must lie between 0 and 4.
    static constexpr int next[] = {2, 3, 1, 4, 4};
    return next[page];
}

int PriorPage(int page) {
    static constexpr int prior[] = {0, 2, 0, 1, 3};
    return prior[page];
}

bool SeveralLanguages() {
    return Languages && Languages->Count() > 1;
}

// An empty folder stays empty instead of turning into the root "/"; "/data" becomes "/data/" and
// "/data/" is left alone.
std::string WithFinalSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

} // namespace

// Defined here because the unique_ptr member needs the complete TCompanyFields, which the header
// only forward-declares.
TConfigForm::~TConfigForm() = default;

bool TConfigForm::Execute(QWidget* owner) {
    Finished = false;
    ZurueckKnopf->setVisible(true);
    FillLanguages();
    FillCompanyPage();
    FillTimeZonePage();
    BaseFolder1Edit->SetTextUTF8(Settings->DataFolder1);
    BaseFolder2Edit->SetTextUTF8(Settings->DataFolder2);
    ImportFolderEdit->SetTextUTF8(Settings->ImportFolder);
    cbDoubleSave->SetChecked(Settings->DoubleSave);
    cbDoubleSaveClick();
    SavePanel->hide();
    PlaceOver(owner);
    // ApplyLanguage writes the language page's headings whatever page is shown, so ShowPage has to
    // follow it.
    ApplyLanguage();
    ShowPage(SeveralLanguages() ? 0 : 2);
    if (!TOpenDialogs::Instance().Register(ClassName, [this] { AbbruchKnopfClick(); }))
        return false;
    ShowModal();
    TOpenDialogs::Instance().Unregister(ClassName);
    if (Finished)
        SaveCompany();
    return Finished;
}

int TConfigForm::PageIndex() const {
    return _Notebook->currentIndex();
}

void TConfigForm::ShowPage(int page) {
    _Notebook->setCurrentIndex(page);
    _NotebookPageChanged();
}

void TConfigForm::_NotebookPageChanged() {
    // Both buttons start out visible and enabled, so no state of the previous page lingers; the
    // branches below apply only the exceptions.
    for (TZeqButton* button : {ZurueckKnopf, WeiterKnopf}) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    ZurueckKnopf->SetCaption(LangText(1662));
    WeiterKnopf->SetCaption(LangText(1663));
    const int page = PageIndex();
    static constexpr int subCaptions[] = {2323, 2936, 2937, 2938, 2939};
    CapLabel->SetCaption(page == 0 ? Format(LangText(2934), "Qelm 3") : LangText(2328));
    SubCapLabel->SetCaption(LangText(subCaptions[page]));
    if (page == 0)
        ZurueckKnopf->setEnabled(false);
    else if (page == 1)
        WeiterKnopf->setEnabled(CompanyPageValid());
    else if (page == 2)
        ZurueckKnopf->setEnabled(SeveralLanguages());
    else if (page == 4)
        WeiterKnopf->SetCaption(LangText(1772));
    // Before the window is visible no focus is set; showEvent makes up for that on page 0.
    if (isVisible() && WeiterKnopf->isEnabled())
        WeiterKnopf->setFocus();
}

void TConfigForm::WeiterKnopfClick() {
    const int page = PageIndex();
    ZurueckKnopf->setEnabled(true);
    if (page == 2 && !StoreFolders())
        return;
    if (page == 3) {
        Settings->UseSummerTime = SommerzeitCB->GetChecked();
        Settings->TimeZone = TimeZoneComboBox->ItemIndex();
    }
    if (page == 4)
        return Finish();
    ShowPage(NextPage(page));
}

void TConfigForm::ZurueckKnopfClick() {
    const int page = PageIndex();
    // With a single language page 2 is the first step, and PriorPage would lead to the language
    // page.
    if (page == 2 && !SeveralLanguages())
        return;
    ShowPage(PriorPage(page));
}

bool TConfigForm::StoreFolders() {
    const TCheckedFolders folders{BaseFolder1Edit->TextUTF8(), BaseFolder2Edit->TextUTF8(),
                                  ImportFolderEdit->TextUTF8(), cbDoubleSave->GetChecked()};
    bool dataFolderChanged = false;
    // The check gets the old data folder, so it has to run before the settings are overwritten; a
    // refusal leaves them as they were.
    if (!CheckFolders(folders, Settings->DataFolder1, dataFolderChanged, DialogUser(this)))
        return false;
    Settings->DataFolder1 = WithFinalSlash(folders.DataFolder1);
    Settings->DataFolder2 = WithFinalSlash(folders.DataFolder2);
    Settings->ImportFolder = WithFinalSlash(folders.ImportFolder);
    Settings->DoubleSave = folders.DoubleSave;
    // The company page comes after this one, so it is refilled from the reloaded table before the
    // user reaches it.
    if (dataFolderChanged && CompanyTable) {
        CompanyTable->Reload();
        FillCompanyPage();
    }
    return true;
}

bool TConfigForm::CompanyPageValid() const {
    return !Fields->CCompanyEdit->Text().trimmed().isEmpty() &&
           !Fields->CCityEdit->Text().trimmed().isEmpty() && Fields->CCountryCombo->ItemIndex() >= 0;
}

void TConfigForm::CCompanyEditChange() {
    // Fields may also change while another page is shown, as when StoreFolders refills them on
    // page 2, and Next then belongs to that page.
    if (PageIndex() == 1)
        WeiterKnopf->setEnabled(CompanyPageValid());
}

void TConfigForm::cbDoubleSaveClick() {
    BaseFolder2Edit->setEnabled(cbDoubleSave->GetChecked());
    BrowseBaseFolder2Button->setEnabled(cbDoubleSave->GetChecked());
}

void TConfigForm::Browse(TJaqoEdit* edit) {
    std::string folder = edit->TextUTF8();
    if (BrowseFolder(this, folder, true))
        edit->SetTextUTF8(folder);
}

void TConfigForm::Finish() {
    Settings->EnsureDataFolders();
    Settings->Save();
    RunOldDataImport();
    // Set before the modal result, because closeEvent refuses to close the window while this is
    // false.
    Finished = true;
    SetModalResult(mrOk);
}

void TConfigForm::RunOldDataImport() {
    const std::string folder = Settings->DataFolder1;
    if (HasNewData(folder) || !HasOldData(folder))
        return;
    SavePanel->show();
    SavePanel->raise();
    // The buttons are disabled before events are processed, so a waiting click cannot start Finish
    // a second time. Processing them lets the panel appear before the import blocks the thread.
    WeiterKnopf->setEnabled(false);
    ZurueckKnopf->setEnabled(false);
    QCoreApplication::processEvents();
    setEnabled(false);
    ImportOldData(folder);
    SavePanel->hide();
    QCoreApplication::processEvents();
}

void TConfigForm::SaveCompany() {
    if (!CompanyTable)
        return;
    TCompanyData* company = CompanyTable->MainCompany();
    // Without a main company one is created under a new id. The raw pointer is taken first,
    // because the move gives up ownership.
    if (!company) {
        auto created = std::make_unique<TCompanyData>(CompanyTable->NewCompanyId());
        company = created.get();
        CompanyTable->Add(std::move(created));
    }
    Fields->StoreToCompany(*company);
    CompanyTable->Save();
}

void TConfigForm::AbbruchKnopfClick() {
    HaltProgram();
}

bool TConfigForm::FormShortCut(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter advances only while Next itself has the focus, so pressing it in an edit does not
        // leave the page.
        if (!WeiterKnopf->isEnabled() || focusWidget() != WeiterKnopf)
            return false;
        WeiterKnopfClick();
        return true;
    case Qt::Key_Escape:
    case Qt::Key_F1:
        return true;
    default:
        return false;
    }
}

bool TConfigForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == Fields->CTelEdit || watched == Fields->CFaxEdit))
        Fields->NormalizePhone(static_cast<TJaqoEdit*>(watched));
    return TForm::eventFilter(watched, event);
}

void TConfigForm::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    if (PageIndex() == 0 && WeiterKnopf->isEnabled())
        WeiterKnopf->setFocus();
}

void TConfigForm::closeEvent(QCloseEvent* event) {
    if (Finished)
        event->accept();
    else
        event->ignore();
}

std::function<decltype(ExecuteConfigWizard)> ExecuteConfigWizardRunner;

bool ExecuteConfigWizard(QWidget* owner) {
    if (ExecuteConfigWizardRunner)
        return ExecuteConfigWizardRunner(owner);
    TConfigForm wizard;
    return wizard.Execute(owner);
}

} // namespace qelm
