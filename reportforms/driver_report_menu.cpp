#include "reportforms/driver_report_menu.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "startup/languages.h"

namespace qelm {

std::vector<std::string> DriverReportMenuCaptions() {
    return {LangText(1870), LangText(2137), LangText(2027) + " (" + LangText(2904) + ")",
            LangText(2897) + "..."};
}

TXPExActionMenu* CreateDriverReportMenu(QWidget* parent, const TDriverReportCommands& commands) {
    auto* menu = new TXPExActionMenu(parent);
    const std::vector<std::string> captions = DriverReportMenuCaptions();
    const std::function<void()>* handlers[] = {&commands.Week, &commands.Month, &commands.RecentInfringements,
                                               &commands.Attestation};
    for (std::size_t i = 0; i < captions.size(); ++i) {
        auto* item = new TMenuItem(menu);
        item->SetCaption(captions[i]);
        item->OnClick = *handlers[i];
        menu->addAction(item);
    }
    return menu;
}

void BindDriverReportEntry(TMenuEntryS& entry, TXPExActionMenu& menu) {
    const auto open = [&entry, &menu](TEntryS*) {
        const TPoint below = entry.GetDropDownPoint();
        const QPoint point(below.X, below.Y);
        menu.popup(entry.ToolBar ? entry.ToolBar->mapToGlobal(point) : point);
    };
    entry.OnClick = open;
    entry.OnDropDown = open;
}

} // namespace qelm
