/*
 * Lets the user pick drivers or vehicles that have no valid branch and returns their keys. One
 * base form does the work for both kinds: Execute restores the window, asks the derived class for
 * its rows through FillRows, runs modally and collects the selected keys. The derived forms differ
 * in their set of texts and setting names and in the table they walk. The picker changes no record
 * itself; assigning a branch is left to the caller. OK is available only while a visible row is
 * selected, a state SelectionChanged keeps up to date.
 */
#include "masterdata/assign_picker_form.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/xelt_size_grip.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/assign_window_state.h"
#include "platform/rtl/date_time.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/open_dialogs.h"
#include "startup/languages.h"
#include "startup/look_values.h"
#include "startup/registry_store.h"
#include "ui/xelt_message.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <cmath>

namespace qelm {

namespace {

constexpr int TitleHeight = 74;
// The picture box stands above the hint, which leaves no room beside it left of the buttons.
constexpr int ButtonPanelHeight = 58;
constexpr int ButtonTop = 18;

// Class name and registry value names differ between the two pickers, so each remembers its own
// size and picture setting and registers separately as an open window.
const TAssignPickerTexts DriverTexts{"TAssignDriverForm",
                                     "WAssignDriverWidth",
                                     "WAssignDriverHeight",
                                     "WAssignShowPictures",
                                     {1309, 1310, 1083},
                                     {2676, 2677},
                                     2682,
                                     2680,
                                     1};
const TAssignPickerTexts VehicleTexts{"TAssignVehicleForm",
                                      "WAssignVehicleWidth",
                                      "WAssignVehicleHeight",
                                      "WAssignShowVPictures",
                                      {1356, 2607, 2608},
                                      {2678, 2679},
                                      2683,
                                      2681,
                                      2};

TZeqLabel* NewLabel(QWidget* parent, int left, int top) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->move(left, top);
    return label;
}

// Without a screen a very large area is returned, so that the upper limit in LoadWindowSettings
// hardly ever matters.
QSize ScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize(1 << 16, 1 << 16);
}

} // namespace

TAssignPickerForm::TAssignPickerForm(const TAssignPickerTexts& texts) : TForm(nullptr), FTexts(texts) {
    setObjectName(texts.ClassName);
    SetKeyPreview(true);
    setWindowTitle("Qelm 3");
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->SetCaption("Qelm 3");
    TitlePanel->SetWhiteBackGround(true);
    TitlePanel->resize(MinWidth, TitleHeight);
    TitlePanel->OnCloseClicked = [this] { AbbruchKnopfClick(); };
    TitlePanel->installEventFilter(this);
    SetAlign(TitlePanel, alTop);
    CaptionLabel1 = NewLabel(TitlePanel, 16, 34);
    CaptionLabel2 = NewLabel(TitlePanel, 16, 52);

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->resize(MinWidth, ButtonPanelHeight);
    SetAlign(ButtonPanel, alBottom);
    ShowPicturesCheckBox = new TZeqCheckBox(ButtonPanel);
    ShowPicturesCheckBox->setGeometry(16, 9, 250, 17);
    ShowPicturesCheckBox->SetColor(SkinPaleColor);
    HintLabel = NewLabel(ButtonPanel, 16, 34);
    // The list follows the box at once; the choice is stored when the window closes.
    ShowPicturesCheckBox->OnClick = [this] { ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked()); };
    OKKnopf = new TZeqButton(ButtonPanel);
    OKKnopf->setObjectName("OKKnopf");
    OKKnopf->OnClick = [this] { OKKnopfClick(); };
    AbbruchKnopf = new TZeqButton(ButtonPanel);
    AbbruchKnopf->OnClick = [this] { AbbruchKnopfClick(); };
    SizeGrip = new TXeltSizeGrip(this);
    FWindowState = std::make_unique<TAssignWindowState>(*this, *TitlePanel, *SizeGrip);

    ListView = new TKuvoListView(this, texts.ListKind);
    ListView->setObjectName("ListView");
    ListView->SetMultiSelect(true);
    SetAlign(ListView, alClient);
    ListView->OnSelectItem = [this](QObject*, TListViewItem*, int) { SelectionChanged(); };
    for (int column : texts.Columns)
        ListView->AddSection(LangText(column), 150);
}

// Defaulted here, where TAssignWindowState is a complete type, as FWindowState needs for deleting
// it.
TAssignPickerForm::~TAssignPickerForm() = default;

// A record qualifies if it is active, not manual and without a usable company. An id that the
// company table no longer knows counts as none, so a record left with the id of a removed company
// is offered again. Without a company table, every active record that is not manual qualifies.
bool TAssignPickerForm::IsUnassigned(std::uint8_t active, std::uint8_t manual, const std::string& companyId) {
    return active && !manual && (companyId.empty() || !CompanyTable || !CompanyTable->Find(companyId));
}

// The keys are cleared on each path, so a false result comes with an empty list. Size and picture
// setting are saved after OK and after Cancel alike, but not when the window was never shown.
bool TAssignPickerForm::Execute(QWidget* owner, std::vector<std::string>& keys) {
    Accepted = false;
    LoadWindowSettings();
    ApplyLanguage();
    ListView->Clear();
    // Called here and not in the constructor, because the derived class's version is reachable
    // only once the whole object is built.
    FillRows();
    ListView->SetAutoColumnSize(true);
    keys.clear();
    PlaceOver(owner);
    // With nothing to pick, the user gets a message over the owner instead of an empty window.
    if (ListView->GetItemCount() == 0) {
        MsgBox.ShowInfo(LangText(FTexts.EmptyList), owner);
        return false;
    }
    // No row has been selected yet; SelectionChanged enables the button with the first visible
    // one.
    OKKnopf->setEnabled(false);
    if (!TOpenDialogs::Instance().Register(FTexts.ClassName, [this] { AbbruchKnopfClick(); }))
        return false;
    ShowModal();
    TOpenDialogs::Instance().Unregister(FTexts.ClassName);
    // Keys are returned in list order, whatever order the rows were selected in.
    if (Accepted)
        for (int i = 0; i < ListView->GetItemCount(); ++i)
            if (ListView->GetItem(i)->Selected())
                keys.push_back(ListView->GetItem(i)->Key);
    SaveWindowSettings();
    return Accepted;
}

void TAssignPickerForm::LoadWindowSettings() {
    const QSize screen = ScreenSize();
    // The minimum is applied before the screen limit, so on a screen smaller than the minimum the
    // window takes the screen's size.
    const int width = std::min(std::max(RegReadInteger(FTexts.WidthValue, 600), MinWidth), screen.width());
    const int height =
        std::min(std::max(RegReadInteger(FTexts.HeightValue, 400), MinHeight), screen.height());
    SetClientSize(width, height);
    ShowPicturesCheckBox->SetChecked(RegReadBool(FTexts.PicturesValue, false));
    // The list is set directly from the box, so both agree without relying on a click event from
    // SetChecked.
    ListView->SetShowPictures(ShowPicturesCheckBox->GetChecked());
}

void TAssignPickerForm::SaveWindowSettings() const {
    RegWriteInteger(FTexts.WidthValue, width());
    RegWriteInteger(FTexts.HeightValue, height());
    RegWriteBool(FTexts.PicturesValue, ShowPicturesCheckBox->GetChecked());
}

void TAssignPickerForm::ApplyLanguage() {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    CaptionLabel1->SetCaption(LangText(FTexts.Captions[0]));
    CaptionLabel2->SetCaption(LangText(FTexts.Captions[1]));
    ShowPicturesCheckBox->SetCaption(LangText(FTexts.PicturesBox));
    HintLabel->SetCaption(LangText(2684));
    OKKnopf->SetCaption(LangText(1000));
    AbbruchKnopf->SetCaption(LangText(1003));
}

// The state is counted afresh over all rows at each change, so it does not depend on which row the
// event was about. Rows that are selected but not visible do not count.
void TAssignPickerForm::SelectionChanged() {
    int visibleSelected = 0;
    for (int i = 0; i < ListView->GetItemCount(); ++i)
        if (ListView->GetItem(i)->Visible() && ListView->GetItem(i)->Selected())
            ++visibleSelected;
    OKKnopf->setEnabled(visibleSelected > 0);
    // With the focus on OK, a selection can be confirmed from the keyboard straight away.
    if (OKKnopf->isEnabled())
        OKKnopf->setFocus();
}

void TAssignPickerForm::OKKnopfClick() {
    Accepted = true;
    SetModalResult(mrOk);
}

void TAssignPickerForm::AbbruchKnopfClick() {
    Accepted = false;
    Close();
}

bool TAssignPickerForm::FormShortCut(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is claimed even while OK is disabled, but then it confirms nothing.
        if (OKKnopf->isEnabled())
            OKKnopfClick();
        return true;
    case Qt::Key_Escape:
        AbbruchKnopfClick();
        return true;
    case Qt::Key_F1:
        return true;
    case Qt::Key_A:
    case Qt::Key_I:
    case Qt::Key_U:
        // Without Ctrl these letters are not claimed.
        if (!control)
            return false;
        if (event->key() == Qt::Key_A)
            ListView->SelectAll();
        else if (event->key() == Qt::Key_I)
            ListView->InvertSelection();
        else
            ListView->SelectNone();
        // Called explicitly, so the OK button is right after a bulk change whether or not the list
        // raises its selection event for it.
        SelectionChanged();
        return true;
    default:
        return false;
    }
}

bool TAssignPickerForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TitlePanel && event->type() == QEvent::MouseButtonDblClick) {
        FWindowState->Toggle();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

void TAssignPickerForm::wheelEvent(QWheelEvent* event) {
    // The wheel is offered to the list even when the pointer is elsewhere on the form. If the list
    // does not use it, ignore() marks the event as unhandled for Qt.
    if (AssignListWheel(*event, *ListView))
        event->accept();
    else
        event->ignore();
}

// OK is placed from Cancel's new position, so Cancel must move first. A panel 800 wide gives 665
// for Cancel and 540 for OK.
void TAssignPickerForm::ButtonPanelResize() {
    AbbruchKnopf->move(ButtonPanel->width() - 135, ButtonTop);
    OKKnopf->move(AbbruchKnopf->x() - 125, ButtonTop);
}

void TAssignPickerForm::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    // Aligning first gives the button panel its new width, from which the buttons are then placed.
    RealignChildren(this);
    ButtonPanelResize();
}

void TAssignPickerForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = SkinBackColor;
    c.FillRect({0, 0, width(), height()});
}

TAssignDriverForm::TAssignDriverForm() : TAssignPickerForm(DriverTexts) {}

// The table reports records through a single callback slot, so the slot is filled for one walk and
// emptied afterwards. No other user of the table may rely on its handler during that time.
void TAssignDriverForm::FillRows() {
    if (!DriversTable)
        return;
    DriversTable->OnEnumerate = [this](TDriverData& driver) {
        if (!IsUnassigned(driver.Active(), driver.Manual, driver.CompanyId()))
            return;
        TListViewItem* item = ListView->AddItem();
        item->Key = driver.Key;
        item->Data = &driver;
        item->SetCaption(driver.Surname);
        item->GetTexts().Add(driver.FirstNames);
        // A birth date of 0 or less means none is known; the row then shows text 2276 and carries
        // 0. Otherwise the date is shown formatted and the whole day goes with it: 29221.5 is
        // stored as 29221.
        const bool dated = driver.BirthDate() > 0;
        item->GetTexts().AddObject(dated ? FormatDateTime(DateFormatText, driver.BirthDate())
                                         : LangText(2276),
                                   dated ? static_cast<std::int64_t>(std::trunc(driver.BirthDate())) : 0);
    };
    DriversTable->ForEachActive();
    // The lambda captures this form, so leaving it in the table would let a later walk call into a
    // destroyed window.
    DriversTable->OnEnumerate = nullptr;
}

TAssignVehicleForm::TAssignVehicleForm() : TAssignPickerForm(VehicleTexts) {}

// Types count from 1 and the array from 0, so type 1 gives 2633 and type 6 gives 3188. Anything
// outside 1 to 7, such as 0, gives an empty text. A further type needs a new array entry and a
// higher upper bound.
std::string TAssignVehicleForm::VehicleTypeText(int type) {
    static constexpr int texts[] = {2633, 2634, 2635, 2636, 2637, 3188, 2638};
    return type >= 1 && type <= 7 ? LangText(texts[type - 1]) : std::string();
}

void TAssignVehicleForm::FillRows() {
    if (!VehiclesTable)
        return;
    // The callback receives the table's own record, and Data keeps its address. The caller only
    // gets the key, so it can look the vehicle up again later.
    VehiclesTable->OnEnumerate = [this](TVehicleData& vehicle) {
        if (!IsUnassigned(vehicle.Active(), vehicle.Manual, vehicle.CompanyId()))
            return;
        TListViewItem* item = ListView->AddItem();
        item->Key = vehicle.Key;
        item->Data = &vehicle;
        item->SetCaption(vehicle.DisplayName());
        item->GetTexts().Add(vehicle.Brand);
        item->GetTexts().Add(VehicleTypeText(vehicle.VehicleType));
    };
    VehiclesTable->ForEach();
    // Emptied for the same reason as with the drivers: the handler must not outlive the form it
    // captures.
    VehiclesTable->OnEnumerate = nullptr;
}

// While one of these is set, it answers in place of the corresponding window and fills the keys
// itself.
std::function<decltype(ExecuteAssignDrivers)> ExecuteAssignDriversRunner;
std::function<decltype(ExecuteAssignVehicles)> ExecuteAssignVehiclesRunner;

bool ExecuteAssignDrivers(QWidget* owner, std::vector<std::string>& keys) {
    if (ExecuteAssignDriversRunner)
        return ExecuteAssignDriversRunner(owner, keys);
    TAssignDriverForm picker;
    return picker.Execute(owner, keys);
}

bool ExecuteAssignVehicles(QWidget* owner, std::vector<std::string>& keys) {
    if (ExecuteAssignVehiclesRunner)
        return ExecuteAssignVehiclesRunner(owner, keys);
    TAssignVehicleForm picker;
    return picker.Execute(owner, keys);
}

} // namespace qelm
