#pragma once
// The help page that belongs to what the main window shows.
#include <string>

class QWidget;

namespace qelm {

class TZeqNotebook;

// mainPage: 0 drivers, 1 vehicles, 2 branches, 3 calendar; detailsPage: the page of that main
// page's details notebook; activitiesPage: 0 log, 1 use, 2 calendar. Empty for the start page.
std::string HelpTopic(int mainPage, int detailsPage, int activitiesPage);

// The notebooks whose pages in front choose the topic.
struct THelpPages {
    const TZeqNotebook* Main = nullptr;
    const TZeqNotebook* DriverDetails = nullptr;
    const TZeqNotebook* DriverViews = nullptr;
    const TZeqNotebook* VehicleDetails = nullptr;
    const TZeqNotebook* VehicleViews = nullptr;
    const TZeqNotebook* CompanyDetails = nullptr;
};

std::string HelpTopicInFront(const THelpPages& pages);
// Opens the topic in front from the help under programFolder, and traces it first.
void ShowHelpInFront(QWidget* owner, const std::string& programFolder, const THelpPages& pages);

} // namespace qelm
