/*
 * Maps the pages in front to the name of a help page. HelpTopicInFront reads the main notebook
 * first, then only the notebooks of the main page it found, and HelpTopic passes their numbers to
 * the table for drivers, vehicles or branches. Page numbers without an entry give an empty topic,
 * which stands for the start page.
 */
#include "mainwindow/commands/main/help_topics.h"

#include "driverviews/zeq_notebook.h"
#include "mainwindow/common/test_trace.h"
#include "ui/xelt_help.h"

namespace qelm {
namespace {

// The array reference fixes the table at three names, matching the range test. Page 1 with the
// driver names gives 37_driver_uselist.htm; -1 or 3 gives an empty topic.
std::string ActivitiesTopic(const char* const (&topics)[3], int activitiesPage) {
    return activitiesPage >= 0 && activitiesPage <= 2 ? topics[activitiesPage] : std::string();
}

// Details pages 2 and 3 have no topic, and activitiesPage matters only on page 1.
std::string DriverTopic(int detailsPage, int activitiesPage) {
    static const char* const activities[3] = {"36_driver_loglist.htm", "37_driver_uselist.htm",
                                              "38_driver_callist.htm"};
    switch (detailsPage) {
    case 0:
        return "34_driver_master.htm";
    case 1:
        return ActivitiesTopic(activities, activitiesPage);
    case 4:
        return "39_driver_messages.htm";
    default:
        return {};
    }
}

// The numbering differs from the drivers' after page 1: here 2 is the speeds page, while the
// drivers' messages are page 4.
std::string VehicleTopic(int detailsPage, int activitiesPage) {
    static const char* const activities[3] = {"46_vehicle_loglist.htm", "47_vehicle_uselist.htm",
                                              "48_vehicle_callist.htm"};
    switch (detailsPage) {
    case 0:
        return "44_vehicle_master.htm";
    case 1:
        return ActivitiesTopic(activities, activitiesPage);
    case 2:
        return "49_vehicle_speeds.htm";
    default:
        return {};
    }
}

std::string BranchTopic(int detailsPage) {
    switch (detailsPage) {
    case 0:
        return "54_company_drivers.htm";
    case 1:
        return "55_company_vehicles.htm";
    default:
        return {};
    }
}

} // namespace

std::string HelpTopic(int mainPage, int detailsPage, int activitiesPage) {
    switch (mainPage) {
    case 0:
        return DriverTopic(detailsPage, activitiesPage);
    case 1:
        return VehicleTopic(detailsPage, activitiesPage);
    case 2:
        return BranchTopic(detailsPage);
    default:
        return {};
    }
}

std::string HelpTopicInFront(const THelpPages& pages) {
    const auto page = [](const TZeqNotebook* notebook) { return notebook->GetPageIndex(); };
    switch (page(pages.Main)) {
    case 0:
        return HelpTopic(0, page(pages.DriverDetails), page(pages.DriverViews));
    case 1:
        return HelpTopic(1, page(pages.VehicleDetails), page(pages.VehicleViews));
    case 2:
        // Branches have no activities notebook; the 0 only fills the parameter, which HelpTopic
        // ignores for them.
        return HelpTopic(2, page(pages.CompanyDetails), 0);
    default:
        return {};
    }
}

void ShowHelpInFront(QWidget* owner, const std::string& programFolder, const THelpPages& pages) {
    const std::string topic = HelpTopicInFront(pages);
    TestTrace("help " + topic);
    TXeltHelp(programFolder).ShowTopic(owner, topic);
}

} // namespace qelm
