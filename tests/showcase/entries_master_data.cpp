// The branch editor and the driver picker.
#include "archive/company_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "dialogs/comment_form.h"
#include "masterdata/assign_picker_form.h"
#include "masterdata/edit_company_form.h"
#include "masterdata/edit_driver_form.h"
#include "masterdata/edit_vehicle_form.h"
#include "platform/rtl/date_time.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// The form works on a pointer into the archive, so the archive is declared first and is destroyed
// last. The same order holds in the other editors here that use archive records.
QImage RenderBranchEditor() {
    TDemoArchive archive;
    TCompanyData& branch = TDemoArchive::Branch(TDemoArchive::MainBranch);
    TEditCompanyForm form;
    return GrabModal([&] { form.Execute(nullptr, &branch, false); });
}

QImage RenderAssignDrivers() {
    TDemoArchive archive;
    // The two extra drivers get different company values before the form runs, so both cases are
    // in the archive when the picker opens.
    TDemoArchive::AddDriver("012_D1000000000003", "Petr", "Svoboda").SetCompany("");
    TDemoArchive::AddDriver("012_D1000000000004", "Eva", "Horak").SetCompany("FM000099");
    TAssignDriverForm form;
    std::vector<std::string> keys;
    return GrabModal([&] { form.Execute(nullptr, keys); });
}

// A card driver with a card licence, on the page of that index.
QImage RenderDriverEditorPage(int page) {
    TDemoArchive archive;
    TDriverData& driver = TDemoArchive::Driver(TDemoArchive::DriverWithPhoto);
    // A file entry is added only when the driver has none, so a card file the demo archive already
    // lists is kept.
    if (driver.CardFiles.empty())
        driver.CardFiles.push_back({"C_demo.DDD", 1});
    driver.CardLicenceNumber = "B072RRE2I55";
    driver.CardLicenceAuthority = "Kraftfahrt-Bundesamt";
    driver.CardLicenceNation = 13;
    driver.AdrNumber = "ADR-4711";
    driver.SetAdrExpiry(EncodeDate(2027, 6, 30));
    driver.SetLicenceExpiry(EncodeDate(2031, 2, 28));
    // The explicit cast turns the date into the whole number the list holds; a braced list does
    // not accept a narrowing conversion.
    driver.LicenceChecks = {static_cast<int>(EncodeDate(2026, 11, 3))};
    TEditDriverForm form;
    // The page is chosen before Execute, because the modal call returns only after the dialog has
    // closed.
    form.ShowPage(page);
    return GrabModal([&] { form.Execute(nullptr, &driver, nullptr); });
}

QImage RenderDriverEditor() {
    return RenderDriverEditorPage(2);
}

// Every page of the driver editor in Romanian.
QImage RenderRomanianDriverEditor() {
    // The pages are rendered inside the callback, so each dialog is built while language 24 is
    // active. The braced list is evaluated left to right, which stacks pages 0 to 3 from first to
    // last, each with its own archive and form.
    return RenderInLanguage(24, [] {
        return StackImages({RenderDriverEditorPage(0), RenderDriverEditorPage(1), RenderDriverEditorPage(2),
                            RenderDriverEditorPage(3)});
    });
}

QImage RenderNewEmployee() {
    TDemoArchive archive;
    TEditDriverForm form;
    // No driver is passed, only the branch as third argument; the editor pages above do the
    // reverse and pass a record with a null branch.
    return GrabModal(
        [&] { form.Execute(nullptr, nullptr, &TDemoArchive::Branch(TDemoArchive::SecondBranch)); });
}

// A vehicle with vehicle-unit data, on the page of that index.
QImage RenderVehicleEditorPage(int page) {
    TDemoArchive archive;
    TVehicleData& vehicle = TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto);
    // As with the driver's card files, the entry only fills an empty list. It is a list entry
    // alone: no M_demo.DDD is written here.
    if (vehicle.VehicleUnitFiles.empty())
        vehicle.VehicleUnitFiles.push_back({"M_demo.DDD", 1});
    vehicle.SetNextInspection(EncodeDate(2027, 4, 1));
    vehicle.SetNextSafetyCheck(EncodeDate(2027, 1, 15));
    vehicle.SetNextCalibration(EncodeDate(2028, 3, 9));
    TEditVehicleForm form;
    form.ShowPage(page);
    return GrabModal([&] { form.Execute(nullptr, &vehicle, nullptr); });
}

QImage RenderVehicleEditor() {
    return RenderVehicleEditorPage(2);
}

// Every page of the vehicle editor in German.
QImage RenderGermanVehicleEditor() {
    return RenderInLanguage(7, [] {
        return StackImages({RenderVehicleEditorPage(0), RenderVehicleEditorPage(1),
                            RenderVehicleEditorPage(2), RenderVehicleEditorPage(3)});
    });
}

QImage RenderCommentDialog() {
    TCommentForm form;
    std::string text = "Ferry crossing Kiel - Oslo";
    // The text is a named local because the callback holds it by reference until the dialog
    // closes. No archive is set up for this dialog.
    return GrabModal([&] { form.Execute(nullptr, text); });
}

QELM_SHOWCASE_ENTRY("branch-editor", RenderBranchEditor);
QELM_SHOWCASE_ENTRY("assign-drivers", RenderAssignDrivers);
QELM_SHOWCASE_ENTRY("driver-editor", RenderDriverEditor);
QELM_SHOWCASE_ENTRY("new-employee", RenderNewEmployee);
QELM_SHOWCASE_ENTRY("vehicle-editor", RenderVehicleEditor);
QELM_SHOWCASE_ENTRY("vehicle-editor-german", RenderGermanVehicleEditor);
QELM_SHOWCASE_ENTRY("driver-editor-romanian", RenderRomanianDriverEditor);
QELM_SHOWCASE_ENTRY("comment-dialog", RenderCommentDialog);

} // namespace
} // namespace qelm::showcase
