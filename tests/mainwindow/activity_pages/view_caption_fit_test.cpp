// Every caption of the activity pages' option lists and view menus shows whole in each of the
// three languages: its measured width stays within the room the control gives it.
#include "chrome/xelt_options_list.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/xp_ex_style_rich_content.h"
#include "mainwindow/activity_pages/view_menu_specs.h"
#include "platform/ui/canvas.h"
#include "platform/ui/qt_strings.h"
#include "startup/languages.h"
#include "tests/mainwindow/frame/main_form_sandbox.h"

#include <QImage>
#include <QPainter>
#include <QStackedWidget>
#include <set>

namespace qelm {
namespace {

// The tests build one form per id here, in this order.
constexpr int Languages3[] = {9, 7, 24};

const char* const OptionLists[] = {"FVehicleLogOptions",   "FVehicleUseOptions",  "FVehicleCalOptions",
                                   "FVehicleUsageOptions", "FDriverLogOptions",   "FDriverUseOptions",
                                   "FDriverCalOptions",    "FDriverShiftOptions", "FRemTimesOptions"};

// Menu names come from the spec tables of both views, so a menu added there is checked without
// touching the test. The set folds the many specs of one menu into a single name.
std::set<std::string> ViewMenus() {
    std::set<std::string> menus;
    auto add = [&menus](auto specs) {
        for (const auto& spec : specs)
            menus.insert(spec.Menu);
    };
    add(VehicleViewMenuItems());
    add(DriverViewMenuItems());
    return menus;
}

// Measures on a throwaway one-pixel image: a canvas needs a painter, but nothing is drawn.
int MenuCaptionWidth(const TXPExActionMenu& menu, const QString& caption) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas c(painter);
    c.Font = menu.Font;
    // Set after the font is copied from the menu, as the copy would overwrite it.
    c.Font.Charset = MenuCharset;
    // The width counts the text part of the caption alone; the accelerator mark takes no room, so
    // "&File" is measured as "File".
    QString text = SplitCharsetCaption(caption).Text;
    return c.TextWidth(text.remove('&'));
}

int TextWidth(const TFont& font, const QString& text) {
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    TCanvas c(painter);
    c.Font = font;
    return c.TextWidth(text);
}

// A caption shows whole on its row's one line, or wrapped over lines its row is tall enough for,
// no word wider than the room beside the check box.
void ExpectWhole(const TXeltOptionsList& list, int row, const std::string& where) {
    // The room runs from the caption's left edge to the list's right edge. A 200 wide list with
    // captions starting at 24 leaves 176.
    const std::string caption = list.MenuItem(row)->Caption();
    const int room = list.ClientWidth() - list.CaptionLeft(row);
    const int lines = list.CaptionLines(row);
    if (lines == 1) {
        EXPECT_LE(list.CaptionWidth(row), room) << where << ": " << caption;
        return;
    }
    // A wrapped row needs 16 pixels for each line, so three lines need a height of 48.
    EXPECT_EQ(list.ItemRect(row).Height(), 16 * lines) << where << ": " << caption;
    // Captions wrap at spaces, so a single word wider than the room would be cut even in a row of
    // the right height.
    for (const QString& word : QString::fromStdString(caption).split(' '))
        EXPECT_LE(TextWidth(list.Font, word), room) << where << ": " << caption;
}

// Every notebook above the widget turns to the page holding it.
void Reveal(QWidget* widget) {
    // Climbs from the widget to the top window. When the parent is a stack, child is its direct
    // page, which is what setCurrentWidget needs; the widget itself may lie deeper.
    for (QWidget* child = widget; child->parentWidget(); child = child->parentWidget())
        if (auto* notebook = qobject_cast<QStackedWidget*>(child->parentWidget()))
            notebook->setCurrentWidget(child);
}

class ViewCaptionFit : public test::TMainFormSandbox {
protected:
    void TearDown() override {
        Languages.reset();
        TMainFormSandbox::TearDown();
    }
    THobixMainForm_2934& InLanguage(int language) {
        // The language is loaded and selected before the form is fetched, so a form built in this
        // round starts out in it.
        Languages = std::make_unique<TLibLanguages>(QELM_BIN_DIR, language);
        Languages->SelectLanguage(language);
        THobixMainForm_2934& form = Form();
        // A fixed size gives the captions the same room on each run, and showing the form lets the
        // layouts settle before widths are read.
        form.resize(1280, 800);
        form.show();
        form.ApplyMainWindowLanguage();
        return form;
    }
};

TEST_F(ViewCaptionFit, OptionListCaptionsShowWhole) {
    for (int language : Languages3) {
        THobixMainForm_2934& form = InLanguage(language);
        for (const char* name : OptionLists) {
            auto* list = form.findChild<TXeltOptionsList*>(name);
            ASSERT_NE(list, nullptr) << name;
            Reveal(list);
            // A widget counts as visible when all its ancestors are shown too, so this also proves
            // that Reveal turned the right pages.
            ASSERT_TRUE(list->isVisible()) << name;
            // Rows whose caption measures zero have nothing that could be cut.
            for (int row = 0; row < list->Count(); ++row)
                if (list->CaptionWidth(row) > 0)
                    ExpectWhole(*list, row, std::to_string(language) + " " + name);
        }
        // Dropped so that the next language gets a form of its own, not one already laid out for
        // this language.
        FForm.reset();
    }
}

TEST_F(ViewCaptionFit, ViewMenuCaptionsShowWhole) {
    for (int language : Languages3) {
        THobixMainForm_2934& form = InLanguage(language);
        for (const std::string& name : ViewMenus()) {
            auto* menu = form.findChild<TXPExActionMenu*>(QString::fromStdString(name));
            ASSERT_NE(menu, nullptr) << name;
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                // ExtraWidth is the part of the row not open to the caption: a row 180 wide with
                // 40 extra leaves 140.
                const int room = menu->actionGeometry(action).width() - menu->ContentOf(action)->ExtraWidth;
                EXPECT_LE(MenuCaptionWidth(*menu, action->text()), room)
                    << language << " " << name << ": " << action->text().toStdString();
            }
        }
        FForm.reset();
    }
}

} // namespace
} // namespace qelm
