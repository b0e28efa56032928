/*
 * Shows the drop-down menu as a frameless pop-up laid over the bar: a top strip as wide as the
 * bar, and below it a body of FMenuWidth that holds the entries. Popup places the form and sets
 * the tools section; a click on a command entry closes the form and then reports the number
 * through OnMenuCommand. Hiding the form leads to OnClose, where the owner takes its quick buttons
 * back. The window region and the painted outline both rest on FMenuWidth and BarHeight and must
 * change together.
 */
#include "chrome/xelt_main_menu_form.h"
#include "chrome/main_menu_images.h"
#include "chrome/main_menu_shape.h"
#include "controls/skin_colors.h"
#include "controls/zeq_menu_button.h"
#include "controls/zeq_menu_divider.h"
#include "platform/ui/canvas.h"
#include "platform/ui/font_control.h"
#include "platform/ui/region.h"
#include "startup/languages.h"
#include "startup/text_tools.h"
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace qelm {

namespace {

constexpr TColor FormColor = 0xFCEBE4;
constexpr int EntryLeft = 2;
constexpr int EntryHeight = 20;

void Caption(TZeqMenuButton* button, int text) {
    button->SetCaption(RemoveAmpersands(LangText(text)));
}

} // namespace

TXeltMainMenuForm::TXeltMainMenuForm() : TForm(nullptr) {
    setObjectName("TXeltMainMenuForm");
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_NoSystemBackground, false);
    SetKeyPreview(true);
    FillMainMenuImages(MenuImageList);
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(FormColor));
    setPalette(p);
    SetClientSize(249, 311);

    MenuMainButton = AddEntry("MenuMainButton", "Hauptmenü", 14, 0, 2, 0);
    MenuMainButton->Font.Style = fsBold;
    MenuMainButton->OnClick = [this] { Close(); };
    MenuMainDivider = AddDivider(22);
    MenuImportButton = AddEntry("MenuImportButton", "Daten importieren", 0, 0, 32, 1);
    MenuExportButton = AddEntry("MenuExportButton", "Daten exportieren", 1, 0, 52, 2);
    MenuReportsButton = AddEntry("MenuReportsButton", "Auswertungen", 2, 0, 72, 3);
    MenuStatisticsButton = AddEntry("MenuStatisticsButton", "Statistik", 18, 0, 92, 12);
    MenuSyncButton = AddEntry("MenuSyncButton", "Synchronisation", 17, 0, 112, 4);
    MenuSettingsButton = AddEntry("MenuSettingsButton", "Einstellungen", 4, 0, 132, 5);
    MenuDivider1 = AddDivider(152);
    MenuToolsButton = AddEntry("MenuToolsButton", "Tools", 14, 0, 162, 0);
    MenuToolsButton->Font.Style = fsBold;
    MenuToolsButton->OnClick = [this] { MenuToolsButtonClick(); };
    MenuUpdateButton = AddEntry("MenuUpdateButton", "Update-Prüfung", 15, 1, 182, 8);
    MenuCalculatorButton = AddEntry("MenuCalculatorButton", "Zeitenrechner", 9, 1, 202, 9);
    MenuCalculatorButton->SetRightCaption("F2");
    MenuDivider2 = AddDivider(222);
    MenuHelpButton = AddEntry("MenuHelpButton", "Hilfe", 7, 0, 232, 10);
    MenuHelpButton->SetRightCaption("F1");
    MenuInfoButton = AddEntry("MenuInfoButton", "Info", 8, 0, 252, 11);
    for (auto* button : {MenuMainButton, MenuToolsButton})
        button->SetSelImageIndex(14);

    // MenuToolsButtonClick flips the state, so starting from false opens the tools and places the
    // entries below them.
    FToolsOpen = false;
    MenuToolsButtonClick();
    SetMenuWidth(std::max(GetMaxButtonWidth(), 100));
}

TZeqMenuButton* TXeltMainMenuForm::AddEntry(const char* name, const char* caption, int image, int level,
                                            int top, int command) {
    auto* button = new TZeqMenuButton(this);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->SetImageList(&MenuImageList);
    button->SetImageIndex(image);
    button->SetLevel(level);
    button->setGeometry(EntryLeft, top, 200, EntryHeight);
    // The main and tools buttons pass 0 and get their own handlers in the constructor.
    if (command > 0)
        button->OnClick = [this, command] {
            // Closing comes first, so the quick buttons are back on the bar when the command runs.
            Close();
            if (OnMenuCommand)
                OnMenuCommand(command);
        };
    return button;
}

TZeqMenuDivider* TXeltMainMenuForm::AddDivider(int top) {
    auto* divider = new TZeqMenuDivider(this);
    divider->SetColor(clWhite);
    divider->setGeometry(EntryLeft, top, 200, 10);
    return divider;
}

// The main button is left out, so its caption does not count towards the menu width.
std::vector<TZeqMenuButton*> TXeltMainMenuForm::Entries() const {
    return {MenuImportButton,     MenuExportButton,   MenuReportsButton, MenuStatisticsButton,
            MenuSyncButton,       MenuSettingsButton, MenuToolsButton,   MenuUpdateButton,
            MenuCalculatorButton, MenuHelpButton,     MenuInfoButton};
}

void TXeltMainMenuForm::Popup(QPoint screenPoint, int width, bool toolsOpen) {
    move(screenPoint);
    resize(width, height());
    // Stores the opposite of the wanted state because MenuToolsButtonClick flips it. The call also
    // lays out the lower entries afresh, sets the height and fires OnToolsToggled.
    FToolsOpen = !toolsOpen;
    MenuToolsButtonClick();
    // SetMenuWidth leaves the top strip alone, so the main button is fitted to its present caption
    // here, before paintEvent takes the separator's place from it.
    MenuMainButton->resize(MenuMainButton->PreferredWidth(), EntryHeight);
    UpdateRegion();
    show();
}

void TXeltMainMenuForm::ApplyLanguage() {
    ApplyCharset(this, Languages ? Languages->CharSet() : DEFAULT_CHARSET);
    const std::pair<TZeqMenuButton*, int> captions[] = {
        {MenuMainButton, 2529},       {MenuImportButton, 2531},     {MenuExportButton, 2532},
        {MenuReportsButton, 1577},    {MenuStatisticsButton, 3277}, {MenuSyncButton, 3041},
        {MenuSettingsButton, 1011},   {MenuToolsButton, 2533},      {MenuUpdateButton, 1408},
        {MenuCalculatorButton, 1975}, {MenuHelpButton, 1013},       {MenuInfoButton, 1007}};
    for (auto [button, text] : captions)
        Caption(button, text);
    SetMenuWidth(std::max(GetMaxButtonWidth(), 100));
}

// Tool entries count even while hidden, so folding them does not change the menu width. A widest
// entry of 180 gives 172.
int TXeltMainMenuForm::GetMaxButtonWidth() const {
    int widest = 0;
    for (const TZeqMenuButton* button : Entries())
        widest = std::max(widest, button->PreferredWidth());
    return widest - 8;
}

void TXeltMainMenuForm::SetMenuWidth(int value) {
    if (value == FMenuWidth)
        return;
    FMenuWidth = value;
    // Only rows from BarHeight down are resized; the main button and quick buttons in the top
    // strip keep their widths. A menu width of 172 gives rows of 168, which leaves two pixels free
    // on either side.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<TZeqMenuButton*>(child) || dynamic_cast<TZeqMenuDivider*>(child))
            if (child->x() == EntryLeft && child->y() >= BarHeight)
                child->resize(value - 4, child->height());
    UpdateRegion();
}

// Flips the tools section and moves up or down what lies below it. Open, the divider is at 222,
// help at 232, info at 252 and the height is 274; folded, these are 182, 192, 212 and 234. Each
// position is taken from the one before, so the moves must keep their order.
void TXeltMainMenuForm::MenuToolsButtonClick() {
    FToolsOpen = !FToolsOpen;
    const int glyph = FToolsOpen ? 14 : 13;
    MenuToolsButton->SetImageIndex(glyph);
    MenuToolsButton->SetSelImageIndex(glyph);
    MenuUpdateButton->setVisible(FToolsOpen);
    MenuCalculatorButton->setVisible(FToolsOpen);
    MenuDivider2->move(EntryLeft, (FToolsOpen ? MenuCalculatorButton : MenuToolsButton)->y() + 20);
    MenuHelpButton->move(EntryLeft, MenuDivider2->y() + 10);
    MenuInfoButton->move(EntryLeft, MenuHelpButton->y() + 20);
    resize(width(), MenuInfoButton->y() + 22);
    UpdateRegion();
    if (OnToolsToggled)
        OnToolsToggled();
}

void TXeltMainMenuForm::UpdateRegion() {
    SetWindowRgn(this, MainMenuDropDownRegion(width(), height(), FMenuWidth, BarHeight));
    update();
}

void TXeltMainMenuForm::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    TCanvas c(painter);
    const int w = width(), h = height(), m = FMenuWidth, b = BarHeight;
    c.Pen.Color = c.Brush.Color = clWhite;
    c.FillRect({0, 0, w, h});
    c.Pen.Color = SkinLineColor;
    // Runs from the top right round the body and back out along the strip. With w 452, h 274, m
    // 172 and b 24, the body's right edge goes up at x 171 from 271 to 25, steps out to 173, 23
    // and follows y 23 to the end of the bar.
    const TPoint outline[] = {{w, 0},         {2, 0},         {0, 2},         {0, h - 3},     {2, h - 1},
                              {m - 3, h - 1}, {m - 1, h - 3}, {m - 1, b + 1}, {m + 1, b - 1}, {w, b - 1}};
    c.Polyline(outline);
    // QRect::right() is one less than x plus width, hence the added 1. The line then falls where
    // the bar draws its own separator, so it does not jump when the menu opens.
    const int separator = MenuMainButton->geometry().right() + 1 + 4;
    c.MoveTo(separator, 3);
    c.LineTo(separator, 21);
}

bool TXeltMainMenuForm::FormShortCut(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Alt)
        return false;
    Close();
    return true;
}

// Escape and Alt are caught before TForm sees them, while deactivation is handled after it. The
// test for visibility keeps a form that is already hidden from being closed again.
bool TXeltMainMenuForm::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress && FormShortCut(static_cast<QKeyEvent*>(event)))
        return true;
    const bool result = TForm::event(event);
    if (event->type() == QEvent::WindowDeactivate && isVisible())
        Close();
    return result;
}

// A Qt pop-up also receives presses made outside it, so a click beside the menu closes it just
// like one on its bare area.
void TXeltMainMenuForm::mousePressEvent(QMouseEvent*) {
    Close();
}

// Under the pop-up's grab the leave of an entry can go missing (a quick move onto the next entry,
// off the drop-down, or the close by a click), so each move marks only the entry under the pointer.
void TXeltMainMenuForm::HoverOnly(const QObject* lit) {
    // A null argument matches no child, so then each hovered entry is cleared.
    for (QObject* child : children())
        if (auto* button = dynamic_cast<TZeqMenuButton*>(child); button && button != lit && button->Hovered())
            button->ClearHover();
}

// The form watches the whole application while it shows; the entries are its children, the bar's
// quick buttons among them while it is open.
bool TXeltMainMenuForm::eventFilter(QObject* watched, QEvent* event) {
    const bool move = event->type() == QEvent::MouseMove;
    // A move that reaches the form itself is resolved to the child at that point; over bare area
    // childAt gives null and no entry stays lit. The event is only observed here, and TForm
    // decides whether it goes on.
    if (watched == this && move)
        HoverOnly(childAt(static_cast<QMouseEvent*>(event)->position().toPoint()));
    else if (watched->parent() == this && (move || event->type() == QEvent::Enter))
        HoverOnly(watched);
    return TForm::eventFilter(watched, event);
}

void TXeltMainMenuForm::hideEvent(QHideEvent* event) {
    // Must come before OnClose: the owner takes the quick buttons back there, and once they are no
    // longer children HoverOnly would miss them and leave them lit on the bar.
    HoverOnly(nullptr);
    TForm::hideEvent(event);
    if (OnClose)
        OnClose();
}

} // namespace qelm
