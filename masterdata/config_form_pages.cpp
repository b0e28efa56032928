// The wizard's five pages laid down in code, their texts, and what fills them.
#include "masterdata/config_form.h"

#include "archive/company_table.h"
#include "controls/jaqo_edit.h"
#include "controls/jaqo_label.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_drop_down_form.h"
#include "controls/zeq_label.h"
#include "controls/zeq_lang_combo.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/company_fields.h"
#include "masterdata/plain_combo_item.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "startup/code_tables.h"
#include "startup/languages.h"
#include "startup/settings.h"

#include <QPainter>
#include <QStackedWidget>

namespace qelm {

namespace {

constexpr int TitleHeight = 25;
constexpr int HeaderHeight = 60;
constexpr int StripHeight = 45;
// 520 - 25 - 60 - 45 leaves 390 pixels for each page; FillLanguages also centres its controls by
// this height.
constexpr int PageHeight = TConfigForm::FormHeight - TitleHeight - HeaderHeight - StripHeight;
constexpr int PictureWidth = 203;
constexpr int SampleLineHeight = 16;
constexpr int Margin = 16;
constexpr int EditWidth = 520;

TZeqLabel* NewLabel(QWidget* parent, int left, int top, bool bold = false) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->SetFont(TFont("Tahoma", 8, bold ? TFontStyles{fsBold} : TFontStyles{0}));
    label->move(left, top);
    return label;
}

// A label of several lines, width fixed.
TZeqLabel* NewWrappedLabel(QWidget* parent, int left, int top, int width, int height) {
    TZeqLabel* label = NewLabel(parent, left, top);
    label->SetAutoSize(false);
    label->SetWordWrap(true);
    label->resize(width, height);
    return label;
}

TJaqoEdit* NewFolderEdit(QWidget* parent, int top) {
    auto* edit = new TJaqoEdit(parent);
    edit->setGeometry(Margin, top, EditWidth, 21);
    return edit;
}

TZeqButton* NewBrowseButton(QWidget* parent, int top) {
    auto* button = new TZeqButton(parent);
    // The edit ends at 16 + 520 = 536, so the button starts at 544, one pixel higher than the
    // edit.
    button->move(Margin + EditWidth + 8, top - 1);
    return button;
}

TZeqCheckBox* NewCheckBox(QWidget* parent, int left, int top) {
    auto* box = new TZeqCheckBox(parent);
    box->setGeometry(left, top, 400, 17);
    return box;
}

// The decorative strip left of the language page.
class TPictureStrip : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QLinearGradient gradient(0, 0, 0, height());
        gradient.setColorAt(0, QColor(0x1F, 0x4E, 0x8C));
        gradient.setColorAt(1, QColor(0x8F, 0xB8, 0xE8));
        painter.fillRect(rect(), gradient);
    }
};

} // namespace

TConfigForm::TConfigForm() : TForm(nullptr) {
    SetKeyPreview(true);
    SetClientSize(FormWidth, FormHeight);
    setWindowTitle("Qelm 3");
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->SetCaption("Qelm 3");
    TitlePanel->SetEnableClose(true);
    // The close button has to go through AbbruchKnopfClick, since closeEvent ignores a plain close
    // until the wizard is finished.
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    SetAlign(TitlePanel, alTop);
    CapLabel = NewLabel(this, Margin, TitleHeight + 14, true);
    SubCapLabel = NewLabel(this, 2 * Margin, TitleHeight + 34);

    _Notebook = new QStackedWidget(this);
    _Notebook->setGeometry(0, TitleHeight + HeaderHeight, FormWidth, PageHeight);
    // The order of these calls fixes the page numbers: language 0, company 1, folders 2, time zone
    // 3, finish 4. NextPage, PriorPage and the page checks in the handlers rely on them, so a page
    // inserted here shifts them all.
    BuildLanguagePage(AddPage());
    BuildCompanyPage(AddPage());
    BuildFoldersPage(AddPage());
    BuildTimeZonePage(AddPage());
    BuildFinishPage(AddPage());

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->resize(FormWidth, StripHeight);
    SetAlign(ButtonPanel, alBottom);
    WeiterKnopf = new TZeqButton(ButtonPanel);
    WeiterKnopf->move(FormWidth - 12 - WeiterKnopf->width(), 11);
    WeiterKnopf->OnClick = [this] { WeiterKnopfClick(); };
    ZurueckKnopf = new TZeqButton(ButtonPanel);
    // Back is measured from Next, so Next must be placed first; Next itself ends 12 pixels from
    // the right edge.
    ZurueckKnopf->move(WeiterKnopf->x() - 8 - ZurueckKnopf->width(), 11);
    ZurueckKnopf->OnClick = [this] { ZurueckKnopfClick(); };
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->hide();
    AbbruchKnopf->setEnabled(false);
    RealignChildren(this);
}

QWidget* TConfigForm::AddPage() {
    auto* page = new QWidget(_Notebook);
    _Notebook->addWidget(page);
    return page;
}

void TConfigForm::BuildLanguagePage(QWidget* page) {
    (new TPictureStrip(page))->setGeometry(0, 0, PictureWidth, PageHeight);
    LangPanel = new QWidget(page);
    // The panel starts at x = 243 with width 694 - 203 - 80 = 411. Its height stays 0 until
    // FillLanguages knows how many lines it needs.
    LangPanel->setGeometry(PictureWidth + 40, 0, FormWidth - PictureWidth - 80, 0);
    // All 15 labels are created once, at 0, 16 and so on up to 224. Later fills change only their
    // texts and the panel's height, which cuts off the surplus ones.
    for (int i = 0; i < SampleLineCount; ++i)
        LangLabels.push_back(NewLabel(LangPanel, 0, i * SampleLineHeight));
    LangComboBox = new TZeqLangCombo(page);
    LangComboBox->setGeometry(LangPanel->x(), 0, 250, 22);
    LangComboBox->OnChange = [this] { LanguageChanged(); };
}

void TConfigForm::BuildCompanyPage(QWidget* page) {
    auto* body = new QWidget(page);
    body->setGeometry(Margin, 8, FormWidth - 2 * Margin, PageHeight - 8);
    Fields = std::make_unique<TCompanyFields>(body, 0, body->width(), false);
    Fields->OnChange = [this] { CCompanyEditChange(); };
    // Both phone edits report their events to eventFilter, which normalizes a number when its edit
    // loses the focus.
    Fields->CTelEdit->installEventFilter(this);
    Fields->CFaxEdit->installEventFilter(this);
    HintLabel = new TJaqoLabel(body);
    HintLabel->move(0, Fields->Bottom() + 10);
}

void TConfigForm::BuildFoldersPage(QWidget* page) {
    const int wide = FormWidth - 2 * Margin;
    PathLabel1 = NewLabel(page, Margin, 10);
    PathLabel2 = NewLabel(page, Margin, 26);
    PathLabel3 = NewLabel(page, Margin, 42);
    BaseFolder1Edit = NewFolderEdit(page, 64);
    BrowseBaseFolder1Button = NewBrowseButton(page, 64);
    BrowseBaseFolder1Button->OnClick = [this] { Browse(BaseFolder1Edit); };

    PathLabel4 = NewWrappedLabel(page, Margin, 100, wide, 48);
    cbDoubleSave = NewCheckBox(page, Margin, 152);
    cbDoubleSave->OnClick = [this] { cbDoubleSaveClick(); };
    BaseFolder2Edit = NewFolderEdit(page, 174);
    BrowseBaseFolder2Button = NewBrowseButton(page, 174);
    BrowseBaseFolder2Button->OnClick = [this] { Browse(BaseFolder2Edit); };

    PathLabel5 = NewWrappedLabel(page, Margin, 216, wide, 16);
    PathLabel6 = NewWrappedLabel(page, Margin, 232, wide, 30);
    ImportFolderEdit = NewFolderEdit(page, 266);
    BrowseImportButton = NewBrowseButton(page, 266);
    BrowseImportButton->OnClick = [this] { Browse(ImportFolderEdit); };
}

void TConfigForm::BuildTimeZonePage(QWidget* page) {
    const int wide = FormWidth - 2 * Margin;
    TimeLabel1 = NewWrappedLabel(page, Margin, 10, wide, 16);
    TimeLabel2 = NewWrappedLabel(page, Margin, 26, wide, 16);
    TimeLabel3 = NewWrappedLabel(page, Margin, 42, wide, 16);
    TimeZoneLabel = NewLabel(page, Margin, 84);
    TimeZoneComboBox = new TZeqComboBox(page);
    TimeZoneComboBox->setGeometry(150, 80, 150, 21);
    TimeZoneComboBox->SetStyle(csOwnerDrawFixed);
    TimeZoneComboBox->SetItemHeight(15);
    TimeZoneComboBox->OnDrawItem = [this](TZeqComboBoxBase*, int index, TCanvas& canvas, const TRect& rect,
                                          TOwnerDrawState state) {
        DrawPlainComboItem(*TimeZoneComboBox, index, canvas, rect, (state & odSelected) != 0, DT_VCENTER);
    };
    SommerzeitCB = NewCheckBox(page, 150, 112);
    TimeLabel4 = NewLabel(page, Margin, 160, true);
    const char* zones[] = {"UTC:", "UTC+2:", "UTC+1:"};
    // Addresses of the members let the loop assign them. The rows run UTC, UTC+2, UTC+1, which
    // differs from the order in the combo box, so the two must not share an index.
    TZeqLabel** lines[] = {&TimeLabel5, &TimeLabel6, &TimeLabel7};
    for (int i = 0; i < 3; ++i) {
        NewLabel(page, Margin, 180 + 16 * i)->SetCaption(zones[i]);
        *lines[i] = NewLabel(page, Margin + 60, 180 + 16 * i);
    }
}

void TConfigForm::BuildFinishPage(QWidget* page) {
    NotesLabel1 = NewLabel(page, Margin, 10);
    NotesLabel2 = NewLabel(page, Margin, 30);
    NotesLabel4 = NewLabel(page, Margin, 60);
    // The panel is a child of the last page and so can appear only there. Execute hides it,
    // RunOldDataImport shows it, and its two texts are fixed rather than taken from the language
    // library.
    SavePanel = new QWidget(page);
    SavePanel->setGeometry((FormWidth - 300) / 2, 140, 300, 60);
    SavePanel->setAutoFillBackground(true);
    NewLabel(SavePanel, 20, 14, true)->SetCaption("Einstellungen werden gespeichert...");
    NewLabel(SavePanel, 20, 32)->SetCaption("Bitte warten.");
}

// Sets every text that depends on the language and can run again at any time after the controls
// are built. It puts the language page's headings and the plain Back and Next captions in place
// regardless of the page, so callers must let _NotebookPageChanged run afterwards.
void TConfigForm::ApplyLanguage() {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    FillSampleLines();
    ZurueckKnopf->SetCaption(LangText(1662));
    WeiterKnopf->SetCaption(LangText(1663));
    CapLabel->SetCaption(Format(LangText(2934), "Qelm 3"));
    SubCapLabel->SetCaption(LangText(2323));
    Fields->ApplyLanguage();
    HintLabel->SetCaptionUTF8(LangText(2689));
    for (TZeqButton* button : {BrowseBaseFolder1Button, BrowseBaseFolder2Button, BrowseImportButton})
        button->SetCaption(LangText(1270));
    cbDoubleSave->SetCaption(LangText(1914));
    const std::pair<TZeqLabel*, int> labels[] = {
        {PathLabel1, 2940}, {PathLabel2, 2941},  {PathLabel3, 2942},  {PathLabel5, 2946}, {PathLabel6, 2947},
        {TimeLabel1, 2948}, {TimeLabel2, 2949},  {TimeLabel3, 2950},  {TimeLabel5, 2952}, {TimeLabel6, 2953},
        {TimeLabel7, 2954}, {NotesLabel1, 2955}, {NotesLabel2, 2956}, {NotesLabel4, 2958}};
    for (const auto& [label, number] : labels)
        label->SetCaption(LangText(number));
    // Three texts share one wrapping label, which is why 2943 to 2945 are not in the table above.
    PathLabel4->SetCaption(LangText(2943) + " " + LangText(2944) + " " + LangText(2945));
    TimeZoneLabel->SetCaption(LangText(1605) + ":");
    TimeLabel4->SetCaption(LangText(2951) + ":");
    SommerzeitCB->SetCaption(LangText(2021));
    RefillTimeZones();
}

// Rebuilds the chooser so that FChooserLanguages, the combo's entries, its images and the sample
// lines share one index. The current library is inserted at the front: if A, B and C are reported
// and B is current, the list grows from A to B, A and ends as B, A, C.
void TConfigForm::FillLanguages() {
    LangComboBox->Entries.Clear();
    LangComboBox->Images.Clear();
    FChooserLanguages.clear();
    if (Languages) {
        Languages->OnLanguage = [this](TLibLanguage* library) {
            if (library == Languages->Current)
                FChooserLanguages.insert(FChooserLanguages.begin(), library);
            else
                FChooserLanguages.push_back(library);
        };
        Languages->EnumLanguages();
        // The handler captures this, so it is removed before the form can go away.
        Languages->OnLanguage = nullptr;
    }
    for (TLibLanguage* library : FChooserLanguages) {
        LangComboBox->Entries.AddObject(library->Name, library);
        TBitmap flag;
        BitmapFromPixels(flag, library->Flag.Pixels, library->Flag.Width, library->Flag.Height);
        LangComboBox->Images.AddMasked(flag, clFuchsia);
    }
    const int lines = std::min<int>(static_cast<int>(FChooserLanguages.size()), SampleLineCount);
    LangPanel->resize(LangPanel->width(), SampleLineHeight * lines);
    // A third of the free height goes above the panel. With three languages and a combo 22 pixels
    // high, (390 - 48 - 22 - 16) / 3 puts the panel at 101 and the combo at 101 + 48 + 16 = 165.
    LangPanel->move(LangPanel->x(), (PageHeight - LangPanel->height() - LangComboBox->height() - 16) / 3);
    LangComboBox->move(LangComboBox->x(), LangPanel->y() + LangPanel->height() + 16);
    FillSampleLines();
    const auto current = std::find(FChooserLanguages.begin(), FChooserLanguages.end(),
                                   Languages ? Languages->Current : nullptr);
    // Without a library list, or with a current library that was not reported, nothing is
    // selected.
    LangComboBox->SetItemIndex(
        current == FChooserLanguages.end() ? -1 : static_cast<int>(current - FChooserLanguages.begin()));
}

// Each line takes text 2933 from its own library, not from the current one, so every language
// shows its own sample. Labels beyond the list are emptied.
void TConfigForm::FillSampleLines() {
    for (std::size_t i = 0; i < LangLabels.size(); ++i)
        LangLabels[i]->SetCaption(i < FChooserLanguages.size() ? FChooserLanguages[i]->GetString(2933)
                                                               : std::string());
}

// Switches the library first and then refreshes the texts, since the captions are read anew.
// _NotebookPageChanged restores what ApplyLanguage overwrote for the shown page. The chooser keeps
// its order: after picking row 2 the current language stays in row 2 until FillLanguages runs
// again.
void TConfigForm::LanguageChanged() {
    const int index = LangComboBox->ItemIndex();
    if (!Languages || index < 0 || index >= static_cast<int>(FChooserLanguages.size()))
        return;
    Languages->Current = FChooserLanguages[static_cast<std::size_t>(index)];
    ApplyLanguage();
    _NotebookPageChanged();
    SelectSettingsNation();
}

// A main company in the table takes precedence over the settings. The nation is the exception: it
// is cleared and then chosen from the settings in both cases.
void TConfigForm::FillCompanyPage() {
    if (TCompanyData* main = CompanyTable ? CompanyTable->MainCompany() : nullptr)
        Fields->LoadFromCompany(*main);
    else
        Fields->LoadFromSettings();
    Fields->RefillNations();
    {
        // Silences the passing step to -1 only; the block ends before SelectSettingsNation, so the
        // final choice is signalled normally.
        const QSignalBlocker quiet(Fields->CCountryCombo);
        Fields->CCountryCombo->SetItemIndex(-1);
    }
    SelectSettingsNation();
}

// Trimming and upper case turn an abbreviation such as " de " into "DE". If nothing is left, the
// nation comes from the user's system language.
void TConfigForm::SelectSettingsNation() {
    std::string abbreviation = UpperCase(Trim(NationAbbreviation(Settings->CompanyCountry)));
    if (abbreviation.empty())
        abbreviation = LangIdToNationAbbrev(UserDefaultLangID());
    Fields->SelectNation(abbreviation);
}

void TConfigForm::FillTimeZonePage() {
    RefillTimeZones();
    // The setting is the row itself, 0 for UTC, 1 for UTC+1 and 2 for UTC+2, so the rows must
    // exist before it is selected. WeiterKnopfClick stores the same number.
    TimeZoneComboBox->SetItemIndex(Settings->TimeZone);
    SommerzeitCB->SetChecked(Settings->UseSummerTime);
}

void TConfigForm::RefillTimeZones() {
    // Read before clear() drops the selection, so a language change keeps the chosen zone. Row 2
    // is row 2 again afterwards, and no selection becomes row 0.
    const int index = TimeZoneComboBox->ItemIndex();
    const QSignalBlocker quiet(TimeZoneComboBox);
    TimeZoneComboBox->clear();
    for (const char* zone : {"UTC", "UTC+1", "UTC+2"})
        TimeZoneComboBox->AddItem(zone);
    TimeZoneComboBox->SetItemIndex(index < 0 ? 0 : index);
}

void TConfigForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = SkinBackColor;
    c.FillRect({0, 0, width(), height()});
    c.Brush.Color = clWhite;
    // The last two values are right and bottom edges, not sizes, so the white header runs from 25
    // to 85. It is painted after the background, which would otherwise cover it.
    c.FillRect({0, TitleHeight, width(), TitleHeight + HeaderHeight});
}

} // namespace qelm
