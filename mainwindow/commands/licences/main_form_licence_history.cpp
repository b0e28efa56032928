// The check history of the shown driver, opened from the caption bar's licence text.
#include "archive/driver_data.h"
#include "mainwindow/commands/licences/licence_checks.h"
#include "mainwindow/frame/hobix_main_form_2934.h"
#include "mainwindow/frame/main_form_parts.h"
#include "reportforms/licence_checks_form.h"

namespace qelm {

void THobixMainForm_2934::ShowLicenceChecks(TDriverData* driver) {
    if (!driver || !ShowLicenceChecksWindow(this, *driver))
        return;
    FParts->FLicenceChecks->RefreshLicenceCheckViews(*driver);
}

} // namespace qelm
