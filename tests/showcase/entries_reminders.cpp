// The download reminders, the due-date list and the anniversaries over the demo archive, and the
// first pages of the reminders' printouts.
#include "archive/driver_data.h"
#include "archive/vehicle_data.h"
#include "chrome/kuvo_list_view.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/jubel_driver_form.h"
#include "reportforms/termin_list_form.h"
#include "reportforms/warn_c_form.h"
#include "reportforms/warn_l_form.h"
#include "reportforms/warn_m_form.h"
#include "startup/settings.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QTimer>
#include <cmath>

namespace qelm::showcase {
namespace {

// Puts overdue, upcoming and recent dates into the demo archive and pictures the reminder,
// due-date and anniversary forms, on screen or as a printed page. The dates are counted from
// today, so they keep their distance from it on whatever day the pictures are drawn. A
// TDemoArchive must exist before AddReminderRecords, which reaches it through static members;
// after that the form runs modally inside GrabModal. The 0.4 puts a download at 09:36 of its day.
double DaysAgo(int days) {
    return std::floor(Date()) - days + 0.4;
}

// The demo archive with overdue cards and units, due dates and anniversaries in the next weeks.
void AddReminderRecords() {
    const double today = std::floor(Date());
    TDriverData& jana = TDemoArchive::Driver(TDemoArchive::DriverWithPhoto);
    jana.LastDownload = DaysAgo(34);
    jana.Mobile = "+420 603 111 222";
    jana.Email = "jana.novak@transport.example";
    // 41 * 365.25 is 14975.25 days, so the 41st birthday falls about six days from now; the
    // average year length can shift it by a day.
    jana.SetBirthDate(today + 6 - 41 * 365.25);
    TDriverData& tomas = TDemoArchive::Driver(TDemoArchive::DriverWithoutPhoto);
    tomas.Phone = "+43 732 44 10";
    tomas.SetEntryDate(today + 12 - 10 * 365.25);
    TDriverData& eva = TDemoArchive::AddDriver("012_D1000000000003", "Eva", "Horáková");
    eva.LastDownload = DaysAgo(23);
    eva.SetLicenceExpiry(today + 18);
    eva.SetBirthDate(today - 29 * 365.25);
    TDemoArchive::AddDriver("012_D1000000000004", "Martin", "Kovář").Email = "m.kovar@transport.example";
    for (const char* key : {"012_D1000000000003", "012_D1000000000004"})
        TDemoArchive::Driver(key).SetCompany(TDemoArchive::MainBranch);
    TVehicleData& lorry = TDemoArchive::Vehicle(TDemoArchive::LorryWithPhoto);
    lorry.LastDownload = DaysAgo(96);
    lorry.SetNextInspection(today - 12);
    lorry.SetNextCalibration(today + 25);
    TVehicleData& trailer = TDemoArchive::Vehicle(TDemoArchive::Trailer);
    trailer.SetNextSafetyCheck(today + 4);
    // Both thresholds lie below the ages set above: 34 and 23 days for the drivers against 21, and
    // 96 days for the lorry against 70.
    Settings->CRemindAfter = 21;
    Settings->MRemindAfter = 70;
    // Licence checks: Jana and Martin are due, Tomáš was never checked, Eva recently.
    jana.LicenceChecks = {int(today) - 212};
    jana.CardLicenceNumber = "CZ 0721345";
    eva.LicenceChecks = {int(today) - 30};
    TDriverData& martin = TDemoArchive::Driver("012_D1000000000004");
    martin.LicenceChecks = {int(today) - 185};
    martin.ManualLicenceNumber = "B 4410 2291";
    // 212 and 185 days lie beyond 180, Martin's by just 5, while Eva's 30 lie well within it.
    Settings->DrvLicenseControlInterval = 180;
}

// Execute blocks while the form is open, so prepare has to run before it; an empty prepare is
// skipped.
template <class TForm> QImage RenderList(const std::function<void(TForm&)>& prepare = {}) {
    TDemoArchive archive;
    AddReminderRecords();
    return GrabModal([&] {
        TForm form;
        if (prepare)
            prepare(form);
        form.Execute(nullptr);
    });
}

// Execute blocks, so the pages are built from a timer that ticks in its event loop. The first tick
// that finds the form visible draws them, and later ticks return because page is no longer null.
// The picture GrabModal takes is dropped.
template <class TForm> QImage RenderPrint() {
    TDemoArchive archive;
    AddReminderRecords();
    QImage page;
    GrabModal([&] {
        TForm form;
        form.HasPrinter = [] { return false; };
        // Declared after form, so the timer and its connection end before the form that the
        // handler refers to.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!form.isVisible() || !page.isNull())
                return;
            TPrintPreview preview;
            preview.BeginDoc();
            form.BuildPrintPages(preview);
            preview.EndDoc();
            page = preview.PageImage(1, 1240);
        });
        poll.start(10);
        form.Execute(nullptr);
    });
    return page;
}

QImage RenderCardReminder() {
    return RenderList<TWarnCForm>([](TWarnCForm& form) { form.HasPrinter = [] { return true; }; });
}

QImage RenderVehicleReminder() {
    return RenderList<TWarnMForm>([](TWarnMForm& form) { form.HasPrinter = [] { return true; }; });
}

QELM_SHOWCASE_ENTRY("card-reminder", RenderCardReminder);
QELM_SHOWCASE_ENTRY("vehicle-reminder", RenderVehicleReminder);
QELM_SHOWCASE_ENTRY("due-dates", [] { return RenderList<TTerminListForm>(); });
QELM_SHOWCASE_ENTRY("anniversaries", [] { return RenderList<TJubelDriverForm>(); });
QELM_SHOWCASE_ENTRY("card-reminder-print", RenderPrint<TWarnCForm>);
QELM_SHOWCASE_ENTRY("vehicle-reminder-print", RenderPrint<TWarnMForm>);
QELM_SHOWCASE_ENTRY("licence-reminder", [] {
    return RenderList<TWarnLForm>([](TWarnLForm& form) { form.HasPrinter = [] { return true; }; });
});
QELM_SHOWCASE_ENTRY("licence-reminder-print", RenderPrint<TWarnLForm>);

} // namespace
} // namespace qelm::showcase
