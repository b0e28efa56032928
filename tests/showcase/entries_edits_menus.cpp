// The single-line edit in its looks, and the menu entries and pop-up menu items.
#include "controls/jaqo_edit.h"
#include "controls/menu_item.h"
#include "controls/skin_images.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_menu_button.h"
#include "controls/zeq_menu_divider.h"
#include "platform/ui/form.h"
#include "tests/showcase/showcase.h"
#include <QApplication>
#include <QMouseEvent>

namespace qelm::showcase {
namespace {

// Pictures the single-line edit in six looks, and a column of menu buttons beside an open pop-up
// menu. The controls are really shown, as focus, hover and the active entry need a live window,
// and Settle lets the pending events run between such steps. Input is played by events sent
// straight to the control, after which the pictures are taken and joined.
void Settle() {
    // Handling an event can post new ones, so a single pass might leave some waiting.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

QImage RenderEdits() {
    TForm form;
    form.resize(240, 200);
    std::vector<TJaqoEdit*> edits;
    for (int i = 0; i < 6; ++i) {
        edits.push_back(new TJaqoEdit(&form));
        edits.back()->move(8, 8 + i * 28);
    }
    edits[0]->SetTextUTF8("Hauptstraße 12");
    edits[1]->SetTextUTF8("Jana Novák");
    edits[2]->SetTextUTF8("Disabled field");
    edits[2]->setEnabled(false);
    edits[3]->SetShowSerchImage(true);
    // The field gets no text of its own, so that this prompt is what shows.
    edits[3]->SetEmptyText("Search drivers");
    edits[4]->SetTextAlignment(taRightJustify);
    edits[4]->SetText("1250");
    edits[4]->SetUnitText("km");
    edits[5]->SetPasswordChar('*');
    edits[5]->SetText("secret");
    form.show();
    // The window is made active before an edit gets the focus, as keyboard focus only takes effect
    // in the active window.
    form.activateWindow();
    Settle();
    edits[1]->setFocus(Qt::TabFocusReason);
    // The caret stands before the sixth character and Shift+End selects from there to the end, so
    // "Novák" is marked in "Jana Novák".
    edits[1]->SetCaretIndex(5);
    QKeyEvent shiftEnd(QEvent::KeyPress, Qt::Key_End, Qt::ShiftModifier);
    QApplication::sendEvent(edits[1], &shiftEnd);
    Settle();
    GrabShown(form); // the label check looks at the edits' hints
    std::vector<QImage> images;
    // Each edit is grabbed by itself, which leaves out the gaps between them on the form. The form
    // must still be open here, or the focused look would be lost.
    for (TJaqoEdit* edit : edits)
        images.push_back(edit->grab().toImage());
    form.hide();
    return StackImages(images);
}

QImage RenderMenuColumn() {
    QWidget column;
    column.resize(200, 120);
    column.setAutoFillBackground(true);
    column.setPalette(QPalette(Qt::white));
    const TImageList& icons = SkinImages().SmallSkinImages;
    struct Entry {
        const char* caption;
        int level;
        const char* right;
    };
    const Entry entries[] = {
        {"Import files", 0, ""}, {"Drivers", 1, ""}, {"Vehicles", 1, ""}, {"Help", 0, "F1"}};
    std::vector<TZeqMenuButton*> buttons;
    int y = 0;
    for (const Entry& e : entries) {
        auto* button = new TZeqMenuButton(&column);
        button->SetCaption(e.caption);
        button->SetLevel(e.level);
        button->SetRightCaption(e.right);
        // The setter wants a pointer it could write through, while the shared skin images are only
        // held as const here.
        button->SetImageList(const_cast<TImageList*>(&icons));
        // The button is not in the list yet, so the size is its own index, 0 to 3.
        button->SetImageIndex(int(buttons.size()));
        button->setGeometry(0, y, 200, 20);
        y += 20;
        // True for the third entry, so the divider follows "Vehicles". That button sits at y 40,
        // the divider at 60 and "Help" at 70, which leaves y at 90 as the height of the column.
        if (buttons.size() == 2) {
            auto* divider = new TZeqMenuDivider(&column);
            divider->move(0, y);
            y += 10;
        }
        buttons.push_back(button);
    }
    buttons.back()->SetBottomLeftRound(true);
    buttons.back()->SetBottomRightRound(true);
    column.resize(200, y);
    column.show();
    Settle();
    QMouseEvent move(QEvent::MouseMove, QPointF(30, 10), QPointF(30, 10), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    // Gives "Vehicles" its hover look; sent after the column is shown and settled, just before the
    // grab.
    QApplication::sendEvent(buttons[2], &move);
    return GrabWidget(column);
}

QImage RenderPopupMenu() {
    TXPExActionMenu menu;
    // Returns the new item so that the caller can go on to set a check mark or a shortcut. The
    // menu is its parent and deletes it.
    auto add = [&](const char* caption, const char* hint = "") {
        auto* item = new TMenuItem(&menu);
        item->SetCaption(caption);
        item->Hint = hint;
        menu.addAction(item);
        return item;
    };
    add("- Driver");
    TMenuItem* described =
        add("&Deactivate", "Deactivate|Moves the driver to the inactive drivers of the branch");
    add("Show &details", "Show details")->Checked = true;
    menu.addSeparator();
    add("Delete", "Delete")->setShortcut(QKeySequence(Qt::Key_Delete));
    // popup returns at once, unlike exec, so the code can go on to highlight an entry and grab the
    // open menu.
    menu.popup(QPoint(0, 0));
    Settle();
    menu.setActiveAction(described);
    Settle();
    QImage image = GrabShown(menu);
    menu.close();
    return image;
}

QImage RenderMenus() {
    return RowOfImages({RenderMenuColumn(), RenderPopupMenu()});
}

QELM_SHOWCASE_ENTRY("edits", RenderEdits);
QELM_SHOWCASE_ENTRY("menus", RenderMenus);

} // namespace
} // namespace qelm::showcase
