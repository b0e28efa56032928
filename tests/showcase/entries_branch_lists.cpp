// The first page of a branch's staff, birthday, vehicle and driving-licence list, a driver's
// master-data sheet with photo and a vehicle's sheet, on the demo archive.
#include "reports/company_list_print.h"
#include "platform/print/print_preview.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

QImage RenderPrintout(int listKind, const std::string& id) {
    TDemoArchive archive;
    TPrintPreview preview;
    preview.BeginDoc();
    CompanyListPages(listKind, id)(preview);
    preview.EndDoc();
    return preview.PageImage(1, 1240);
}

} // namespace

QELM_SHOWCASE_ENTRY("branch-staff-list", [] { return RenderPrintout(clkStaff, TDemoArchive::MainBranch); });
QELM_SHOWCASE_ENTRY("branch-birthday-list",
                    [] { return RenderPrintout(clkBirthdays, TDemoArchive::MainBranch); });
QELM_SHOWCASE_ENTRY("branch-vehicle-list",
                    [] { return RenderPrintout(clkVehicles, TDemoArchive::MainBranch); });
QELM_SHOWCASE_ENTRY("branch-licence-list",
                    [] { return RenderPrintout(clkLicences, TDemoArchive::MainBranch); });
QELM_SHOWCASE_ENTRY("driver-master-sheet",
                    [] { return RenderPrintout(clkOneDriver, TDemoArchive::DriverWithPhoto); });
QELM_SHOWCASE_ENTRY("vehicle-master-sheet",
                    [] { return RenderPrintout(clkOneVehicle, TDemoArchive::LorryWithPhoto); });

} // namespace qelm::showcase
