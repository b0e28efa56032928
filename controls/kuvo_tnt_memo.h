#pragma once
// The framed memo under the vehicle editor's class name; it behaves as TZeqTntMemo.
#include "controls/zeq_tnt_memo.h"

namespace qelm {

class TKuvoTntMemo : public TZeqTntMemo {
public:
    using TZeqTntMemo::TZeqTntMemo;
};

} // namespace qelm
