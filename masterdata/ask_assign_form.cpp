/*
 * Shows newly imported drivers and vehicles in one list and lets the user give them a branch.
 * Execute fills the list and runs the window modally; selecting rows enables the branch combo, and
 * choosing an entry there writes the branch id into the Key of the selected rows. That Key is only
 * a draft: the records stay as they were until OK, when ApplyAssignments compares each Key with
 * its record's company and sets those that differ. Cancelling therefore drops the choices, though
 * a branch created meanwhile remains. ExecuteAskAssign wires the caller's events to the form.
 */
#include "masterdata/ask_assign_form.h"

#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/drivers_table.h"
#include "archive/vehicle_data.h"
#include "archive/vehicles_table.h"
#include "chrome/kuvo_list_view.h"
#include "chrome/list_view_item.h"
#include "chrome/section.h"
#include "chrome/xelt_size_grip.h"
#include "controls/skin_colors.h"
#include "controls/zeq_bottom_panel.h"
#include "controls/zeq_button.h"
#include "controls/zeq_check_box.h"
#include "controls/zeq_combo_box.h"
#include "controls/zeq_label.h"
#include "controls/zeq_simple_title_panel.h"
#include "masterdata/assign_window_state.h"
#include "masterdata/edit_company_form.h"
#include "masterdata/nation_list.h"
#include "masterdata/plain_combo_item.h"
#include "platform/ui/align.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/open_dialogs.h"
#include "platform/ui/qt_strings.h"
#include "platform/ui/text_metrics.h"
#include "startup/languages.h"
#include "startup/registry_store.h"
#include "startup/settings.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace qelm {

namespace {

constexpr int TitleHeight = 69;
constexpr int StripHeight = 70;
constexpr int DriverRow = 1;
constexpr int NewBranchButtonWidth = 98;
constexpr int ButtonCaptionRoom = 8;
constexpr int VehicleRow = 2;
// One text number per list section, in section order. ApplyLanguage uses the section index to look
// up this array, so both must have the same length and order.
constexpr int Columns[] = {1105, 1109, 2748};

TZeqLabel* NewLabel(QWidget* parent, int left, int top) {
    auto* label = new TZeqLabel(parent);
    label->SetTransparent(true);
    label->move(left, top);
    return label;
}

// The screen limit is applied last and so wins over the minimum. A stored width of 600 with a
// minimum of 780 gives 780, but on a screen 700 wide it gives 700.
int ClampToScreen(int value, int minimum, int screen) {
    return std::min(std::max(value, minimum), screen);
}

// Fires the end event also when an assignment before it threw.
class TEndAssign {
public:
    explicit TEndAssign(const std::function<void()>& onEnd) : FOnEnd(onEnd) {}
    // Destructors are noexcept by default, so an end event that throws would terminate the
    // program.
    ~TEndAssign() {
        if (FOnEnd)
            FOnEnd();
    }
    TEndAssign(const TEndAssign&) = delete;
    TEndAssign& operator=(const TEndAssign&) = delete;

private:
    // Only a reference is kept, so the function object must outlive the guard; here it is a member
    // of the form.
    const std::function<void()>& FOnEnd;
};

} // namespace

TAskAssignForm::TAskAssignForm() : TForm(nullptr) {
    SetKeyPreview(true);
    setWindowTitle("Qelm 3");
    TitlePanel = new TZeqSimpleTitlePanel(this);
    TitlePanel->SetCaption("Qelm 3");
    TitlePanel->SetWhiteBackGround(true);
    TitlePanel->SetShowMaximize(true);
    TitlePanel->resize(MinWidth, TitleHeight);
    TitlePanel->OnCloseClicked = [this] { CancelButtonClick(); };
    TitlePanel->OnMaximizeClicked = [this] { SetMaximized(true); };
    TitlePanel->OnRestoreClicked = [this] { SetMaximized(false); };
    TitlePanel->installEventFilter(this);
    SetAlign(TitlePanel, alTop);
    CaptionLabel = NewLabel(TitlePanel, 16, 32);
    Caption2Label = NewLabel(TitlePanel, 16, 48);

    ButtonPanel = new TZeqBottomPanel(this);
    ButtonPanel->resize(MinWidth, StripHeight);
    SetAlign(ButtonPanel, alBottom);
    BranchLabel = NewLabel(ButtonPanel, 16, 14);
    BranchCombo = new TZeqComboBox(ButtonPanel);
    BranchCombo->setGeometry(80, 10, 250, 21);
    BranchCombo->SetStyle(csOwnerDrawFixed);
    BranchCombo->SetItemHeight(15);
    // The combo is owner-drawn, so without this handler its entries would have no drawing code in
    // the form.
    BranchCombo->OnDrawItem = [this](TZeqComboBoxBase*, int index, TCanvas& canvas, const TRect& rect,
                                     TOwnerDrawState state) {
        DrawPlainComboItem(*BranchCombo, index, canvas, rect, (state & odSelected) != 0, 0);
    };
    QObject::connect(BranchCombo, &QComboBox::activated, this, [this] { BranchComboChange(); });
    NewBranchButton = new TZeqButton(ButtonPanel);
    NewBranchButton->OnClick = [this] { NewBranchButtonClick(); };
    DontShowCheckBox = new TZeqCheckBox(ButtonPanel);
    DontShowCheckBox->setGeometry(16, 42, 300, 17);
    OKButton = new TZeqButton(ButtonPanel);
    OKButton->OnClick = [this] { OKButtonClick(); };
    CancelButton = new TZeqButton(ButtonPanel);
    CancelButton->OnClick = [this] { CancelButtonClick(); };
    SizeGrip = new TXeltSizeGrip(this);
    FWindowState = std::make_unique<TAssignWindowState>(*this, *TitlePanel, *SizeGrip);

    ListView = new TKuvoListView(this, 0);
    ListView->SetMultiSelect(true);
    SetAlign(ListView, alClient);
    ListView->OnSelectItem = [this](QObject*, TListViewItem*, int index) { SelectionChanged(index); };
    for (int column : Columns)
        ListView->AddSection(LangText(column), 150);
    ListView->GetSection(2)->SetFixedWidth(BranchColumnWidth);
}

TAskAssignForm::~TAskAssignForm() {
    // The destructor body runs before the members and the base are destroyed, so a selection event
    // raised while clearing would still find a complete form.
    ListView->Clear();
}

// Window size and ShowAskAssign are stored only after OK. A cancelled question leaves them alone,
// even if the box was ticked.
bool TAskAssignForm::Execute(QWidget* owner, const std::vector<std::string>& driverKeys,
                             const std::vector<std::string>& vehicleKeys) {
    Accepted = false;
    LoadWindowSettings();
    ApplyLanguage();
    ListView->Clear();
    FillBranches();
    AddDriverRows(driverKeys);
    AddVehicleRows(vehicleKeys);
    ListView->SetAutoColumnSize(true);
    DontShowCheckBox->SetChecked(false);
    PlaceOver(owner);
    // OK and Cancel are placed from the panel's width, so this has to follow the sizing done
    // above.
    ButtonPanelResize();
    // The window registers under its class name together with a way to cancel it. If that is
    // refused, no window is shown and nothing is assigned; after a modal run the entry must be
    // removed again.
    if (!TOpenDialogs::Instance().Register(ClassName, [this] { CancelButtonClick(); }))
        return false;
    ShowModal();
    TOpenDialogs::Instance().Unregister(ClassName);
    if (!Accepted)
        return false;
    ApplyAssignments();
    // The box asks not to show the question again, hence the negation: ticked stores false.
    Settings->ShowAskAssign = !DontShowCheckBox->GetChecked();
    RegWriteInteger("AskAssignWWidth", width());
    RegWriteInteger("AskAssignWHeight", height());
    return true;
}

void TAskAssignForm::LoadWindowSettings() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen, 65536 in each direction stands in, large enough that the upper limit
    // hardly ever matters.
    const QSize area = screen ? screen->availableGeometry().size() : QSize(1 << 16, 1 << 16);
    SetClientSize(ClampToScreen(RegReadInteger("AskAssignWWidth", 600), MinWidth, area.width()),
                  ClampToScreen(RegReadInteger("AskAssignWHeight", 400), MinHeight, area.height()));
}

void TAskAssignForm::ApplyLanguage() {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    CaptionLabel->SetCaption(LangText(2747));
    Caption2Label->SetCaption(LangText(2749));
    OKButton->SetCaption(LangText(1000));
    CancelButton->SetCaption(LangText(1003));
    NewBranchButton->SetCaption(LangText(3261));
    DontShowCheckBox->SetCaption(LangText(2160));
    BranchLabel->SetCaption(LangText(2748) + ":");
    // QRect::right() is the last pixel inside, so 1 is added to reach the edge and 8 for the gap.
    // A label at 16 with a width of 60 has right() 75 and puts the combo at 84. The label must
    // have its new caption before this is read.
    BranchCombo->move(BranchLabel->geometry().right() + 1 + 8, BranchCombo->y());
    // The button widens for a caption longer than its face leaves room for.
    const int captionWidth =
        TextMetrics().TextWidth(NewBranchButton->Font, NewBranchButton->text().remove('&'));
    // The combo has to be in place first, as the button follows its right edge. With 8 pixels of
    // room on both sides, a caption up to 82 wide keeps the normal 98, and one of 100 gives 116.
    NewBranchButton->setGeometry(BranchCombo->geometry().right() + 1 + 8, BranchCombo->y() - 2,
                                 std::max(NewBranchButtonWidth, captionWidth + 2 * ButtonCaptionRoom),
                                 NewBranchButton->height());
    for (int i = 0; i < ListView->GetSectionCount(); ++i)
        ListView->GetSection(i)->SetCaption(LangText(Columns[i]));
}

void TAskAssignForm::FillBranches() {
    FillBranchList(BranchCombo, 2750);
    // A branch choice acts on selected rows only, so the combo waits for SelectionChanged to
    // report one.
    BranchCombo->setEnabled(false);
}

// A key whose driver is not found is skipped, as is every key when there is no table. Data keeps
// the plain pointer returned by Find, so the record must stay in place until the window has
// finished with it.
void TAskAssignForm::AddDriverRows(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        TDriverData* driver = DriversTable ? DriversTable->Find(key) : nullptr;
        if (!driver)
            continue;
        TListViewItem* item = ListView->AddItem();
        item->Tag = DriverRow;
        item->Data = driver;
        // Starting from the present company means an untouched row compares equal later and is
        // left out of the assignment.
        item->Key = driver->CompanyId();
        item->SetCaption(driver->Surname + ", " + driver->FirstNames);
        item->GetTexts().Add("");
        item->GetTexts().Add("");
    }
}

void TAskAssignForm::AddVehicleRows(const std::vector<std::string>& keys) {
    for (const std::string& key : keys) {
        TVehicleData* vehicle = VehiclesTable ? VehiclesTable->Find(key) : nullptr;
        if (!vehicle)
            continue;
        TListViewItem* item = ListView->AddItem();
        // The Tag tells ApplyAssignments which record type Data points to, so it must match the
        // pointer stored beside it.
        item->Tag = VehicleRow;
        item->Data = vehicle;
        item->Key = vehicle->CompanyId();
        item->SetCaption("");
        item->GetTexts().Add(vehicle->DisplayName());
        item->GetTexts().Add("");
    }
}

void TAskAssignForm::SelectionChanged(int index) {
    BranchCombo->setEnabled(index >= 0);
}

// An entry without a company object gives an empty id, which takes the branch away from a record
// that had one, while the entry's own text still appears in the row. Records are not touched here.
void TAskAssignForm::BranchComboChange() {
    const int index = BranchCombo->ItemIndex();
    const auto* company =
        index < 0 ? nullptr : static_cast<const TCompanyData*>(BranchCombo->ItemObject(index));
    const std::string text = index < 0 ? std::string() : BranchCombo->ItemText(index);
    const std::string id = company ? company->Id : std::string();
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        TListViewItem* item = ListView->GetItem(i);
        if (!item->Selected())
            continue;
        item->GetTexts().Put(2, text);
        item->Key = id;
        // Deselecting makes each choice a finished step: the next one affects only rows selected
        // after it.
        item->SetSelected(false);
    }
    ListView->Repaint();
}

// The new branch is added and saved at once, independent of how the question itself ends. Nothing
// happens while another company editor is open, and an editor closed without a new company leaves
// the list as it is.
void TAskAssignForm::NewBranchButtonClick() {
    if (TOpenDialogs::Instance().IsOpen(TEditCompanyForm::ClassName))
        return;
    TEditCompanyForm editor;
    if (!editor.Execute(this, nullptr, false) || !editor.NewCompany || !CompanyTable)
        return;
    // Ownership of the new company moves into the table. The combo is refilled only after that, so
    // that it can offer the new entry.
    CompanyTable->Add(std::move(editor.NewCompany));
    CompanyTable->Save();
    FillBranches();
}

// Begin fires before the guard exists, so if it throws, the end event does not fire. The end event
// also comes when no record changed.
void TAskAssignForm::ApplyAssignments() {
    if (OnBeginAssign)
        OnBeginAssign();
    const TEndAssign end(OnEndAssign);
    for (int i = 0; i < ListView->GetItemCount(); ++i) {
        const TListViewItem* item = ListView->GetItem(i);
        if (item->Tag == DriverRow) {
            auto* driver = static_cast<TDriverData*>(item->Data);
            // Equal ids are skipped, so neither the setter nor the assigned event runs for a
            // record that keeps its branch.
            if (item->Key == driver->CompanyId())
                continue;
            driver->SetCompany(item->Key);
            if (OnDriverAssigned)
                OnDriverAssigned(*driver);
        } else if (item->Tag == VehicleRow) {
            auto* vehicle = static_cast<TVehicleData*>(item->Data);
            if (item->Key == vehicle->CompanyId())
                continue;
            vehicle->SetCompany(item->Key);
            if (OnVehicleAssigned)
                OnVehicleAssigned(*vehicle);
        }
    }
}

void TAskAssignForm::OKButtonClick() {
    Accepted = true;
    SetModalResult(mrOk);
}

void TAskAssignForm::CancelButtonClick() {
    Accepted = false;
    Close();
}

// Returns true for a key it has dealt with. F1 is claimed without any action.
bool TAskAssignForm::FormShortCut(QKeyEvent* event) {
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OKButtonClick();
        return true;
    case Qt::Key_Escape:
        CancelButtonClick();
        return true;
    case Qt::Key_F1:
        return true;
    case Qt::Key_Up:
        ListView->SelectPrior();
        return true;
    case Qt::Key_Down:
        ListView->SelectNext();
        return true;
    case Qt::Key_A:
        return control && (ListView->SelectAll(), true);
    case Qt::Key_I:
        return control && (ListView->InvertSelection(), true);
    case Qt::Key_U:
        return control && (ListView->SelectNone(), true);
    default:
        return false;
    }
}

void TAskAssignForm::SetMaximized(bool maximized) {
    FWindowState->SetMaximized(maximized);
}

bool TAskAssignForm::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the double click from reaching the title panel as well, so it toggles
    // the window state once.
    if (watched == TitlePanel && event->type() == QEvent::MouseButtonDblClick) {
        FWindowState->Toggle();
        return true;
    }
    return TForm::eventFilter(watched, event);
}

// Both positions count from the right edge: a panel 780 wide puts Cancel at 660 and OK at 540.
void TAskAssignForm::ButtonPanelResize() {
    CancelButton->move(ButtonPanel->width() - 120, 24);
    OKButton->move(ButtonPanel->width() - 240, 24);
}

void TAskAssignForm::resizeEvent(QResizeEvent* event) {
    TForm::resizeEvent(event);
    // The panel gets its new width here, which ButtonPanelResize then reads; the other order would
    // place the buttons for the old width.
    RealignChildren(this);
    ButtonPanelResize();
}

void TAskAssignForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    c.Brush.Color = SkinBackColor;
    c.FillRect({0, 0, width(), height()});
}

std::function<decltype(ExecuteAskAssign)> ExecuteAskAssignRunner;

bool ExecuteAskAssign(QWidget* owner, const std::vector<std::string>& driverKeys,
                      const std::vector<std::string>& vehicleKeys, const TAssignEvents& events) {
    // A runner that is set replaces the whole window, and its result is returned as the answer.
    if (ExecuteAskAssignRunner)
        return ExecuteAskAssignRunner(owner, driverKeys, vehicleKeys, events);
    TAskAssignForm question;
    question.OnBeginAssign = events.BeginUpdate;
    question.OnEndAssign = events.EndUpdate;
    question.OnDriverAssigned = events.DriverAssigned;
    question.OnVehicleAssigned = events.VehicleAssigned;
    return question.Execute(owner, driverKeys, vehicleKeys);
}

} // namespace qelm
