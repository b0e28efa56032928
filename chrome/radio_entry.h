#pragma once
// One of a group of mutually exclusive tool bar options; pressing checks it.
#include "chrome/entry_s.h"

namespace qelm {

class TRadioEntry : public TEntryS {
public:
    explicit TRadioEntry(std::string caption);
    void Check();
};

} // namespace qelm
