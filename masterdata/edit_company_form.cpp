/*
 * Edits one company or branch in a modal dialog and writes it back only after OK. Execute fills
 * the controls from the settings, from an existing company or with blanks, then waits in the modal
 * loop. OKKnopfClick validates and sets Accepted, which Execute reads to decide whether the
 * entries go into the company. A new company is created only at that point and is kept in
 * NewCompany, from where ExecuteEditCompany passes it to the caller.
 */
#include "masterdata/edit_company_form.h"

#include "archive/company_table.h"
#include "archive/profiles_data.h"
#include "archive/profiles_list.h"
#include "controls/jaqo_edit.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/company_fields.h"
#include "masterdata/master_data_editor.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/qt_strings.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/settings.h"
#include "ui/xelt_help.h"
#include "ui/xelt_message.h"

#include <QKeyEvent>
#include <QPainter>

namespace qelm {

namespace {

constexpr int FormWidth = 614;
constexpr int FormHeight = 574;
constexpr int HeaderHeight = 60;

TZeqLabel* NewLabel(QWidget* parent, int left, int top, bool bold = false) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->SetFont(TFont("Tahoma", 8, bold ? fsBold : fsNone));
    label->move(left, top);
    return label;
}

} // namespace

TEditCompanyForm::TEditCompanyForm() : TForm(nullptr) {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    setWindowTitle("Qelm 3");
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->SetCaption("Qelm 3");
    TitleBar->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    SetAlign(TitleBar, alTop);
    HintLabel1 = NewLabel(this, 16, 25 + 14);
    HintLabel2 = NewLabel(this, 16, 25 + 32);

    auto* body = new QWidget(this);
    // The height of 380 is provisional; the body is cut to its contents once the profile box is
    // placed.
    body->setGeometry(10, 25 + HeaderHeight + 10, FormWidth - 20, 380);
    Fields = std::make_unique<TCompanyFields>(body, 0, body->width(), true);
    Fields->CTelEdit->installEventFilter(this);
    Fields->CFaxEdit->installEventFilter(this);
    // Qt emits activated only for a choice made by the user, so selecting a nation while the form
    // is being filled does not touch the phone numbers.
    QObject::connect(Fields->CCountryCombo, &QComboBox::activated, this, [this] { CCountryComboChange(); });

    CProfileGroupBox = new TZeqGroupBox(body);
    CProfileGroupBox->setGeometry(0, Fields->Bottom() + 8, body->width(), 50);
    ProfileLabel = NewLabel(CProfileGroupBox, 10, 21);
    ProfileCombo = new TZeqComboBox(CProfileGroupBox);
    ProfileCombo->setGeometry(150, 18, 250, 21);
    ProfileCombo->SetStyle(csOwnerDrawFixed);
    ProfileCombo->SetItemHeight(15);
    ProfileCombo->setMaxVisibleItems(15);
    ProfileCombo->OnDrawItem = [this](TZeqComboBoxBase*, int index, TCanvas& canvas, const TRect& rect,
                                      TOwnerDrawState state) {
        ProfileComboDrawItem(index, canvas, rect, (state & odSelected) != 0);
    };
    QObject::connect(ProfileCombo, &QComboBox::activated, this, [this] { CCountryComboChange(); });
    // QRect::bottom() is top + height - 1, hence the added 1: a box at 300 with height 50 has its
    // bottom at 349 and needs a body of 350. The hints below are placed from this final height.
    body->resize(body->width(), CProfileGroupBox->geometry().bottom() + 1);

    HintLabel = NewLabel(this, 16, body->geometry().bottom() + 12, true);
    HintLabel3 = NewLabel(this, 16, body->geometry().bottom() + 30);

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->resize(FormWidth, 45);
    SetAlign(ButtonPanel, alBottom);
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->move(FormWidth - 12 - AbbruchKnopf->width(), 11);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
    OKKnopf = new TZeqButton(ButtonPanel);
    // OK is placed from the left edge of Cancel, so Cancel has to be positioned first.
    OKKnopf->move(AbbruchKnopf->x() - 8 - OKKnopf->width(), 11);
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    RealignChildren(this);

    OnShowHelp = [](QWidget* owner, const std::string& topic) {
        TXeltHelp(Languages ? Languages->Folder : std::string()).ShowTopic(owner, topic);
    };
}

// Has to stand where TCompanyFields is complete, because the unique_ptr member deletes it.
TEditCompanyForm::~TEditCompanyForm() = default;

// Passing no company means a new one is to be entered. Returns false if the dialog cannot be
// registered or is cancelled; a given company is then unchanged, since the entries live only in
// the controls until OK.
bool TEditCompanyForm::Execute(QWidget* owner, TCompanyData* company, bool prefillFromSettings) {
    Accepted = false;
    NewCompany.reset();
    FPrefillFromSettings = prefillFromSettings;
    ApplyLanguage();
    // Runs before the company is loaded, so blanks or settings form the base and an existing
    // company's values are put on top.
    PrefillFromSettings();
    if (company) {
        Fields->LoadFromCompany(*company);
        Fields->SelectNation(company->Country);
        FillProfiles(company->ProfileId);
    } else {
        FillProfiles(1);
    }
    PlaceOver(owner);
    FFirstActivation = true;
    if (!TOpenDialogs::Instance().Register(ClassName, [this] { AbbruchKnopfClick(); }))
        return false;
    ShowModal();
    TOpenDialogs::Instance().Unregister(ClassName);
    if (!Accepted)
        return false;
    if (!company) {
        // Created after OK, so a cancelled dialog takes no id. The id comes from the table, or
        // from the settings when there is no table.
        NewCompany = std::make_unique<TCompanyData>(CompanyTable ? CompanyTable->NewCompanyId()
                                                                 : Settings->NewCompanyId());
        company = NewCompany.get();
    }
    Fields->StoreToCompany(*company);
    company->ProfileId = SelectedProfileId();
    if (CompanyTable)
        CompanyTable->Save();
    return true;
}

void TEditCompanyForm::ApplyLanguage() {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    HintLabel->SetCaption(LangText(2377));
    HintLabel1->SetCaption(LangText(2654));
    HintLabel2->SetCaption(LangText(2655));
    HintLabel3->SetCaption(LangText(2656));
    CProfileGroupBox->SetCaption(LangText(1011));
    ProfileLabel->SetCaption(LangText(3538) + ":");
    Fields->ApplyLanguage();
}

void TEditCompanyForm::PrefillFromSettings() {
    // Clearing removes entries that an earlier Execute may have left in the same form.
    if (!FPrefillFromSettings) {
        Fields->Clear();
        return;
    }
    Fields->LoadFromSettings();
    Fields->SelectNation(NationAbbreviation(Settings->CompanyCountry));
}

// Selects the row whose profile has the given id, or the first row if there is none. With ids 1, 4
// and 7, id 7 selects row 2 and id 9 selects row 0, whose id OK then stores. Without a profile
// list the combo stays empty.
void TEditCompanyForm::FillProfiles(int profileId) {
    const QSignalBlocker quiet(ProfileCombo);
    ProfileCombo->clear();
    if (!ProfilesList)
        return;
    TStringList<TProfilesData> names;
    ProfilesList->FillNames(names);
    int selected = 0;
    for (int i = 0; i < names.Count(); ++i) {
        // SelectedProfileId reads this pointer after the dialog closes, so the profile must live
        // at least that long.
        ProfileCombo->AddItem(names[i], names.Objects(i));
        if (names.Objects(i) && names.Objects(i)->Id == profileId && selected == 0)
            selected = i;
    }
    ProfileCombo->SetItemIndex(ProfileCombo->count() ? selected : -1);
}

int TEditCompanyForm::SelectedProfileId() const {
    const int index = ProfileCombo->ItemIndex();
    const auto* profile =
        index < 0 ? nullptr : static_cast<const TProfilesData*>(ProfileCombo->ItemObject(index));
    // An empty combo or a row without a profile yields 1, the id Execute also uses for a new
    // company.
    return profile ? profile->Id : 1;
}

void TEditCompanyForm::CCountryComboChange() {
    Fields->NormalizePhone(Fields->CTelEdit);
    Fields->NormalizePhone(Fields->CFaxEdit);
}

void TEditCompanyForm::ProfileComboDrawItem(int index, TCanvas& canvas, const TRect& rect,
                                            bool selected) const {
    canvas.Brush.Color = selected ? SkinHoverColor : ProfileCombo->Color();
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    // With no valid row, as in an empty combo, only the background is painted.
    if (index < 0 || index >= ProfileCombo->count())
        return;
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont("Tahoma", 8, 0, ProfileCombo->isEnabled() ? clBlack : SkinDisabledTextColor);
    TRect text{rect.Left + 3, rect.Top, rect.Right, rect.Bottom};
    canvas.DrawText(ToQString(ProfileCombo->ItemText(index)), text, DT_SINGLELINE | DT_NOPREFIX);
}

bool TEditCompanyForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && (watched == Fields->CTelEdit || watched == Fields->CFaxEdit))
        Fields->NormalizePhone(static_cast<TJaqoEdit*>(watched));
    return TForm::eventFilter(watched, event);
}

// Leaves the dialog open, since no modal result is set, and puts the focus where the entry is
// missing. Being void, it can be returned directly from OKKnopfClick.
void TEditCompanyForm::Refuse(int text, QWidget* control) {
    MsgBox.ShowError(LangText(text), this);
    control->setFocus();
}

// Checks name, city and nation in turn and reports only the first failure. Blanks do not count: "
// A " is one character and is refused, "AB" passes. Row 0 of the nation list is refused as well as
// no selection.
void TEditCompanyForm::OKKnopfClick() {
    if (Fields->CCompanyEdit->Text().trimmed().size() < 2)
        return Refuse(2658, Fields->CCompanyEdit);
    if (Fields->CCityEdit->Text().trimmed().size() < 2)
        return Refuse(2659, Fields->CCityEdit);
    if (Fields->CCountryCombo->ItemIndex() <= 0)
        return Refuse(3134, Fields->CCountryCombo);
    // Must be set before the modal loop ends, as Execute reads it right after ShowModal.
    Accepted = true;
    SetModalResult(mrOk);
}

void TEditCompanyForm::AbbruchKnopfClick() {
    Accepted = false;
    Close();
}

bool TEditCompanyForm::FormShortCut(QKeyEvent* event) {
    return HandleEditorKey(event->key(), {focusWidget(), OKKnopf, AbbruchKnopf, [this] { OKKnopfClick(); },
                                          [this] { AbbruchKnopfClick(); },
                                          [this] {
                                              // Tested when the key is pressed, so a handler
                                              // replaced or removed after construction is
                                              // respected.
                                              if (OnShowHelp)
                                                  OnShowHelp(this, HelpTopic);
                                          }});
}

void TEditCompanyForm::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // The name gets the focus only the first time the window is shown in each Execute; showing it
    // again later leaves the focus alone.
    if (FFirstActivation) {
        Fields->CCompanyEdit->setFocus();
        FFirstActivation = false;
    }
}

void TEditCompanyForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = SkinBackColor;
    c.FillRect({0, 0, width(), height()});
    c.Brush.Color = clWhite;
    c.FillRect({0, 25, width(), 25 + HeaderHeight});
}

std::function<decltype(ExecuteEditCompany)> ExecuteEditCompanyRunner;

bool ExecuteEditCompany(QWidget* owner, TCompanyData* branch, bool prefill,
                        std::unique_ptr<TCompanyData>& created) {
    if (ExecuteEditCompanyRunner)
        return ExecuteEditCompanyRunner(owner, branch, prefill, created);
    TEditCompanyForm editor;
    if (!editor.Execute(owner, branch, prefill))
        return false;
    // Reached only after OK. When an existing branch was edited NewCompany is empty, so created
    // becomes null; after a cancel it keeps its old value.
    created = std::move(editor.NewCompany);
    return true;
}

} // namespace qelm
