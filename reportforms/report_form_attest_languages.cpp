// Page 10 of the report wizard: the languages an attestation prints in, a box and a flag each, the
// user-interface language ticked at start.
#include "controls/calendar_form_base.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_group_box.h"
#include "driverviews/nation_flags.h"
#include "reportforms/attest_input.h"
#include "reportforms/page_controls.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reports/attest_languages.h"
#include "reports/report_data.h"
#include "startup/languages.h"
#include <QLabel>
#include <QMouseEvent>

namespace qelm {

using namespace wizard_page;

namespace {

// Lays out one tick box and one flag per language, keeps the Next button in step with the ticks,
// and copies the ticks into the job when the user moves on. One language number indexes the box
// names, the boxes, the flags and the job's set alike, so BoxNames has to follow the order of
// AttestLanguage. The page must be created before captions are applied or ticks are read, since
// the box pointers are used unchecked. Back depends on which attestation pages came before this
// one.
constexpr const char* BoxNames[] = {"cbGerman",  "cbEnglish",   "cbFrench",     "cbItalian",  "cbSpanish",
                                    "cbSwedish", "cbFinnish",   "cbEstonian",   "cbLatvian",  "cbLithuanian",
                                    "cbDanish",  "cbDutch",     "cbPortuguese", "cbPolish",   "cbCzech",
                                    "cbSlovak",  "cbSlovenian", "cbHungarian",  "cbRomanian", "cbBulgarian",
                                    "cbGreek",   "cbTurkish"};
constexpr int RowsPerColumn = 15;
constexpr int FlagSize = 15;

QPixmap FlagPicture(int language) {
    const int nation = AttestLanguageNation(language);
    // A language whose nation has no flag gets an empty pixmap, so its label stays blank while its
    // box still works.
    if (!HasNationFlag(nation))
        return {};
    return QPixmap::fromImage(NationFlagImages().Image(nation).scaled(
        FlagSize, FlagSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace

void TReportForm::CreateAttestLanguagesPage() {
    LangGroupBox = NewGroup(Page(AttestLanguages), 16, 16, 662, 375);
    for (int language = 0; language < AttestLanguageCount; ++language) {
        // The grid fills downwards, then to the right: language 17 gives column 1 and row 2, so
        // its box sits at left 266, top 71, and its flag at left 242.
        const int column = language / RowsPerColumn, row = language % RowsPerColumn;
        const int top = 25 + row * 23;
        TZeqCheckBox*& box = LanguageBoxes[std::size_t(language)];
        box = NewCheck(LangGroupBox, 40 + column * 226, top, 190);
        box->setObjectName(BoxNames[language]);
        box->OnClick = [this] {
            // All wizard pages share the Next button, so a tick that changes while another page
            // shows must leave it alone; EnterPage sets it again on arrival.
            if (PageIndex() == AttestLanguages)
                WeiterKnopf->setEnabled(AnyLanguageChecked());
        };
        QLabel*& flag = LanguageFlags[std::size_t(language)];
        flag = new QLabel(LangGroupBox);
        flag->setGeometry(16 + column * 226, top, FlagSize, FlagSize);
        flag->setPixmap(FlagPicture(language));
        flag->installEventFilter(this);
    }
}

void TReportForm::ApplyAttestLanguagesLanguage() {
    LangGroupBox->SetCaption(Framed(1935));
    for (int language = 0; language < AttestLanguageCount; ++language)
        LanguageBoxes[std::size_t(language)]->SetCaption(AttestLanguageName(AttestLanguage(language)));
    // Each refresh of the texts also ticks the interface language. It only adds a tick and clears
    // none.
    TickInterfaceLanguage();
}

void TReportForm::TickInterfaceLanguage() {
    // A negative result means that no attestation language matches, and then no box is ticked.
    const int language = AttestLanguageOfLangId(Languages ? Languages->LangID() : 9);
    if (language >= 0)
        LanguageBoxes[std::size_t(language)]->SetChecked(true);
}

bool TReportForm::AnyLanguageChecked() const {
    for (const TZeqCheckBox* box : LanguageBoxes)
        if (box->GetChecked())
            return true;
    return false;
}

// Finds the flag by its pointer and flips the box with the same index; false tells the caller that
// the object is none of the flags.
bool TReportForm::ToggleLanguageOfFlag(QObject* flag) {
    for (int language = 0; language < AttestLanguageCount; ++language)
        if (LanguageFlags[std::size_t(language)] == flag) {
            TZeqCheckBox* box = LanguageBoxes[std::size_t(language)];
            box->SetChecked(!box->GetChecked());
            return true;
        }
    return false;
}

void TReportForm::NextOnAttestLanguages() {
    FJob->Languages.reset();
    for (int language = 0; language < AttestLanguageCount; ++language)
        FJob->Languages[std::size_t(language)] = LanguageBoxes[std::size_t(language)]->GetChecked();
    Confirm();
}

void TReportForm::BackOnAttestLanguages() {
    if (AttestationMode ? !CompanyPageVisited : AttestCompanies.empty()) {
        BackToPeriodOrDriver();
        return;
    }
    // The company page reopens at the last company: with three collected, index 2 is shown.
    if (!AttestationMode)
        ShowCompanyAt(int(AttestCompanies.size()) - 1);
    SetPageIndex(AttestCompany);
}

void TReportForm::BackToPeriodOrDriver() {
    if (AttestIncomplete.empty()) {
        SetPageIndex(AttestPeriod);
        return;
    }
    ShowIncompleteDriver(int(AttestIncomplete.size()) - 1);
    SetPageIndex(AttestDriver);
}

} // namespace qelm
