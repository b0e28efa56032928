/*
 * Builds the main menu bar, fits its width and runs the commands chosen in it. The bar and its
 * drop-down form share six quick buttons: opening the menu moves them into the form, and the
 * form's OnClose brings them back through DropDownClosed. The form reports tool toggles, closing
 * and command numbers through callbacks, and MenuCommand maps a number to its event. After a
 * caption change the order matters: size and lay out the buttons, take the new menu width, then
 * fit the bar.
 */
#include "chrome/xelt_main_menu.h"
#include "chrome/main_menu_shape.h"
#include "chrome/xelt_main_menu_form.h"
#include "controls/skin_colors.h"
#include "controls/zeq_menu_button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/region.h"
#include "startup/languages.h"
#include "startup/text_tools.h"
#include <QApplication>
#include <QPainter>

namespace qelm {

namespace {
constexpr int ButtonTop = 2;
constexpr int ButtonHeight = 20;

int RightOf(const QWidget* w) {
    return w->x() + w->width();
}
} // namespace

TXeltMainMenu::TXeltMainMenu(QWidget* owner)
    : QWidget(owner), FDropDown(std::make_unique<TXeltMainMenuForm>()) {
    resize(452, 24);
    setAutoFillBackground(false);
    // The form separates its top strip from the entries by this height, so the resize above has to
    // come first.
    FDropDown->BarHeight = height();
    FDropDown->OnToolsToggled = [this] { FToolsOpen = FDropDown->ToolsOpen(); };
    FDropDown->OnClose = [this] { DropDownClosed(); };
    FDropDown->OnMenuCommand = [this](int command) { MenuCommand(command); };

    MainButton = AddButton("MainButton", "Hauptmenü", 13, nullptr);
    MainButton->Font.Style = fsBold;
    MainButton->SetSelImageIndex(13);
    MainButton->OnClick = [this] { MainButtonClick(); };
    ImportButton = AddButton("ImportButton", "Importieren", 0, &OnImport);
    ExportButton = AddButton("ExportButton", "Exportieren", 1, &OnExport);
    ReportsButton = AddButton("ReportsButton", "Auswertungen", 2, &OnReports);
    StatisticsButton = AddButton("StatisticsButton", "Statistik", 18, &OnStatistics);
    SyncButton = AddButton("SyncButton", "Synchronize", 17, &OnSynchronize);
    SettingsButton = AddButton("SettingsButton", "Einstellungen", 4, &OnSettings);
    LayQuickButtons();
    // The form set its tools state in its own constructor, before OnToolsToggled was assigned, so
    // the first state is fetched here.
    FToolsOpen = FDropDown->ToolsOpen();
    // The ten extra pixels keep the bar wider than the menu, as the form's outline runs from the
    // menu's right edge on to the end of the bar.
    FMinWidth = FDropDown->MenuWidth() + 10;
    FitWidth();
    UpdateRegion();
}

// Quick buttons that sit in the open drop-down go with it.
TXeltMainMenu::~TXeltMainMenu() {
    // FDropDown is destroyed after this body; a hide from then on must not reach DropDownClosed,
    // which would move buttons onto a bar that is going away.
    FDropDown->OnClose = nullptr;
}

// The event argument points to the bar's own std::function member, not to a copy, so a handler
// assigned after construction is still found at the click. The main button passes null and gets
// its OnClick in the constructor.
TZeqMenuButton* TXeltMainMenu::AddButton(const char* name, const char* caption, int image,
                                         std::function<void()>* event) {
    auto* button = new TZeqMenuButton(this);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->SetImageList(&FDropDown->MenuImageList);
    button->SetImageIndex(image);
    button->resize(button->PreferredWidth(), ButtonHeight);
    button->move(2, ButtonTop);
    if (event)
        button->OnClick = [this, button, event] { QuickClick(button, event); };
    return button;
}

std::array<TZeqMenuButton*, 6> TXeltMainMenu::QuickButtons() const {
    return {ImportButton, ExportButton, ReportsButton, StatisticsButton, SyncButton, SettingsButton};
}

void TXeltMainMenu::LayQuickButtons() {
    int left = RightOf(MainButton) + 10;
    for (TZeqMenuButton* button : QuickButtons()) {
        button->move(left, ButtonTop);
        left = RightOf(button);
    }
}

void TXeltMainMenu::SetAvailableWidth(int value) {
    if (value == FAvailableWidth)
        return;
    FAvailableWidth = value;
    FitWidth();
}

// Takes the right end of the last quick button that fits whole. With right ends at 180, 260 and
// 340 and 300 available, the bar becomes 260 wide, unless FMinWidth is larger. If no button fits,
// it ends where the first one starts.
void TXeltMainMenu::FitWidth() {
    int fitted = ImportButton->x();
    for (TZeqMenuButton* button : QuickButtons())
        if (RightOf(button) <= FAvailableWidth)
            fitted = RightOf(button);
    fitted = std::max(fitted, FMinWidth);
    if (fitted == width())
        return;
    resize(fitted, height());
    // Keeps the right edge on the parent's, so a change of width moves the left edge.
    if (parentWidget())
        move(parentWidget()->width() - fitted, y());
    UpdateRegion();
}

void TXeltMainMenu::UpdateRegion() {
    SetWindowRgn(this, MainMenuBarRegion(width(), height(), FDropDownOpen));
    update();
}

void TXeltMainMenu::ApplyLanguage() {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    const std::pair<TZeqMenuButton*, int> captions[] = {
        {MainButton, 2529},       {ImportButton, 2531}, {ExportButton, 2532},  {ReportsButton, 1577},
        {StatisticsButton, 3277}, {SyncButton, 3041},   {SettingsButton, 1011}};
    for (auto [button, text] : captions) {
        button->SetCaption(RemoveAmpersands(LangText(text)));
        button->resize(button->PreferredWidth(), ButtonHeight);
    }
    LayQuickButtons();
    FDropDown->ApplyLanguage();
    FMinWidth = FDropDown->MenuWidth() + 10;
    FitWidth();
}

void TXeltMainMenu::ResetButtons() {
    MainButton->CheckMouseLeave();
    for (TZeqMenuButton* button : QuickButtons())
        if (button->parentWidget() == FDropDown.get())
            button->CheckMouseLeave();
}

// The command is an index into the table and must match the numbers the form gives its entries: 1
// is import, 12 is statistics. Places 0, 6 and 7 are empty; these, numbers out of range and events
// without a handler are ignored.
void TXeltMainMenu::MenuCommand(int command) {
    std::function<void()>* events[] = {
        nullptr, &OnImport,      &OnExport,         &OnReports, &OnSynchronize, &OnSettings,  nullptr,
        nullptr, &OnUpdateCheck, &OnTimeCalculator, &OnHelp,    &OnInfo,        &OnStatistics};
    if (command < 0 || command >= int(std::size(events)) || !events[command] || !*events[command])
        return;
    (*events[command])();
}

void TXeltMainMenu::MainButtonClick() {
    FDropDownOpen = true;
    UpdateRegion();
    const QPoint origin = mapToGlobal(QPoint(0, 0));
    for (TZeqMenuButton* button : QuickButtons()) {
        // In Qt, setParent hides a widget and moves it to the new parent's origin, so the position
        // is saved and the button shown again. The form opens at the bar's origin, so the buttons
        // keep their place on the screen.
        const QPoint at = button->pos();
        button->setParent(FDropDown.get());
        button->move(at);
        button->show();
    }
    FDropDown->Popup(origin, width(), FToolsOpen);
}

void TXeltMainMenu::DropDownClosed() {
    FDropDownOpen = false;
    for (TZeqMenuButton* button : QuickButtons()) {
        const QPoint at = button->pos();
        button->setParent(this);
        button->move(at);
        button->show();
    }
    UpdateRegion();
}

// Closing first lets the buttons return to the bar before the handler runs. The pending events,
// repaints among them, are worked off for the same reason: the handler may take long.
void TXeltMainMenu::QuickClick(TZeqMenuButton* button, std::function<void()>* event) {
    if (FDropDown->isVisible())
        FDropDown->Close();
    button->ClearHover();
    QApplication::processEvents();
    if (*event)
        (*event)();
}

void TXeltMainMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    const int w = width(), h = height();
    c.Pen.Color = c.Brush.Color = clWhite;
    c.FillRect({0, 0, w, h});
    c.Pen.Color = SkinLineColor;
    // While the menu is open the left edge runs straight down into it; otherwise the bottom left
    // corner is cut. Neither outline draws a line at the right end.
    if (FDropDownOpen) {
        const TPoint outline[] = {{w, 0}, {2, 0}, {0, 2}, {0, h - 1}, {w, h - 1}};
        c.Polyline(outline);
    } else {
        const TPoint outline[] = {{w, 0}, {2, 0}, {0, 2}, {0, h - 3}, {2, h - 1}, {w, h - 1}};
        c.Polyline(outline);
    }
    const int separator = RightOf(MainButton) + 4;
    c.MoveTo(separator, 3);
    c.LineTo(separator, h - 3);
}

} // namespace qelm
