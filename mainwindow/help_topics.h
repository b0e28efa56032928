#pragma once
// The help page that belongs to what the main window shows.
#include <string>

namespace qelm {

// mainPage: 0 drivers, 1 vehicles, 2 branches, 3 calendar; detailsPage: the page of that main
// page's details notebook; activitiesPage: 0 log, 1 use, 2 calendar. Empty for the start page.
std::string HelpTopic(int mainPage, int detailsPage, int activitiesPage);

} // namespace qelm
