// A driver's licence check history after "Checked now" with its printout, and the token window.
#include "archive/driver_data.h"
#include "platform/print/print_preview.h"
#include "platform/rtl/date_time.h"
#include "reportforms/create_token_form.h"
#include "reportforms/licence_checks_form.h"
#include "tests/showcase/demo_archive.h"
#include "tests/showcase/showcase.h"
#include <QTimer>
#include <cmath>

namespace qelm::showcase {
namespace {

// Four checks half a year apart, the last one pending.
QImage RenderChecks(bool printed) {
    TDemoArchive archive;
    TDriverData& driver = TDemoArchive::Driver(TDemoArchive::DriverWithPhoto);
    const int today = int(std::floor(Date()));
    driver.LicenceChecks = {today - 545, today - 362, today - 181};
    QImage page;
    QImage window = GrabModal([&] {
        TLicenseChecksForm form;
        QTimer::singleShot(0, [&] {
            form.CheckedButtonClick();
            if (!printed)
                return;
            TPrintPreview preview;
            preview.BeginDoc();
            form.BuildPrintPages(preview);
            preview.EndDoc();
            page = preview.PageImage(1, 1240);
        });
        form.Execute(nullptr, driver);
    });
    return printed ? page : window;
}

// The token window waiting for a token, or naming the driver a laid token belongs to.
QImage RenderTokenWindow(bool assigned) {
    TDemoArchive archive;
    TDriverData& driver = TDemoArchive::Driver(TDemoArchive::DriverWithPhoto);
    return GrabModal([&] {
        TCreateTokenForm form;
        if (assigned)
            QTimer::singleShot(0, [&] { form.ShowTokenState(4, TDemoArchive::DriverWithoutPhoto); });
        form.Execute(nullptr, driver, {"Test Contactless Reader 00 00"});
    });
}

QELM_SHOWCASE_ENTRY("token-window", [] { return RenderTokenWindow(false); });
QELM_SHOWCASE_ENTRY("token-window-assigned", [] { return RenderTokenWindow(true); });
QELM_SHOWCASE_ENTRY("licence-checks", [] { return RenderChecks(false); });
QELM_SHOWCASE_ENTRY("licence-checks-print", [] { return RenderChecks(true); });

} // namespace
} // namespace qelm::showcase
