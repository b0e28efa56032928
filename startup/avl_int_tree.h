#pragma once

// The archive's index by signed 32-bit keys (day numbers, minute numbers): add, look up, walk and
// clear; its users never delete single keys.

#include "startup/avl_tree.h"

namespace qelm {

using TAVLIntTreeNode = TAVLTreeNode<std::int32_t>;

class TAVLIntTree : public TAVLTree<std::int32_t, std::int32_t> {
public:
    // OnVisit for every node whose key lies in low..high, both ends included, in ascending order.
    void VisitRange(std::int32_t low, std::int32_t high, void* param = nullptr);
};

} // namespace qelm
