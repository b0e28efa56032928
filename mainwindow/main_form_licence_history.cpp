// The check history of the shown driver, opened from the caption bar's licence text.
#include "archive/driver_data.h"
#include "mainwindow/hobix_main_form_2934.h"
#include "mainwindow/licence_checks.h"
#include "mainwindow/main_form_parts.h"
#include "reportforms/licence_checks_form.h"

namespace qelm {

void THobixMainForm_2934::ShowLicenceChecks(TDriverData* driver) {
    if (!driver || !ShowLicenceChecksWindow(this, *driver))
        return;
    FParts->FLicenceChecks->RefreshLicenceCheckViews(*driver);
}

} // namespace qelm
