// The help of what is in front, asked of bare notebooks: the main page chooses whose details and
// activity views count, and the others' pages do not.
#include "mainwindow/commands/main/help_topics.h"

#include "driverviews/zeq_notebook.h"

#include <gtest/gtest.h>

#include <QWidget>

namespace qelm {
namespace {

class HelpInFront : public testing::Test {
protected:
    // The pages share one title because the topic depends on page indexes alone. Each notebook
    // gets Owner as its parent.
    TZeqNotebook* Notebook(int pages) {
        auto* notebook = new TZeqNotebook(&Owner);
        for (int i = 0; i < pages; ++i)
            notebook->AddPage("page");
        return notebook;
    }

    // Comes first because the initialisers below pass its address; Pages comes last because it
    // takes the notebooks' pointers.
    QWidget Owner;
    TZeqNotebook* Main = Notebook(4);
    TZeqNotebook* DriverDetails = Notebook(5);
    TZeqNotebook* DriverViews = Notebook(3);
    TZeqNotebook* VehicleDetails = Notebook(3);
    TZeqNotebook* VehicleViews = Notebook(3);
    TZeqNotebook* CompanyDetails = Notebook(2);
    const THelpPages Pages{Main, DriverDetails, DriverViews, VehicleDetails, VehicleViews, CompanyDetails};
};

TEST_F(HelpInFront, TopicFollowsTheMainPageAndItsOwnTabs) {
    // Row three, traced: main page 0 selects the driver, details page 1 hands the choice to the
    // driver's views, and view 2 gives the calendar list's topic. The vehicle and company columns
    // hold stray pages that must not matter. An empty topic stands for a page without help, such
    // as driver details page 3 or main page 3.
    struct TCase {
        int Main, DriverDetails, DriverViews, VehicleDetails, VehicleViews, CompanyDetails;
        const char* Topic;
    } const cases[] = {
        {0, 0, 2, 2, 0, 1, "34_driver_master.htm"},
        {0, 1, 1, 0, 2, 0, "37_driver_uselist.htm"},
        {0, 1, 2, 0, 0, 0, "38_driver_callist.htm"},
        {0, 4, 0, 2, 0, 1, "39_driver_messages.htm"},
        {0, 3, 0, 0, 0, 0, ""},
        {1, 4, 2, 0, 0, 1, "44_vehicle_master.htm"},
        {1, 0, 0, 1, 1, 0, "47_vehicle_uselist.htm"},
        {1, 1, 1, 2, 2, 0, "49_vehicle_speeds.htm"},
        {2, 0, 2, 2, 2, 0, "54_company_drivers.htm"},
        {2, 1, 1, 1, 1, 1, "55_company_vehicles.htm"},
        {3, 0, 0, 0, 0, 0, ""},
    };
    // Each round sets all six indexes, so nothing carries over from the row before.
    for (const TCase& c : cases) {
        Main->SetPageIndex(c.Main);
        DriverDetails->SetPageIndex(c.DriverDetails);
        DriverViews->SetPageIndex(c.DriverViews);
        VehicleDetails->SetPageIndex(c.VehicleDetails);
        VehicleViews->SetPageIndex(c.VehicleViews);
        CompanyDetails->SetPageIndex(c.CompanyDetails);
        EXPECT_EQ(HelpTopicInFront(Pages), c.Topic)
            << c.Main << " " << c.DriverDetails << "/" << c.DriverViews << " " << c.VehicleDetails << "/"
            << c.VehicleViews << " " << c.CompanyDetails;
    }
}

} // namespace
} // namespace qelm
