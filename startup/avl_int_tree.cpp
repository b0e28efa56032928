#include "startup/avl_int_tree.h"

namespace qelm {
namespace {

void WalkRange(TAVLIntTreeNode* node, std::int32_t low, std::int32_t high,
               const TAVLIntTree::TVisitEvent& visit, void* param) {
    if (!node)
        return;
    if (low < node->Key)
        WalkRange(node->Left, low, high, visit, param);
    if (low <= node->Key && node->Key <= high)
        visit(node, param);
    if (node->Key < high)
        WalkRange(node->Right, low, high, visit, param);
}

} // namespace

void TAVLIntTree::VisitRange(std::int32_t low, std::int32_t high, void* param) {
    if (!OnVisit)
        return;
    // Down to the highest node inside the range; nothing above it can hold a key in it.
    TAVLIntTreeNode* node = FRoot;
    while (node && (high < node->Key || low > node->Key))
        node = high < node->Key ? node->Left : node->Right;
    WalkRange(node, low, high, OnVisit, param);
}

} // namespace qelm
