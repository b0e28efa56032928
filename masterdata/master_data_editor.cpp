/*
 * Builds and runs the modal form that the concrete editors derive from, with helpers for keys,
 * colours and field texts. The constructor lays out the frame; a derived editor then fills the
 * stacked pages through the New and Add helpers, which also remember text labels and date fields
 * so that ApplyFrameLanguage can caption them. ResetDate and LoadDate have to precede StoredDate,
 * since they keep the record that decides which date is written back. RunModal registers the class
 * name, shows the form and returns Accepted, which the derived OK handler has to set.
 */
#include "masterdata/master_data_editor.h"

#include "archive/photos.h"
#include "chrome/photo_image.h"
#include "controls/calendar_form_base.h"
#include "controls/label_fit.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_date_edit.h"
#include "controls/zeq_group_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_page_control.h"
#include "controls/zeq_page_control_tab.h"
#include "controls/zeq_simple_title_panel.h"
#include "controls/zeq_v_button.h"
#include "platform/rtl/strings.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/window_messages.h"
#include "startup/file_tools.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/settings.h"
#include "ui/xelt_help.h"
#include "ui/xelt_message.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStackedWidget>

namespace qelm {

namespace {

constexpr int TitleHeight = 25;
constexpr int HeaderTop = TitleHeight + 8;
constexpr int HeaderHeight = 140;
// Below the header group's caption tab, which the group's frame line continues to the right.
constexpr int PhotoTop = 20;
constexpr int ButtonPanelHeight = 45;
constexpr int HintHeight = 34;

// The names are looked up at each call, not stored, so they follow a later change of language. Day
// 0 to 6 reads texts 1180 to 1186, month 1 to 12 reads 1218 to 1229; another number leaves the
// caller's name as it was.
void NameCalendarDays(TZeqDateEdit* field) {
    field->OnGetDayName = [](int day, std::string& name) {
        if (day >= 0 && day <= 6)
            name = LangText(1180 + day);
    };
    field->OnGetMonthName = [](int month, std::string& name) {
        if (month >= 1 && month <= 12)
            name = LangText(1217 + month);
    };
}

void EnsureImagesFolder() {
    const std::string folder = Settings ? Settings->ImagesPath() : std::string();
    if (!folder.empty())
        ForceDirectories(folder);
}

} // namespace

bool EditorOpen(const char* className) {
    return TOpenDialogs::Instance().IsOpen(className);
}

void PostActivate(QWidget* owner) {
    if (owner)
        PostMessage(owner, WM_ACTIVATE, WA_ACTIVE, 0);
}

bool HandleEditorKey(int key, const TEditorKeys& keys) {
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Unless an enabled OK has the focus, Enter is reported as not handled and so stays
        // available to the focused control.
        if (keys.Focus != keys.Ok || !keys.Ok->isEnabled())
            return false;
        keys.Confirm();
        return true;
    case Qt::Key_Escape:
        if (keys.Cancel->isEnabled())
            keys.Abort();
        // Escape is also swallowed while Cancel is disabled, instead of going on to another
        // handler.
        return true;
    case Qt::Key_F1:
        keys.Help();
        return true;
    default:
        return false;
    }
}

TCharSet PrintableAscii() {
    return CharRange(33, 127);
}

TCharSet DigitsOnly() {
    return CharRange('0', '9');
}

void SetFieldColor(TJaqoEdit* edit, TColor color) {
    edit->SetColorByIndex(TJaqoEdit::ciNormal, color);
    edit->SetColorByIndex(TJaqoEdit::ciFocused, color);
}

void SetListColor(TZeqComboBox* list, TColor color) {
    list->SetColor(color);
    list->SetDisabledColor(color);
}

// `empty` also answers for text that is no integer. With -1 passed, a blank field gives -1 and " 0
// " gives 0, so a caller can tell a missing number from a zero.
int NumberOf(const TJaqoEdit* edit, int empty) {
    const std::string text = Trim(edit->TextUTF8());
    return text.empty() ? empty : StrToIntDef(text, empty);
}

std::string TrimmedText(const TJaqoEdit* edit) {
    return Trim(edit->TextUTF8());
}

void TPhotoBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    const QImage image = PhotoImage(Picture);
    if (!image.isNull())
        painter.drawImage(rect(), image);
}

// The two strings are kept as pointers, not copied, so they must outlive the form. Apart from the
// title, the captions are set only by ApplyFrameLanguage, which a derived editor has to call.
TMasterDataEditor::TMasterDataEditor(int clientWidth, int clientHeight, int photoWidth, const char* className,
                                     const char* helpTopic)
    : TForm(nullptr), FClassName(className), FHelpTopic(helpTopic) {
    SetKeyPreview(true);
    SetClientSize(clientWidth, clientHeight);
    setWindowTitle("Qelm 3");
    // Names for the window trace of the road tests.
    setObjectName(className);
    TitleBar = new TZeqSimpleTitlePanel(this);
    TitleBar->SetCaption("Qelm 3");
    TitleBar->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    SetAlign(TitleBar, alTop);

    HeaderGroup = new TZeqGroupBox(this);
    HeaderGroup->setGeometry(8, HeaderTop, clientWidth - 16, HeaderHeight);
    FotoImage = new TPhotoBox(HeaderGroup);
    // The photo is placed from the right edge and the button from the photo, so this order
    // matters. With a client width of 600 and a photo width of 90 the group is 584 wide, the photo
    // starts at 482 and the 22-pixel button at 456, four pixels clear of it.
    FotoImage->setGeometry(HeaderGroup->width() - 12 - photoWidth, PhotoTop, photoWidth, 114);
    ChangePhotoButton = new TZeqVButton(HeaderGroup);
    ChangePhotoButton->setObjectName("ChangePhotoButton");
    ChangePhotoButton->setGeometry(FotoImage->x() - 26, PhotoTop, 22, 114);
    ChangePhotoButton->OnClick = [this] { ChangePhotoButtonClick(); };

    // The pages take what the fixed bands leave: they start at 33 + 140 + 8 = 181 and end 79
    // pixels above the bottom, so a client height of 600 gives them 521 - 181 = 340.
    const int pagesTop = HeaderTop + HeaderHeight + 8;
    const int pagesBottom = clientHeight - ButtonPanelHeight - HintHeight;
    PageControl = new TZeqPageControl(this);
    PageControl->setGeometry(8, pagesTop, clientWidth - 16, pagesBottom - pagesTop);
    PageControl->SetParentColorValue(SkinBackColor);
    for (int i = 1; i < 4; ++i)
        PageControl->AddTab("");
    PageControl->OnPageChanged = [this](QObject*, int index) { ShowPage(index); };
    Notebook = new QStackedWidget(PageControl);
    Notebook->setGeometry(1, 23, PageControl->width() - 2, PageControl->height() - 24);
    for (int i = 0; i < 4; ++i)
        Notebook->addWidget(new QWidget(Notebook));

    HintLabel = NewLabel(this, 12, pagesBottom + 6);
    // Automatic sizing has to be off before the size is set, or the label could shrink to its text
    // and lose the width it wraps in.
    HintLabel->SetAutoSize(false);
    HintLabel->setGeometry(12, pagesBottom + 4, clientWidth - 24, HintHeight - 4);
    HintLabel->SetWordWrap(true);

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->resize(clientWidth, ButtonPanelHeight);
    SetAlign(ButtonPanel, alBottom);
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->move(clientWidth - 12 - AbbruchKnopf->width(), 11);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->move(AbbruchKnopf->x() - 8 - OKKnopf->width(), 11);
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    OKKnopf->setObjectName("OKKnopf");
    AbbruchKnopf->setObjectName("AbbruchKnopf");
    RealignChildren(this);

    OnShowHelp = [](QWidget* owner, const std::string& topic) {
        TXeltHelp(Languages ? Languages->Folder : std::string()).ShowTopic(owner, topic);
    };
}

TMasterDataEditor::~TMasterDataEditor() = default;

QWidget* TMasterDataEditor::Page(int index) const {
    return Notebook->widget(index);
}

void TMasterDataEditor::ShowPage(int index) {
    Notebook->setCurrentIndex(index);
    // OnPageChanged also leads here, so a tab that is already active is not activated again;
    // otherwise page change and activation could keep calling each other.
    if (TZeqPageControlTab* tab = PageControl->Tab(index); tab && !tab->Active())
        tab->SetActive(true);
}

TZeqLabel* TMasterDataEditor::NewLabel(QWidget* parent, int left, int top) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->move(left, top + 3);
    return label;
}

TZeqLabel* TMasterDataEditor::AddLabel(QWidget* parent, int left, int top, int text,
                                       const std::string& suffix) {
    TZeqLabel* label = NewLabel(parent, left, top);
    // The original top is stored with the label because ApplyFrameLanguage may run repeatedly and
    // fits the label to this row each time, not to wherever an earlier fit left it.
    FLabels.push_back({label, text, suffix, label->y()});
    return label;
}

TJaqoEdit* TMasterDataEditor::NewEdit(QWidget* parent, int left, int top, int width, int maxLength) {
    auto* edit = new TJaqoEdit(parent);
    edit->setGeometry(left, top, width, 21);
    edit->SetMaxLength(maxLength);
    SetFieldColor(edit, clWhite);
    return edit;
}

TJaqoEdit* TMasterDataEditor::NewNumberEdit(QWidget* parent, int left, int top, int width, int maxLength) {
    TJaqoEdit* edit = NewEdit(parent, left, top, width, maxLength);
    edit->SetValidChars(DigitsOnly());
    edit->SetTextAlignment(taRightJustify);
    return edit;
}

TZeqComboBox* TMasterDataEditor::NewList(QWidget* parent, int left, int top, int width) {
    auto* list = new TZeqComboBox(parent);
    list->setGeometry(left, top, width, 21);
    list->SetStyle(csOwnerDrawFixed);
    list->SetItemHeight(15);
    list->setMaxVisibleItems(15);
    return list;
}

TZeqDateEdit* TMasterDataEditor::NewDateEdit(QWidget* parent, int left, int top, bool todayButton) {
    auto* field = new TZeqDateEdit(parent);
    field->setGeometry(left, top, 110, 21);
    field->SetShowToday(todayButton);
    NameCalendarDays(field);
    // ApplyDateFormat reaches the fields through this list; a date field created directly would
    // get neither format nor today caption. The range comes from ResetDate, not from here.
    FDateFields.push_back(field);
    return field;
}

void TMasterDataEditor::ApplyFrameLanguage(const std::vector<int>& tabs, int hint, int group) {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
    ChangePhotoButton->SetCaption(LangText(2479));
    // `tabs` must not hold more numbers than the control has tabs, since the tab found is used
    // without a test for null.
    for (std::size_t i = 0; i < tabs.size(); ++i)
        PageControl->Tab(static_cast<int>(i))->SetCaption(LangText(tabs[i]));
    HintLabel->SetCaption(LangText(hint));
    HeaderGroup->SetCaption(" " + LangText(group) + " ");
    for (const TTextLabel& label : FLabels) {
        label.Label->SetCaption(LangText(label.Text) + label.Suffix);
        FitLabelToRow(*label.Label, label.Top);
    }
    ApplyDateFormat();
}

void TMasterDataEditor::ApplyDateFormat() {
    for (TZeqDateEdit* field : FDateFields) {
        field->SetDateText(DateFormatText);
        field->SetTodayCaption(LangText(1809));
    }
}

void TMasterDataEditor::ResetDate(TZeqDateEdit* field, double minDate, double maxDate) {
    field->SetMinDate(minDate);
    field->SetMaxDate(maxDate);
    field->SetADate(0);
    // With the loaded record gone, the field counts as untouched while it is empty. Call this
    // before LoadDate; afterwards it would discard the loaded value.
    FLoadedDates.erase(field);
}

void TMasterDataEditor::LoadDate(TZeqDateEdit* field, double stored) {
    field->SetADate(stored > 0 ? stored : 0);
    // Both values are kept because the field may clamp. A stored 45000 in a field that ends at
    // 44000 shows 44000, yet StoredDate returns 45000 until another date is picked, so merely
    // confirming a record does not alter it. A negative stored value is shown as empty and kept in
    // the same way.
    FLoadedDates[field] = {stored, field->ADate()};
}

bool TMasterDataEditor::DateTouched(TZeqDateEdit* field) const {
    const auto loaded = FLoadedDates.find(field);
    const double shown = loaded == FLoadedDates.end() ? 0 : loaded->second.Shown;
    // Comparing doubles exactly works because both values come from ADate() with no arithmetic
    // between. A field without a loaded record is compared with 0 and counts as touched once it
    // holds a date.
    return field->ADate() != shown;
}

double TMasterDataEditor::StoredDate(TZeqDateEdit* field) const {
    const auto loaded = FLoadedDates.find(field);
    if (!DateTouched(field) && loaded != FLoadedDates.end())
        return loaded->second.Stored;
    return field->ADate();
}

void TMasterDataEditor::LoadPhoto(const std::string& key) {
    PhotoChanged = false;
    // A failed load puts in an empty picture, so the photo of a record shown before does not
    // remain.
    if (!LoadPhotoImage(key, false, FotoImage->Picture))
        FotoImage->Picture = TPhotoBitmap();
    FotoImage->update();
}

void TMasterDataEditor::SavePhoto(const std::string& key) {
    if (PhotoChanged && !key.empty())
        SavePhotoImage(key, FotoImage->Picture);
}

void TMasterDataEditor::ChangePhotoButtonClick() {
    // The flag stops a second click from opening another dialog while OnSelectPicture is still
    // running.
    if (FPictureOpen || !OnSelectPicture)
        return;
    FPictureOpen = true;
    const bool changed = OnSelectPicture(this, FotoImage->Picture);
    FPictureOpen = false;
    if (changed) {
        PhotoChanged = true;
        FotoImage->update();
    }
}

bool TMasterDataEditor::RunModal(QWidget* owner) {
    EnsureImagesFolder();
    PlaceOver(owner);
    FFirstActivation = true;
    // The callback lets the registry close this editor with the same effect as Cancel. A refused
    // registration returns false before anything is shown, which the caller cannot tell from a
    // cancelled editor.
    if (!TOpenDialogs::Instance().Register(FClassName, [this] { AbbruchKnopfClick(); }))
        return false;
    ShowModal();
    TOpenDialogs::Instance().Unregister(FClassName);
    return Accepted;
}

void TMasterDataEditor::Refuse(int text, QWidget* control) {
    MsgBox.ShowError(LangText(text), this);
    control->setFocus();
}

// The title bar, the Cancel button, Escape and the open-dialogs registry end here, so they share
// one way of cancelling.
void TMasterDataEditor::AbbruchKnopfClick() {
    Accepted = false;
    Close();
}

bool TMasterDataEditor::FormShortCut(QKeyEvent* event) {
    return HandleEditorKey(event->key(), {focusWidget(), OKKnopf, AbbruchKnopf, [this] { OKKnopfClick(); },
                                          [this] { AbbruchKnopfClick(); },
                                          [this] {
                                              if (OnShowHelp)
                                                  OnShowHelp(this, FHelpTopic);
                                          }});
}

void TMasterDataEditor::showEvent(QShowEvent* event) {
    TForm::showEvent(event);
    // Only the first show of a run moves the focus; a later show event leaves the user's field
    // focused. RunModal sets the flag again for the next run.
    if (FFirstActivation) {
        FocusFirstField();
        FFirstActivation = false;
    }
}

void TMasterDataEditor::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = SkinBackColor;
    c.FillRect({0, 0, width(), height()});
}

} // namespace qelm
