/*
 * Shows one driver in a header and four tabbed pages and writes the entries back to the record, or
 * to a new manual driver when none is given. The constructor builds the controls once; Execute
 * then sets EditMode, empties the fields, fills the lists, loads the record or presets a new one,
 * runs the window and stores after OK. EditMode steers the rest: 0 is a new driver, 1 a manual
 * one, 2 and 3 are the others, whose names, birth date and language are locked and not stored. On
 * the licence page card data goes before manual data, and the lock a field gets on loading decides
 * later whether it is written.
 */
#include "masterdata/edit_driver_form.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/save_failures.h"
#include "controls/calendar_form_base.h"
#include "controls/label_fit.h"
#include "controls/skin_colors.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_page_control.h"
#include "controls/zeq_page_control_tab.h"
#include "controls/zeq_tnt_memo.h"
#include "masterdata/company_fields.h"
#include "masterdata/nation_list.h"
#include "masterdata/select_picture_form.h"
#include "platform/rtl/date_time.h"
#include "platform/rtl/strings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/settings.h"

#include <QSignalBlocker>
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace qelm {

namespace {

constexpr int ClientWidth = 623;
constexpr int ClientHeight = 551;
constexpr int PhotoWidth = 85;
constexpr int Row = 26;
// Two columns of label and edit: the second is the first moved right by 295 (10 to 305, 140 to
// 435). The builders place row n at 10 + n * Row, so the third row of a page lies at 10 + 2 * 26 =
// 62.
constexpr int Left1 = 10, Edit1 = 140, Left2 = 305, Edit2 = 435, EditWidth = 150;
// A control alone on its row, from the first edit column to the right edge of the second.
constexpr int RowWidth = Edit2 + EditWidth - Edit1;
// LanguageComboWidth is both the first width and the lower limit in FitLanguageCombo.
// LanguageTextLeft is used for drawing and for measuring, so the two stay in step when it changes.
constexpr int LanguageComboWidth = 50, LanguageTextLeft = 1;

// Entries 1 to 141 of the language-code table; the position is the entry's object.
constexpr std::array<const char*, 142> LanguageCodes = {
    "aa", "ab", "af", "am", "ar", "as", "ay", "az", "ba", "be", "bg", "bh", "bi", "bn", "bo", "br",
    "ca", "co", "cs", "cy", "da", "de", "dz", "el", "en", "eo", "es", "et", "eu", "fa", "fi", "fj",
    "fo", "fr", "fy", "ga", "gd", "gl", "gn", "gu", "ha", "hi", "he", "hr", "hu", "hy", "ia", "id",
    "ie", "ik", "in", "is", "it", "iu", "iw", "ja", "ji", "jw", "ka", "kk", "kl", "km", "kn", "ko",
    "ks", "ku", "ky", "la", "ln", "lo", "lt", "lv", "mg", "mi", "mk", "ml", "mn", "mo", "mr", "ms",
    "mt", "my", "na", "ne", "nl", "no", "oc", "om", "or", "pa", "pl", "ps", "pt", "qu", "rm", "rn",
    "ro", "ru", "rw", "sa", "sd", "sg", "sh", "si", "sk", "sl", "sm", "sn", "so", "sq", "sr", "ss",
    "st", "su", "sv", "sw", "ta", "te", "tg", "th", "ti", "tk", "tl", "tn", "to", "tr", "ts", "tt",
    "tw", "ug", "uk", "ur", "uz", "vi", "vo", "wo", "xh", "yi", "yo", "za", "zh", "zu"};

// Text and stored value of the status list.
constexpr std::array<std::pair<int, int>, 8> Statuses = {
    {{2665, 1}, {2666, 2}, {2667, 3}, {2668, 4}, {2669, 5}, {2670, 6}, {2671, 7}, {2638, 8}}};

// The list item's pointer is used as a plain number: it points at nothing and must not be
// dereferenced or freed. ValueOf turns it back.
void* ObjectOf(int value) {
    return reinterpret_cast<void*>(static_cast<std::intptr_t>(value));
}
// The index must be that of an existing entry; callers with a selection that may be -1 test it
// first.
int ValueOf(const TZeqComboBox* list, int index) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(list->ItemObject(index)));
}
// Leaves nothing selected when no entry has the value. The lists filled here hold values from 1
// up, so -1 serves to clear the selection.
void SelectByObject(TZeqComboBox* list, int value) {
    list->SetItemIndex(-1);
    for (int i = 0; i < list->count(); ++i)
        if (ValueOf(list, i) == value)
            list->SetItemIndex(i);
}

// The lock is more than looks: StoreLicence asks ReadOnly() to tell a card value from an entered
// one. The colour can't stand in for it, since the names of a manual driver have the mandatory
// colour and are still editable.
void SetLocked(TJaqoEdit* edit, bool locked) {
    edit->SetReadOnly(locked);
    SetFieldColor(edit, locked ? MandatoryFieldColor : clWhite);
}

// A date of 0 or less counts as not set and gives an empty field instead of a formatted day zero.
std::string CardDateText(double date) {
    return date > 0 ? FormatDateTime(DateFormatText, date) : std::string();
}

} // namespace

// The card page is built last because its closing loop sets up the nation lists of the contact and
// licence pages too, which must exist by then. Texts and most list entries are missing until
// Execute calls ApplyLanguage.
TEditDriverForm::TEditDriverForm()
    : TMasterDataEditor(ClientWidth, ClientHeight, PhotoWidth, ClassName, HelpTopic) {
    BuildHeader();
    BuildPersonnelPage();
    BuildContactPage();
    BuildLicencePage();
    BuildCardPage();
    ShowPage(0);
    OnSelectPicture = ExecuteSelectDrvPicture;
    for (TJaqoEdit* edit : {FirstnamesEdit, StreetEdit, CityEdit})
        edit->OnChange = [edit] { CapitalizeEditText(edit); };
}

TEditDriverForm::~TEditDriverForm() = default;

void TEditDriverForm::BuildHeader() {
    QWidget* g = HeaderGroup;
    AddLabel(g, Left1, 20, 1958);
    TitleCombo = NewList(g, Edit1, 20, 100);
    // The title list shares its drawing with the status list; the handler passes on the list it
    // was called for.
    TitleCombo->OnDrawItem = [this](TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect,
                                    TOwnerDrawState state) {
        StatusComboDrawItem(list, index, canvas, rect, (state & odSelected) != 0);
    };
    AddLabel(g, Left1, 20 + Row, 1080);
    FirstnamesEdit = NewEdit(g, Edit1, 20 + Row, 300, 80);
    AddLabel(g, Left1, 20 + 2 * Row, 1081);
    SurnameEdit = NewEdit(g, Edit1, 20 + 2 * Row, 300, 80);
    AddLabel(g, Left1, 20 + 3 * Row, 1083);
    BirthdateEdit = NewDateEdit(g, Edit1, 20 + 3 * Row, false);
    AddLabel(g, 260, 20 + 3 * Row, 1079);
    LanguageCombo = NewList(g, 390, 20 + 3 * Row, LanguageComboWidth);
    // The entries are two-letter codes, and the handler draws the language's name in their place.
    // Code that reads ItemText therefore gets the code, which is also what the record stores.
    LanguageCombo->OnDrawItem = [this](TZeqComboBoxBase*, int index, TCanvas& canvas, const TRect& rect,
                                       TOwnerDrawState state) {
        LanguageComboDrawItem(index, canvas, rect, (state & odSelected) != 0);
    };
}

void TEditDriverForm::BuildPersonnelPage() {
    QWidget* p = Page(0);
    AddLabel(p, Left1, 10, 1526);
    CompanyCombo = NewList(p, Edit1, 10, RowWidth);
    CompanyCombo->OnDrawItem = [](TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect,
                                  TOwnerDrawState state) {
        DrawBranchItem(list, index, canvas, rect, (state & odSelected) != 0, 1);
    };
    AddLabel(p, Left1, 10 + Row, 1650);
    PositionEdit = NewEdit(p, Edit1, 10 + Row, EditWidth, 50);
    AddLabel(p, Left2, 10 + Row, 2664);
    DivisionEdit = NewEdit(p, Edit2, 10 + Row, EditWidth, 30);
    DivisionEdit->setObjectName("DivisionEdit");
    AddLabel(p, Left1, 10 + 2 * Row, 1962);
    PersNumberEdit = NewEdit(p, Edit1, 10 + 2 * Row, EditWidth, 20);
    AddLabel(p, Left2, 10 + 2 * Row, 2663);
    StatusCombo = NewList(p, Edit2, 10 + 2 * Row, EditWidth);
    StatusCombo->OnDrawItem = [this](TZeqComboBoxBase* list, int index, TCanvas& canvas, const TRect& rect,
                                     TOwnerDrawState state) {
        StatusComboDrawItem(list, index, canvas, rect, (state & odSelected) != 0);
    };
    AddLabel(p, Left1, 10 + 3 * Row, 1963);
    EntryDateEdit = NewDateEdit(p, Edit1, 10 + 3 * Row, true);
    AddLabel(p, Left2, 10 + 3 * Row, 1964);
    ExitDateEdit = NewDateEdit(p, Edit2, 10 + 3 * Row, true);
    AddLabel(p, Left1, 10 + 4 * Row, 2662);
    HolidayEdit = NewNumberEdit(p, Edit1, 10 + 4 * Row, 40, 2);
    OPNVCheckBox = new TZeqCheckBox(p);
    OPNVCheckBox->setGeometry(Left2, 10 + 4 * Row + 2, 280, 17);
    AddLabel(p, Left1, 10 + 5 * Row, 2480);
    RemarkEdit = new TZeqTntMemo(p);
    RemarkEdit->setGeometry(Edit1, 10 + 5 * Row, RowWidth, 80);
}

void TEditDriverForm::BuildContactPage() {
    QWidget* p = Page(1);
    AddLabel(p, Left1, 10, 1642);
    StreetEdit = NewEdit(p, Edit1, 10, RowWidth, 80);
    AddLabel(p, Left1, 10 + Row, 1643);
    PLZEdit = NewEdit(p, Edit1, 10 + Row, EditWidth, 10);
    AddLabel(p, Left2, 10 + Row, 1644);
    CityEdit = NewEdit(p, Edit2, 10 + Row, EditWidth, 80);
    AddLabel(p, Left1, 10 + 2 * Row, 1108);
    CountryCombo = NewList(p, Edit1, 10 + 2 * Row, EditWidth);
    AddLabel(p, Left1, 10 + 3 * Row, 1647);
    TelEdit = NewEdit(p, Edit1, 10 + 3 * Row, EditWidth, 30);
    AddLabel(p, Left2, 10 + 3 * Row, 1961);
    CellEdit = NewEdit(p, Edit2, 10 + 3 * Row, EditWidth, 30);
    AddLabel(p, Left1, 10 + 4 * Row, 1646);
    EMailEdit = NewEdit(p, Edit1, 10 + 4 * Row, RowWidth, 80);
    // Street and city are left out of this limit, as they may need letters beyond ASCII.
    for (TJaqoEdit* edit : {PLZEdit, TelEdit, CellEdit, EMailEdit})
        edit->SetValidChars(PrintableAscii());
}

void TEditDriverForm::BuildLicencePage() {
    QWidget* p = Page(2);
    AddLabel(p, Left1, 10, 1071);
    LicenseNoEdit = NewEdit(p, Edit1, 10, EditWidth, 20);
    LicenseManualCB = new TZeqCheckBox(p);
    LicenseManualCB->setGeometry(Left2, 12, 280, 17);
    // The handler also runs by direct call from Execute and LoadLicence, so it must work without a
    // user's click.
    LicenseManualCB->OnClick = [this] { LicenseManualCBClick(); };
    // The issuing state has a row of its own, room for the longest country name of any language.
    AddLabel(p, Left1, 10 + Row, 1072);
    LicenseCountryCombo = NewList(p, Edit1, 10 + Row, EditWidth);
    AddLabel(p, Left1, 10 + 2 * Row, 1073);
    LicenseAuthEdit = NewEdit(p, Edit1, 10 + 2 * Row, RowWidth, 80);
    AddLabel(p, Left1, 10 + 3 * Row, 1074);
    LicenseValidToEdit = NewDateEdit(p, Edit1, 10 + 3 * Row, false);
    AddLabel(p, Left2, 10 + 3 * Row, 2924);
    LicenseLastCheckedEdit = NewDateEdit(p, Edit2, 10 + 3 * Row, false);
    AddLabel(p, Left1, 10 + 4 * Row, 2925);
    TokenCreatedEdit = NewEdit(p, Edit1, 10 + 4 * Row, EditWidth, 30);
    // Only tells whether a token is assigned; the text is set by ResetFields and LoadLicence and
    // is not read back.
    TokenCreatedEdit->setEnabled(false);
    AddLabel(p, Left1, 10 + 5 * Row, 2477);
    ADRNoEdit = NewEdit(p, Edit1, 10 + 5 * Row, EditWidth, 30);
    AddLabel(p, Left2, 10 + 5 * Row, 2478);
    ADRValidToEdit = NewDateEdit(p, Edit2, 10 + 5 * Row, true);
    AddLabel(p, Left1, 10 + 6 * Row, 2482);
    ADRKlassenEdit = NewEdit(p, Edit1, 10 + 6 * Row, EditWidth, 30);
    // Row 7 stays empty to set this group apart: the row above lies at 10 + 6 * 26 = 166, this one
    // at 218 instead of 192.
    AddLabel(p, Left1, 10 + 8 * Row, 3526);
    CPCNoEdit = NewEdit(p, Edit1, 10 + 8 * Row, EditWidth, 30);
    AddLabel(p, Left2, 10 + 8 * Row, 3527);
    CPCValidToEdit = NewDateEdit(p, Edit2, 10 + 8 * Row, true);
    for (TJaqoEdit* edit : {LicenseNoEdit, ADRNoEdit, CPCNoEdit})
        edit->SetValidChars(PrintableAscii());
}

// Display only: the list is disabled here for good, ResetFields locks the edits for each run, and
// StoreToRecord reads none of them.
void TEditDriverForm::BuildCardPage() {
    QWidget* p = Page(3);
    AddLabel(p, Left1, 10, 1070);
    CardNumberEdit = NewEdit(p, Edit1, 10, EditWidth, 20);
    AddLabel(p, Left1, 10 + Row, 1072);
    CardCountryCombo = NewList(p, Edit1, 10 + Row, EditWidth);
    CardCountryCombo->setEnabled(false);
    AddLabel(p, Left1, 10 + 2 * Row, 1073);
    CardAuthEdit = NewEdit(p, Edit1, 10 + 2 * Row, RowWidth, 80);
    AddLabel(p, Left1, 10 + 3 * Row, 1076);
    CardIssuedEdit = NewEdit(p, Edit1, 10 + 3 * Row, EditWidth, 30);
    AddLabel(p, Left1, 10 + 4 * Row, 1075);
    CardValidFromEdit = NewEdit(p, Edit1, 10 + 4 * Row, EditWidth, 30);
    AddLabel(p, Left2, 10 + 4 * Row, 1074);
    CardValidToEdit = NewEdit(p, Edit2, 10 + 4 * Row, EditWidth, 30);
    for (TZeqComboBox* list : {CountryCombo, LicenseCountryCombo, CardCountryCombo})
        SetUpNationList(list);
}

// Returns true after OK with the given record written, or with a new one left in NewDriver.
// FRecord and EditMode are set first because the steps below depend on them: the hint text, the
// identity lock and the licence number. ApplyLanguage has to come before any selection, since it
// clears and refills the lists.
bool TEditDriverForm::Execute(QWidget* owner, TDriverData* driver, const TCompanyData* branch) {
    Accepted = false;
    NewDriver.reset();
    FRecord = driver;
    // A record with Manual set gives 1 even if it has card files; without Manual, one or more card
    // files give 2 and none give 3. The code here treats 2 and 3 alike.
    EditMode = !driver ? 0 : (driver->Manual ? 1 : (!driver->CardFiles.empty() ? 2 : 3));
    ResetFields();
    ApplyLanguage();
    // Default country for a driver without better data: that of the main company, or, if there is
    // none, the one that goes with the program language. PresetBranch and LoadFromRecord may
    // replace it.
    std::string nation = CompanyTable ? CompanyTable->MainCompanyCountry() : std::string();
    if (nation.empty())
        nation = LangIdToNationAbbrev(Languages ? Languages->LangID() : 0);
    SelectNationEntry(CountryCombo, UpperCase(nation));
    SelectNationEntry(LicenseCountryCombo, UpperCase(nation));
    CardCountryCombo->SetItemIndex(0);
    if (driver) {
        LoadFromRecord(*driver);
        // Told before the user changes what could not be saved.
        if (DriversTable && DriversTable->IsUnloadedFile(driver->FileName()))
            ReportUnreadRecord(Settings->DriversPath(), driver->FileName());
    } else {
        // Comes after the default country so that the branch's own country wins.
        if (branch)
            PresetBranch(*branch);
        PageControl->Tab(3)->SetVisible(false);
        // A new driver has no card number to switch to, so manual entry is on and can't be turned
        // off. The direct call unlocks the number field and, with FRecord null, empties it.
        LicenseManualCB->SetChecked(true);
        LicenseManualCB->setEnabled(false);
        LicenseManualCBClick();
    }
    // Cancelling ends here: StoreToRecord and SavePhoto run only after a confirmed window, so
    // neither the record nor the photo is written by them.
    if (!RunModal(owner))
        return false;
    // The key must exist before the two calls below: StoreToRecord cuts the card number out of it
    // and SavePhoto files the picture under it. It is made only now because it depends on the
    // licence country chosen in the window. NewDriver keeps ownership; the local pointer just lets
    // both cases share the code below.
    if (!driver) {
        NewDriver = std::make_unique<TDriverData>(NewManualKey());
        NewDriver->Manual = 1;
        driver = NewDriver.get();
    }
    StoreToRecord(*driver);
    SavePhoto(driver->Key);
    return true;
}

// The counter may stand behind the archive: a number whose key a driver has is passed over.
std::string TEditDriverForm::NewManualKey() const {
    // The position in the nation list is the nation number; no selection counts as 0.
    const int nation = std::max(0, LicenseCountryCombo->ItemIndex());
    std::string key = Settings->NewManualKey(nation);
    // Ends only because the settings hand out another number on each call. Without a drivers table
    // the first key is taken unchecked.
    while (DriversTable && DriversTable->Find(key))
        key = Settings->NewManualKey(nation);
    return key;
}

// Clearing a list loses its selection, so the status, title and language lists each remember it,
// refill and set it again. Needs EditMode for the hint: 1968 for a new driver, 2689 for a manual
// one, 1967 for the others.
void TEditDriverForm::ApplyLanguage() {
    const int hint = EditMode == 0 ? 1968 : (EditMode == 1 ? 2689 : 1967);
    ApplyFrameLanguage({1959, 1645, 1116, 1114}, hint, 1960);
    OPNVCheckBox->SetCaption(LangText(3543));
    LicenseManualCB->SetCaption(LangText(3276));
    for (TZeqComboBox* list : {CountryCombo, LicenseCountryCombo, CardCountryCombo})
        FillNationList(list);
    // Each country box stands alone on its row and may grow across it.
    for (TZeqComboBox* list : {CountryCombo, LicenseCountryCombo, CardCountryCombo})
        FitNationList(list, EditWidth, RowWidth);

    const int status = StatusCombo->ItemIndex();
    StatusCombo->clear();
    for (const auto& [text, value] : Statuses)
        StatusCombo->AddItem(LangText(text), ObjectOf(value));
    // On the first run this is -1 and the list stays without a selection, which StoreToRecord
    // takes as "leave the status alone".
    StatusCombo->SetItemIndex(status);

    const int title = TitleCombo->ItemIndex();
    TitleCombo->clear();
    TitleCombo->AddItem(LangText(1965));
    TitleCombo->AddItem(LangText(1966));
    // Unlike the status, the title always has a selection: the first entry when there was none.
    TitleCombo->SetItemIndex(title < 0 ? 0 : title);

    // Remembered by table position, not by list index, as the two differ once the list is sorted.
    const int language =
        LanguageCombo->ItemIndex() < 0 ? -1 : ValueOf(LanguageCombo, LanguageCombo->ItemIndex());
    LanguageCombo->clear();
    std::vector<std::pair<std::string, int>> languages;
    // Starts at 1, so "ab" gets 1 and "zu" 141, and position 0 is not offered. The table is not
    // quite alphabetical: "hi" is 41 and "he" 42, yet "he" is sorted first. That is why the
    // position travels with the entry as its object.
    for (std::size_t i = 1; i < LanguageCodes.size(); ++i)
        languages.emplace_back(LanguageCodes[i], static_cast<int>(i));
    std::sort(languages.begin(), languages.end());
    for (const auto& [code, position] : languages)
        LanguageCombo->AddItem(code, ObjectOf(position));
    SelectByObject(LanguageCombo, language);
    // Has to follow the refill, since it measures the entries now in the list.
    FitLanguageCombo();
}

// As wide as the longest language name of the current language, up to the control beside it.
void TEditDriverForm::FitLanguageCombo() {
    // Must be the font LanguageComboDrawItem draws with, or the width measured here won't fit the
    // names shown.
    const TFont font("Tahoma", 8);
    int widest = 0;
    for (int i = 0; i < LanguageCombo->count(); ++i)
        widest = std::max(widest, TextMetrics().TextWidth(font, ToQString(LanguageItemName(i))));
    const QWidget* beside = ControlRightOf(*LanguageCombo);
    // The space up to the neighbour less a gap of 6, or up to the group's right edge less 8. With
    // the list at 390 and a neighbour at 500 that is 500 - 6 - 390 = 104.
    const int room = (beside ? beside->x() - 6 : HeaderGroup->width() - 8) - LanguageCombo->x();
    const int wanted = widest + LanguageTextLeft + LanguageCombo->ButtonWidth() + 6;
    // std::clamp needs a lower limit not above the upper one, so the room is raised to at least
    // LanguageComboWidth. With a room of 104, a wanted width of 130 becomes 104; with a room of
    // 30, both limits are 50 and the list keeps that width.
    LanguageCombo->resize(std::clamp(wanted, LanguageComboWidth, std::max(room, LanguageComboWidth)),
                          LanguageCombo->height());
}

// Falls back to the code when there is no language table or it has no name for the code, so an
// entry is never drawn blank for want of a translation.
std::string TEditDriverForm::LanguageItemName(int index) const {
    const std::string code = LanguageCombo->ItemText(index);
    const std::string name = Languages ? Languages->LanguageName(code) : code;
    return name.empty() ? code : name;
}

// Brings the controls to the state of an empty, unlocked manual driver, so that nothing of an
// earlier record shows through. LoadFromRecord and LoadLicence then lock only what the record
// calls for.
void TEditDriverForm::ResetFields() {
    FillBranchList(CompanyCombo);
    const double today = Date();
    ResetDate(BirthdateEdit, EncodeDate(1900, 1, 1), today);
    ResetDate(EntryDateEdit, EncodeDate(1950, 1, 1), EncodeDate(2100, 12, 31));
    ResetDate(ExitDateEdit, EncodeDate(2000, 1, 1), EncodeDate(2100, 12, 31));
    ResetDate(CPCValidToEdit, EncodeDate(2010, 1, 1), EncodeDate(2100, 12, 31));
    ResetDate(ADRValidToEdit, EncodeDate(2010, 1, 1), EncodeDate(2100, 12, 31));
    ResetDate(LicenseValidToEdit, EncodeDate(1950, 1, 1), EncodeDate(2100, 12, 31));
    ResetDate(LicenseLastCheckedEdit, EncodeDate(2010, 1, 1), Now());
    for (TJaqoEdit* edit :
         {StreetEdit, PLZEdit, CityEdit, LicenseAuthEdit, LicenseNoEdit, TelEdit, CellEdit, EMailEdit,
          PersNumberEdit, PositionEdit, DivisionEdit, HolidayEdit, ADRNoEdit, ADRKlassenEdit, CPCNoEdit})
        SetLocked(edit, false);
    // Card data is locked in every mode; nothing later in the form unlocks these fields.
    for (TJaqoEdit* edit : {CardNumberEdit, CardAuthEdit, CardIssuedEdit, CardValidFromEdit, CardValidToEdit})
        SetLocked(edit, true);
    // The names keep this colour whether locked or not, which is why LockIdentity changes only
    // their read-only state.
    for (TJaqoEdit* edit : {FirstnamesEdit, SurnameEdit})
        SetFieldColor(edit, MandatoryFieldColor);
    for (TJaqoEdit* edit :
         {FirstnamesEdit, SurnameEdit,    StreetEdit,        PLZEdit,         CityEdit,       LicenseAuthEdit,
          LicenseNoEdit,  TelEdit,        CellEdit,          EMailEdit,       PersNumberEdit, CardNumberEdit,
          CardAuthEdit,   CardIssuedEdit, CardValidFromEdit, CardValidToEdit, HolidayEdit,    PositionEdit,
          DivisionEdit,   ADRNoEdit,      ADRKlassenEdit,    CPCNoEdit})
        edit->SetTextUTF8("");
    RemarkEdit->SetTextUTF8("");
    LicenseManualCB->SetChecked(false);
    OPNVCheckBox->SetChecked(false);
    TokenCreatedEdit->SetTextUTF8(LangText(1016));
    LockIdentity(false);
}

// Locks what comes from the card: names, birth date and language. The card page goes with it: it
// is visible exactly when the identity is locked. StoreToRecord leaves these fields out for the
// same modes, so both conditions must change together.
void TEditDriverForm::LockIdentity(bool locked) {
    FirstnamesEdit->SetReadOnly(locked);
    SurnameEdit->SetReadOnly(locked);
    BirthdateEdit->SetReadOnly(locked);
    BirthdateEdit->SetColor(locked ? MandatoryFieldColor : clWhite);
    LanguageCombo->setEnabled(!locked);
    SetListColor(LanguageCombo, locked ? MandatoryFieldColor : clWhite);
    PageControl->Tab(3)->SetVisible(locked);
}

// Fixes the new driver to the given branch and takes language and countries from the branch's
// country. The countries can still be changed; the branch list is locked.
void TEditDriverForm::PresetBranch(const TCompanyData& branch) {
    LockBranchList(CompanyCombo, branch.Id);
    SelectByObject(LanguageCombo, -1);
    const std::string code = NationLanguageCode(UpperCase(branch.Country));
    // If no entry has the country's language code, the language stays unselected.
    for (int i = 0; i < LanguageCombo->count(); ++i)
        if (LanguageCombo->ItemText(i) == code)
            LanguageCombo->SetItemIndex(i);
    const std::string country = UpperCase(branch.Country);
    for (TZeqComboBox* list : {CountryCombo, CardCountryCombo, LicenseCountryCombo})
        SelectNationEntry(list, country);
}

// Expects emptied fields and filled lists, as ResetFields and ApplyLanguage leave them. It only
// reads the record; changes reach it through StoreToRecord.
void TEditDriverForm::LoadFromRecord(TDriverData& driver) {
    FirstnamesEdit->SetTextUTF8(driver.FirstNames);
    SurnameEdit->SetTextUTF8(driver.Surname);
    LoadDate(BirthdateEdit, driver.BirthDate());
    // A stored title other than 1 shows as the first entry.
    TitleCombo->SetItemIndex(driver.Title == 1 ? 1 : 0);
    LockIdentity(EditMode >= 2);
    StreetEdit->SetTextUTF8(driver.Street);
    CityEdit->SetTextUTF8(driver.City);
    PLZEdit->SetTextUTF8(driver.PostCode);
    TelEdit->SetTextUTF8(driver.Phone);
    CellEdit->SetTextUTF8(driver.Mobile);
    EMailEdit->SetTextUTF8(driver.Email);
    CardNumberEdit->SetTextUTF8(driver.CardNumber);
    CardAuthEdit->SetTextUTF8(driver.CardAuthority);
    CardIssuedEdit->SetTextUTF8(CardDateText(driver.CardIssueDate));
    CardValidFromEdit->SetTextUTF8(CardDateText(driver.CardValidFrom));
    CardValidToEdit->SetTextUTF8(CardDateText(driver.CardExpiry()));
    PersNumberEdit->SetTextUTF8(driver.PersonnelNumber);
    LoadDate(EntryDateEdit, driver.EntryDate());
    LoadDate(ExitDateEdit, driver.ExitDate());
    LoadDate(CPCValidToEdit, driver.CpcExpiry());
    LoadDate(ADRValidToEdit, driver.AdrExpiry());
    LoadDate(LicenseValidToEdit, driver.LicenceExpiry());
    LoadDate(LicenseLastCheckedEdit, driver.LastLicenceCheck());
    CPCNoEdit->SetTextUTF8(driver.CpcNumber);
    ADRNoEdit->SetTextUTF8(driver.AdrNumber);
    ADRKlassenEdit->SetTextUTF8(driver.AdrClasses);
    RemarkEdit->SetTextUTF8(driver.Remark);
    OPNVCheckBox->SetChecked(driver.PublicTransport != 0);
    // Zero days are shown as an empty field rather than as "0".
    HolidayEdit->SetTextUTF8(driver.VacationDays > 0 ? IntToStr(driver.VacationDays) : std::string());
    PositionEdit->SetTextUTF8(driver.Position);
    DivisionEdit->SetTextUTF8(driver.Division);
    SelectBranchEntry(CompanyCombo, driver.CompanyId());
    // A status outside 1 to 8 selects nothing, and StoreToRecord then keeps the stored value.
    SelectByObject(StatusCombo, driver.Status);
    LoadPhoto(driver.Key);
    SelectByObject(LanguageCombo, -1);
    for (int i = 0; i < LanguageCombo->count(); ++i)
        if (LanguageCombo->ItemText(i) == driver.Language)
            LanguageCombo->SetItemIndex(i);
    SelectNationEntry(CountryCombo, UpperCase(driver.Country));
    // A nation number past the end of the list shows entry 0 instead.
    CardCountryCombo->SetItemIndex(driver.CardNation < NationCount ? driver.CardNation : 0);
    SetListColor(CardCountryCombo, MandatoryFieldColor);
    LoadLicence(driver);
}

// Authority, number and nation are decided one by one: each shows the card's value if there is
// one, else the manual one. A card may thus supply the number while the authority remains open to
// entry.
void TEditDriverForm::LoadLicence(const TDriverData& driver) {
    const bool cardAuthority = !driver.CardLicenceAuthority.empty();
    LicenseAuthEdit->SetTextUTF8(cardAuthority ? driver.CardLicenceAuthority : driver.ManualLicenceAuthority);
    SetLocked(LicenseAuthEdit, cardAuthority);
    const bool cardNumber = !driver.CardLicenceNumber.empty();
    // Without a card number the box is ticked and disabled, as only manual entry is possible. With
    // one, it can be switched and starts as UseManualLicence says. The call below then shows the
    // matching number.
    LicenseManualCB->SetChecked(!cardNumber || driver.UseManualLicence != 0);
    LicenseManualCB->setEnabled(cardNumber);
    LicenseManualCBClick();
    const bool cardNation = driver.CardLicenceNation != 0;
    const int nation = cardNation ? driver.CardLicenceNation : driver.ManualLicenceCountry;
    LicenseCountryCombo->SetItemIndex(nation >= 0 && nation < NationCount ? nation : 0);
    // StoreLicence reads this enabled state to decide whether the nation may be written.
    LicenseCountryCombo->setEnabled(!cardNation);
    SetListColor(LicenseCountryCombo, cardNation ? MandatoryFieldColor : clWhite);
    TokenCreatedEdit->SetTextUTF8(LangText(driver.LicenceTokenId.empty() ? 1016 : 1015));
}

// Shows the number that goes with the box and unlocks it only for manual entry. The text is
// fetched from the record at every switch, so the card's number never stands in the field while it
// is editable. A new driver has no FRecord and gets an empty field.
void TEditDriverForm::LicenseManualCBClick() {
    const bool manual = LicenseManualCB->GetChecked();
    SetLocked(LicenseNoEdit, !manual);
    LicenseNoEdit->SetColorByIndex(TJaqoEdit::ciDisabled, MandatoryFieldColor);
    std::string number;
    if (FRecord)
        number = manual ? FRecord->ManualLicenceNumber : FRecord->CardLicenceNumber;
    LicenseNoEdit->SetTextUTF8(number);
}

// A card driver's names are read-only, so the focus goes to the title, the first control of the
// header that can be changed.
void TEditDriverForm::FocusFirstField() {
    if (FirstnamesEdit->ReadOnly())
        TitleCombo->setFocus();
    else
        FirstnamesEdit->setFocus();
}

// A card driver's names are locked and not written back, so they are checked for manual ones only.
void TEditDriverForm::OKKnopfClick() {
    // A refusal returns before Accepted and the modal result are set, so the window stays open
    // with the focus on the missing name. Names of blanks only count as empty, as they are trimmed
    // first.
    if (EditMode <= 1 && TrimmedText(FirstnamesEdit).empty())
        return Refuse(1969, FirstnamesEdit);
    if (EditMode <= 1 && TrimmedText(SurnameEdit).empty())
        return Refuse(1970, SurnameEdit);
    Accepted = true;
    SetModalResult(mrOk);
}

// Writes the fields the current mode lets the user edit. The driver must already have its key, and
// EditMode must still be the one the fields were loaded with.
void TEditDriverForm::StoreToRecord(TDriverData& driver) {
    driver.Title = std::max(0, TitleCombo->ItemIndex());
    driver.Street = TrimmedText(StreetEdit);
    driver.PostCode = TrimmedText(PLZEdit);
    driver.City = TrimmedText(CityEdit);
    driver.Phone = TelEdit->TextUTF8();
    driver.Mobile = CellEdit->TextUTF8();
    driver.Email = EMailEdit->TextUTF8();
    // Entry 0 of the nation list means no country and is stored as an empty text.
    driver.Country = CountryCombo->ItemIndex() > 0 ? SelectedNationAbbreviation(CountryCombo) : std::string();
    if (EditMode <= 1) {
        driver.SetSurname(TrimmedText(SurnameEdit));
        driver.SetFirstNames(TrimmedText(FirstnamesEdit));
        driver.SetBirthDate(StoredDate(BirthdateEdit));
        const int language = LanguageCombo->ItemIndex();
        // No selection is stored as an empty language.
        driver.SetLanguage(language < 0 ? std::string() : LanguageCombo->ItemText(language));
    }
    if (EditMode == 0) {
        // A new driver has no card, so a number is made from the key: 14 characters from the fifth
        // on, plus "00". A key "ABCD12345678901234" gives "1234567890123400", 16 characters. A key
        // shorter than 4 characters would make substr throw.
        driver.CardNumber = driver.Key.substr(4, 14) + "00";
        driver.CardNation = static_cast<std::uint8_t>(std::max(0, LicenseCountryCombo->ItemIndex()));
    }
    StoreLicence(driver);
    StoreDates(driver);
    driver.PersonnelNumber = TrimmedText(PersNumberEdit);
    driver.PublicTransport = OPNVCheckBox->GetChecked() ? 1 : 0;
    driver.CpcNumber = TrimmedText(CPCNoEdit);
    driver.AdrNumber = TrimmedText(ADRNoEdit);
    // Only a date the user touched is added, so saving the form again for another reason adds no
    // further check. The cast drops the time of day: 45000.75 becomes 45000.
    if (DateTouched(LicenseLastCheckedEdit) && LicenseLastCheckedEdit->ADate() > 0)
        driver.AddLicenceCheck(static_cast<int>(LicenseLastCheckedEdit->ADate()));
    driver.AdrClasses = TrimmedText(ADRKlassenEdit);
    driver.Remark = Trim(RemarkEdit->GetTextUTF8());
    driver.VacationDays = NumberOf(HolidayEdit, 0);
    driver.Position = TrimmedText(PositionEdit);
    driver.Division = TrimmedText(DivisionEdit);
    driver.MoveToCompany(SelectedBranchId(CompanyCombo));
    if (StatusCombo->ItemIndex() >= 0)
        driver.Status = static_cast<std::uint8_t>(ValueOf(StatusCombo, StatusCombo->ItemIndex()));
}

// The card's licence authority and nation are only shown: the manual ones stay as they were.
void TEditDriverForm::StoreLicence(TDriverData& driver) {
    const bool manual = LicenseManualCB->GetChecked();
    // The flag is a choice between two numbers, so it is 1 only if a card number exists and manual
    // is ticked. Without a card number it is 0, although the box is ticked.
    driver.UseManualLicence = manual && !driver.CardLicenceNumber.empty() ? 1 : 0;
    // With the box off, the field holds the card's number, which must not overwrite the manual
    // one.
    if (manual)
        driver.ManualLicenceNumber = TrimmedText(LicenseNoEdit);
    // A read-only field shows the card's authority; storing it would copy card data into the
    // manual entry. The disabled nation list below is skipped for the same reason.
    if (!LicenseAuthEdit->ReadOnly())
        driver.ManualLicenceAuthority = TrimmedText(LicenseAuthEdit);
    if (LicenseCountryCombo->isEnabled())
        driver.ManualLicenceCountry = std::max(0, LicenseCountryCombo->ItemIndex());
}

// Pairs each date field with the setter and the clearer of its value, so that an emptied field
// removes the stored date instead of storing 0. Birth date and licence check are handled in
// StoreToRecord, as one depends on the mode and the other is added to the record's checks.
void TEditDriverForm::StoreDates(TDriverData& driver) {
    const auto store = [&](TZeqDateEdit* field, void (TDriverData::*set)(double),
                           void (TDriverData::*clear)()) {
        const double date = StoredDate(field);
        if (date > 0)
            (driver.*set)(date);
        else
            (driver.*clear)();
    };
    store(ExitDateEdit, &TDriverData::SetExitDate, &TDriverData::ClearExitDate);
    store(EntryDateEdit, &TDriverData::SetEntryDate, &TDriverData::ClearEntryDate);
    store(CPCValidToEdit, &TDriverData::SetCpcExpiry, &TDriverData::ClearCpcExpiry);
    store(ADRValidToEdit, &TDriverData::SetAdrExpiry, &TDriverData::ClearAdrExpiry);
    store(LicenseValidToEdit, &TDriverData::SetLicenceExpiry, &TDriverData::ClearLicenceExpiry);
}

// Draws for both the title and the status list, so colours, count and text come from the list
// passed in and not from a member.
void TEditDriverForm::StatusComboDrawItem(TZeqComboBoxBase* list, int index, TCanvas& canvas,
                                          const TRect& rect, bool selected) const {
    canvas.Brush.Color = selected ? SkinHoverColor : list->Color();
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    // The background is painted before this test, so a list without a selection still shows a
    // clean, empty field.
    if (index < 0 || index >= list->count())
        return;
    // A clear brush lets the text stand on the background just filled, without a box of its own.
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont("Tahoma", 8, 0, clBlack);
    TRect text{rect.Left + 1, rect.Top, rect.Right, rect.Bottom};
    canvas.DrawText(ToQString(list->ItemText(index)), text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

// Like StatusComboDrawItem, but with the language's name in place of the stored code. Font and
// left margin must match those in FitLanguageCombo.
void TEditDriverForm::LanguageComboDrawItem(int index, TCanvas& canvas, const TRect& rect,
                                            bool selected) const {
    canvas.Brush.Color = selected ? SkinHoverColor : LanguageCombo->Color();
    canvas.Pen.Color = canvas.Brush.Color;
    canvas.FillRect(rect);
    if (index < 0 || index >= LanguageCombo->count())
        return;
    canvas.Brush.Style = bsClear;
    canvas.Font = TFont("Tahoma", 8, 0, clBlack);
    TRect text{rect.Left + LanguageTextLeft, rect.Top, rect.Right, rect.Bottom};
    canvas.DrawText(ToQString(LanguageItemName(index)), text, DT_SINGLELINE | DT_NOPREFIX | DT_VCENTER);
}

// Empty by default; while set, it answers in place of the window and gets the same arguments.
std::function<decltype(ExecuteEditDriver)> ExecuteEditDriverRunner;

// The runner is asked first, so no form is created while one is set. Otherwise the pointer to
// NewDriver tells the shared helper which member holds the new record.
bool ExecuteEditDriver(QWidget* owner, TDriverData* driver, const TCompanyData* branch,
                       std::unique_ptr<TDriverData>& created) {
    if (ExecuteEditDriverRunner)
        return ExecuteEditDriverRunner(owner, driver, branch, created);
    return RunEditorOnce(owner, driver, branch, created, &TEditDriverForm::NewDriver);
}

} // namespace qelm
