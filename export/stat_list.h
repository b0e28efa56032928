#pragma once
// The kind list of the statistics wizard: three headed groups with their subjects driver, branch
// and company.
#include "reportforms/kind_list.h"

namespace qelm {

// "2Inf561" heading, "1Inf561Drv" entry, "2" separator; 13 items.
const std::vector<std::string>& StatKindItems();

class TStatList : public TKindList {
public:
    explicit TStatList(QWidget* owner) : TKindList(owner, StatKindItems()) {}
};

// The caption of a heading or entry code; empty for other codes.
std::string StatKindCaption(const std::string& code);
// The hint text of an entry code; empty for other codes.
std::string StatKindHint(const std::string& code);

} // namespace qelm
