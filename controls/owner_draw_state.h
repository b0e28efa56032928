#pragma once
// What an owner-drawn item is drawn as, with the class library's names.
namespace qelm {

enum TOwnerDrawStateBit : unsigned {
    odSelected = 1,
    odDisabled = 2,
    odFocused = 4,
    odComboBoxEdit = 8,
};
using TOwnerDrawState = unsigned;

} // namespace qelm
