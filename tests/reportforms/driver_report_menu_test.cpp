/*
 * Checks that the driver report menu offers its four captions, that each entry runs the command at
 * the same position, and that a toolbar entry bound to the menu opens it at the entry's drop-down
 * point.
 */
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "controls/xp_ex_action_menu.h"
#include "reportforms/driver_report_menu.h"
#include <QApplication>
#include <memory>
#include <gtest/gtest.h>

namespace qelm {
namespace {

TEST(DriverReportMenu, OffersTheFourReportsAndRunsTheirCommands) {
    EXPECT_EQ(DriverReportMenuCaptions(),
              (std::vector<std::string>{"Total weekly times", "Total monthly times",
                                        "Infringements (last 28 days)", "Attestation of activities..."}));
    std::vector<int> ran;
    QWidget owner;
    TXPExActionMenu* menu =
        CreateDriverReportMenu(&owner, {[&] { ran.push_back(0); }, [&] { ran.push_back(1); },
                                        [&] { ran.push_back(2); }, [&] { ran.push_back(3); }});
    ASSERT_EQ(menu->actions().size(), 4);
    // Triggered out of order, so that commands bound to the wrong entries show up in the recorded
    // sequence.
    for (int i : {2, 0, 3, 1})
        menu->actions()[i]->trigger();
    EXPECT_EQ(ran, (std::vector<int>{2, 0, 3, 1}));
}

TEST(DriverReportMenu, CaptionAndArrowOfTheEntryOpenItBelowTheEntry) {
    TToolBarS toolBar(nullptr);
    toolBar.resize(300, 30);
    // The bar holds plain pointers; the window that builds it keeps its entries.
    auto kept = std::make_unique<TMenuEntryS>("Rep.");
    TMenuEntryS* entry = kept.get();
    toolBar.AddEntry(entry);
    toolBar.show();
    QWidget owner;
    // No commands are given, since the menu is opened here but no entry is triggered.
    TXPExActionMenu* menu = CreateDriverReportMenu(&owner, {});
    BindDriverReportEntry(*entry, *menu);
    for (const auto& open : {entry->OnClick, entry->OnDropDown}) {
        open(entry);
        QApplication::processEvents();
        EXPECT_TRUE(menu->isVisible());
        const TPoint below = entry->GetDropDownPoint();
        // The drop-down point is measured within the toolbar and the menu's position on the
        // screen, hence the mapping.
        EXPECT_EQ(menu->pos(), toolBar.mapToGlobal(QPoint(below.X, below.Y)));
        // Closed again, or the second pass would find the menu visible without having opened it.
        menu->close();
    }
}

} // namespace
} // namespace qelm
