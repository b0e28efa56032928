// The archived attestations of a driver, and the blank manual entry form of a vehicle.
#include "archive/attest_data.h"
#include "archive/attests_table.h"
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/attest_list_form.h"
#include "reports/manual_entry_form.h"
#include "tests/showcase/showcase.h"

namespace qelm::showcase {
namespace {

// Builds an attestation over whole days: it runs from midnight of the first day to 23:59 of the
// last, 1439 of 1440 minutes, and is dated 09:15 on that last day, 9.25 / 24. Both days must lie
// in the same month of 2024.
std::unique_ptr<TAttestData> Archived(int kind, int month, int firstDay, int lastDay) {
    auto record = std::make_unique<TAttestData>("SHOWCASE");
    record->CreatedOn = EncodeDate(2024, month, lastDay) + 9.25 / 24;
    record->ActivityKind = kind;
    record->PeriodFrom = EncodeDate(2024, month, firstDay);
    record->PeriodTo = EncodeDate(2024, month, lastDay) + 1439.0 / 1440;
    return record;
}

QImage RenderAttestationList() {
    TDriverData driver("SHOWCASE");
    driver.Loading = true;
    driver.Surname = "Novak";
    driver.FirstNames = "Jana";
    driver.Loading = false;
    TAttestList list("SHOWCASE");
    list.Add(Archived(1, 3, 1, 8));
    list.Add(Archived(0, 4, 15, 17));
    list.Add(Archived(2, 5, 6, 6));
    list.Add(Archived(4, 6, 22, 23));
    // The form gets plain addresses of the driver and the list, so both are locals that outlive
    // the modal call.
    return GrabModal([&] {
        TAttestListForm form;
        form.ExecuteForDriver(nullptr, &driver, &list, 0, 0);
    });
}

QImage RenderManualEntryForm() {
    TVehicleData vehicle("SHOWCASE");
    vehicle.Nation = 13;
    vehicle.Registration = "HH-NF 204";
    TPrintPreview preview;
    // Set before BeginDoc, so that the first page is already in landscape.
    preview.Orientation = 1;
    preview.BeginDoc();
    DrawVehMan(preview, vehicle);
    preview.EndDoc();
    // 1754 is the pixel width of the landscape page; the upright pages of other entries use 1240,
    // the same A4 sheet at the same scale.
    return preview.PageImage(1, 1754);
}

QELM_SHOWCASE_ENTRY("attestation-list", RenderAttestationList);
QELM_SHOWCASE_ENTRY("manual-entry-form", RenderManualEntryForm);

} // namespace
} // namespace qelm::showcase
