#pragma once
// The attestation of activities in the current EU layout: fields 1 to 22 and three footnotes. Its
// page builder and the page itself are members of TReportData (report_data.h).
#include "reports/attest_form_texts.h"
