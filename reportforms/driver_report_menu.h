#pragma once
// The driver page's report drop-down: the weekly and monthly totals, the infringements of the last
// 28 days and the attestation of activities; each entry runs the caller's command.
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace qelm {

class TMenuEntryS;
class TXPExActionMenu;

struct TDriverReportCommands {
    std::function<void()> Week;
    std::function<void()> Month;
    std::function<void()> RecentInfringements;
    std::function<void()> Attestation;
};

// The entries' captions in menu order, in the current language.
std::vector<std::string> DriverReportMenuCaptions();
// DriverReportPopupActionBar with its four entries, named DActivityReportWeekMenuItem,
// DActivityReportMonthMenuItem, DActivityReportInfsMenuItem and DActivityReportAttestMenuItem;
// owned by parent.
TXPExActionMenu* CreateDriverReportMenu(QWidget* parent, const TDriverReportCommands& commands);
// The entries' captions again, after a change of language.
void ApplyDriverReportMenuLanguage(TXPExActionMenu& menu);
// The entry's caption and its arrow both open the menu below the entry on its tool bar.
void BindDriverReportEntry(TMenuEntryS& entry, TXPExActionMenu& menu);

} // namespace qelm
