#pragma once
// The attestation of activities in the earlier EU layout: items 1 to 18 with three reasons and a foot
// line. The page is TReportData::DrawAttActFormOld (report_data.h).
#include "reports/attest_form_old_texts.h"
