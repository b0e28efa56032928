/*
 * Builds the report menu from one table of entries and opens it from a tool bar entry. ReportItems
 * fixes names, texts and order; CreateDriverReportMenu pairs it by position with the commands, and
 * ApplyDriverReportMenuLanguage pairs it by position with the menu's actions.
 */
#include "reportforms/driver_report_menu.h"
#include "chrome/menu_entry_s.h"
#include "chrome/tool_bar_s.h"
#include "controls/menu_item.h"
#include "controls/xp_ex_action_menu.h"
#include "startup/languages.h"

namespace qelm {

namespace {

// The caption's text, the text in brackets after it (0 none) and what follows.
struct TReportItemSpec {
    const char* Name;
    int Text;
    int Detail;
    const char* Suffix;
};

// The order must match the handlers array in CreateDriverReportMenu; a row added here without a
// handler there makes its loop read past the array.
constexpr TReportItemSpec ReportItems[] = {
    {"DActivityReportWeekMenuItem", 1870, 0, ""},
    {"DActivityReportMonthMenuItem", 2137, 0, ""},
    {"DActivityReportInfsMenuItem", 2027, 2904, ""},
    {"DActivityReportAttestMenuItem", 2897, 0, "..."},
};

std::string Caption(const TReportItemSpec& spec) {
    const std::string text = LangText(spec.Text);
    // The third entry becomes text 2027 followed by text 2904 in brackets; the fourth gets its
    // dots from the suffix.
    return (spec.Detail ? text + " (" + LangText(spec.Detail) + ")" : text) + spec.Suffix;
}

} // namespace

std::vector<std::string> DriverReportMenuCaptions() {
    std::vector<std::string> captions;
    for (const TReportItemSpec& spec : ReportItems)
        captions.push_back(Caption(spec));
    return captions;
}

TXPExActionMenu* CreateDriverReportMenu(QWidget* parent, const TDriverReportCommands& commands) {
    auto* menu = new TXPExActionMenu(parent);
    menu->setObjectName("DriverReportPopupActionBar");
    const std::function<void()>* handlers[] = {&commands.Week, &commands.Month, &commands.RecentInfringements,
                                               &commands.Attestation};
    for (std::size_t i = 0; i < std::size(ReportItems); ++i) {
        auto* item = new TMenuItem(menu);
        item->setObjectName(ReportItems[i].Name);
        // Copies the command, so the caller's structure need not outlive this call.
        item->OnClick = *handlers[i];
        menu->addAction(item);
    }
    ApplyDriverReportMenuLanguage(*menu);
    return menu;
}

void ApplyDriverReportMenuLanguage(TXPExActionMenu& menu) {
    const QList<QAction*> items = menu.actions();
    // The second bound protects against a menu with fewer actions. The cast relies on the leading
    // actions being TMenuItem objects, as CreateDriverReportMenu adds them.
    for (std::size_t i = 0; i < std::size(ReportItems) && i < std::size_t(items.size()); ++i)
        static_cast<TMenuItem*>(items[qsizetype(i)])->SetCaption(Caption(ReportItems[i]));
}

void BindDriverReportEntry(TMenuEntryS& entry, TXPExActionMenu& menu) {
    // Holds references, so the entry and the menu must both exist whenever a handler runs. The
    // point is in tool bar coordinates and is mapped to the screen if there is a tool bar.
    const auto open = [&entry, &menu](TEntryS*) {
        const TPoint below = entry.GetDropDownPoint();
        const QPoint point(below.X, below.Y);
        menu.popup(entry.ToolBar ? entry.ToolBar->mapToGlobal(point) : point);
    };
    entry.OnClick = open;
    entry.OnDropDown = open;
}

} // namespace qelm
