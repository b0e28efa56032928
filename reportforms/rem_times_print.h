#pragma once
// The one-page printout of the remaining-times panel.
#include "reportforms/rem_times_rows.h"

#include <functional>
#include <string>

namespace qelm {

class TPrintPreview;

struct TRemPrintInfo {
    std::string FirstNames, Surname, Branch;
    // The settings' zone: UTC offset in minutes and summer time.
    int UtcOffsetMinutes = 0;
    bool SummerTime = false;
};

void BuildRemTimesPage(TPrintPreview& preview, const TRemTimesRows& rows,
                       const std::function<std::string(const TRemRow&)>& caption, const TRemPrintInfo& info);

} // namespace qelm
