#pragma once
// The same label under the program's other class names.
#include "controls/zeq_label.h"

namespace qelm {

class TXeltLabelBase : public TZeqLabelBase {
public:
    using TZeqLabelBase::TZeqLabelBase;
};

class TXeltLabel : public TXeltLabelBase {
public:
    using TXeltLabelBase::TXeltLabelBase;
};

} // namespace qelm
