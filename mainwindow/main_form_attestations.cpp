// The archived attestations of a day, opened from a click on an attestation in the activity views.
#include "mainwindow/hobix_main_form_2934.h"
#include "reportforms/attest_list_form.h"

namespace qelm {

void THobixMainForm_2934::ShowDayAttests(const std::string& driverKey, int day) {
    RunAttestList(this, driverKey, day, day + 1439.0 / 1440,
                  [this](const std::string& key, const TAttestData* attestation) {
                      DriverAttestsChanged(key, attestation);
                  });
}

} // namespace qelm
