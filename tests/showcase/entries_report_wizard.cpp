// The report wizard on its kind page, its driver list and period page over the demo archive, its
// loading page with data for only some drivers and the page warning, the attestation pages, and the
// driver report menu.
#include "archive/driver_data.h"
#include "controls/calendar_form_base.h"
#include "controls/jaqo_edit.h"
#include "controls/xp_ex_action_menu.h"
#include "controls/zeq_button.h"
#include "controls/zeq_date_edit.h"
#include "platform/rtl/date_time.h"
#include "reportforms/driver_report_menu.h"
#include "reportforms/kind_list.h"
#include "reportforms/report_form.h"
#include "reportforms/report_kinds.h"
#include "reportforms/report_loading.h"
#include "reportforms/selection_list_page.h"
#include "reports/report_data.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QApplication>
#include <QTimer>

namespace qelm::showcase {
namespace {

// Every driver has three days a year back, with many entries; the second has none.
class TShowcaseCounts : public TReportCountSource {
public:
    bool HasDrivers() const override { return true; }
    bool HasVehicles() const override { return true; }
    // Gives the same answer for any period: 30 days, 120 extra pages, one week and one month, or
    // zeros throughout for DriverWithoutPhoto.
    void CountInPeriod(const std::string& key, int, int, int& days, int& activeDays, int& extraPages,
                       int& weeks, int& months) override {
        const bool none = key == TDemoArchive::DriverWithoutPhoto;
        days = activeDays = none ? 0 : 30;
        extraPages = none ? 0 : 120;
        weeks = months = none ? 0 : 1;
    }
    int CountEvents(const std::string&, int, int, bool, bool, bool, bool) override { return 1; }
    int CountDays(const std::string&, int, int) override { return 1; }
    bool HasDataInDays(const std::string&, int, int) override { return false; }
    bool HasDataInPeriod(const std::string&, double, double) override { return false; }
    void SetDriverProgress(std::function<void(int)>) override {}
    void SetVehicleProgress(std::function<void(int)>) override {}
};

// Looks for the item text, which is the code with a leading 1, and selects by its position, so
// FReportList must hold the items in the order of ReportKindItems(). A code without a match leaves
// the selection as it was.
void ChooseKind(TReportForm& form, const std::string& code) {
    const auto& items = ReportKindItems();
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == "1" + code)
            form.FReportList->SetSelectedIndex(int(i));
}

// Runs the wizard once and returns one picture. Execute blocks, so the steps are queued beforehand
// and run in its event loop: they click through the pages, pending events are worked off, the form
// is grabbed and then cancelled, which lets Execute return. fill runs once the archive exists and
// before the form is built.
QImage GrabWizard(const std::function<void(TReportForm&)>& steps, const std::function<void()>& fill = {},
                  const std::string& vehicleKey = {}) {
    TDemoArchive archive;
    if (fill)
        fill();
    // Declared before form, which is given a pointer to it, so it is destroyed after the form.
    TShowcaseCounts counts;
    TReportForm form;
    form.CountSource = &counts;
    form.OnGetToday = [] { return static_cast<int>(EncodeDate(2024, 5, 15)); };
    QImage picture;
    QTimer::singleShot(0, &form, [&] {
        steps(form);
        QApplication::processEvents();
        picture = GrabShown(form);
        form.AbbruchKnopfClick();
    });
    TReportData job;
    bool defineBranch = false;
    form.Execute(nullptr, job, TDemoArchive::DriverWithPhoto, vehicleKey, defineBranch);
    return picture;
}

void Next(TReportForm& form) {
    form.WeiterKnopf->OnClick();
}

QImage RenderKindPage() {
    return GrabWizard([](TReportForm& form) { ChooseKind(form, "DrvSumWek"); });
}

QImage RenderDriverPage() {
    return GrabWizard([](TReportForm& form) {
        ChooseKind(form, "DrvActDay");
        Next(form);
    });
}

// The manual entry form's vehicle list, longer than the list is high, opened from the last
// vehicle but one.
QImage RenderVehiclePage() {
    // The plates run from BR-MF 101 to BR-MF 120, and three digits throughout keep text order and
    // number order the same. The start key below, 012_BR-MF119, belongs to i = 19.
    const auto fill = [] {
        for (int i = 1; i <= 20; ++i)
            TDemoArchive::AddVehicle(0x0C, "BR-MF " + std::to_string(100 + i), 1);
    };
    return GrabWizard(
        [](TReportForm& form) {
            ChooseKind(form, "VehMan");
            Next(form);
        },
        fill, "012_BR-MF119");
}

QImage RenderPeriodPage() {
    return GrabWizard([](TReportForm& form) {
        // The first step leaves the kind page for the driver list, the second goes on to the
        // period.
        ChooseKind(form, "DrvInf");
        Next(form);
        Next(form);
    });
}

QImage RenderLoadingPage() {
    return GrabWizard([](TReportForm& form) {
        ChooseKind(form, "DrvActDay");
        Next(form);
        form.DriverPage->SelectAll(false);
        Next(form);
        Next(form);
    });
}

// The attestation pages in the wizard's own run for Jana Novak, whose licence and entry date are
// missing.
QImage GrabAttestationPage(int pagesOn) {
    // pagesOn counts the steps beyond the period page, which two steps reach. A page's fields are
    // filled in the pass that leaves it, so the page in the picture is still untouched. With 3,
    // pass 0 leaves the period, pass 1 fills and leaves the driver data, pass 2 fills and leaves
    // the company, and the languages show.
    return GrabWizard([pagesOn](TReportForm& form) {
        TDemoArchive::Driver(TDemoArchive::DriverWithPhoto).ClearEntryDate();
        // Agrees to warnings, so that a question does not hold up the steps; it must be set before
        // the first of them.
        form.OnAskWarning = [](const std::string&) { return true; };
        Next(form);
        Next(form);
        for (int page = 0; page < pagesOn; ++page) {
            if (page == 1) {
                form.DrivingLicenseNumberEdit->SetTextUTF8("CZ 1234567");
                form.EntryDateEdit->SetADate(EncodeDate(2012, 4, 2));
                // The handler is called by hand, so the form learns of the date whether or not
                // SetADate announces it.
                form.EntryDateEdit->OnDateChanged(EncodeDate(2012, 4, 2));
            } else if (page == 2) {
                form.CFaxEdit->SetTextUTF8("+420 545 123 457");
                form.CJobEdit->SetTextUTF8("Dispatcher");
                form.CJobEdit->OnChange();
            }
            Next(form);
        }
    });
}

QImage RenderAttestationPeriod() {
    return GrabAttestationPage(0);
}

QImage RenderAttestationDriverData() {
    return GrabAttestationPage(1);
}

QImage RenderAttestationCompany() {
    return GrabAttestationPage(2);
}

QImage RenderAttestationLanguages() {
    return GrabAttestationPage(3);
}

QImage RenderDriverReportMenu() {
    QWidget owner;
    TXPExActionMenu* menu = CreateDriverReportMenu(&owner, {});
    // popup() returns at once, so the rounds of event handling below let the menu appear and paint
    // before it is grabbed.
    menu->popup(QPoint(0, 0));
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
    QImage image = GrabShown(*menu);
    menu->close();
    return image;
}

QELM_SHOWCASE_ENTRY("report-wizard-kinds", RenderKindPage);
QELM_SHOWCASE_ENTRY("report-wizard-drivers", RenderDriverPage);
QELM_SHOWCASE_ENTRY("report-wizard-vehicles", RenderVehiclePage);
QELM_SHOWCASE_ENTRY("report-wizard-period", RenderPeriodPage);
QELM_SHOWCASE_ENTRY("report-wizard-loading", RenderLoadingPage);
QELM_SHOWCASE_ENTRY("driver-report-menu", RenderDriverReportMenu);
QELM_SHOWCASE_ENTRY("attestation-period", RenderAttestationPeriod);
QELM_SHOWCASE_ENTRY("attestation-driver-data", RenderAttestationDriverData);
QELM_SHOWCASE_ENTRY("attestation-company", RenderAttestationCompany);
QELM_SHOWCASE_ENTRY("attestation-languages", RenderAttestationLanguages);

} // namespace
} // namespace qelm::showcase
