/*
 * Keeps a binary search tree height-balanced with recursive functions that work on links, a link
 * being the pointer field (FRoot or a node's Left or Right) that holds a subtree's root. Insertion
 * and removal descend by key and rebalance on the way back up, while a flag tells each level
 * whether the subtree below it changed its height. A rotation returns the new root of its subtree,
 * and the caller writes it into the link. Nodes are relinked, not copied, so pointers to the other
 * nodes outlive a change. FCount is kept by the member functions, not by the recursion.
 */
#include "startup/avl_tree.h"

namespace qelm {
namespace {

constexpr std::uint8_t Even = 0;
constexpr std::uint8_t LeftHigher = 1;
constexpr std::uint8_t RightHigher = 2;

// Each rotation returns the new root of the subtree, which replaces the old one on its link.
template <class TNode> TNode* RotateRight(TNode* a) {
    TNode* b = a->Left;
    a->Left = b->Right;
    b->Right = a;
    if (b->Balance == LeftHigher) {
        a->Balance = b->Balance = Even;
    } else { // only when deleting
        // b was even, so the subtree it hands to a is as high as the one it keeps: a stays higher
        // on the left, b becomes higher on the right, and the whole keeps its height.
        a->Balance = LeftHigher;
        b->Balance = RightHigher;
    }
    return b;
}

// Mirror of RotateRight. Adding 1, 2, 3 in that order leaves 1 with a right side two levels
// higher; the rotation puts 2 over 1 and 3, all Even.
template <class TNode> TNode* RotateLeft(TNode* a) {
    TNode* b = a->Right;
    a->Right = b->Left;
    b->Left = a;
    if (b->Balance == RightHigher) {
        a->Balance = b->Balance = Even;
    } else {
        a->Balance = RightHigher;
        b->Balance = LeftHigher;
    }
    return b;
}

// For a left child that is higher on its right, where a single rotation would only move the excess
// to the other side. The grandchild c becomes the root and its subtrees are shared out between b
// and a: adding 3, 1, 2 ends here with 2 over 1 and 3.
template <class TNode> TNode* RotateLeftRight(TNode* a) {
    TNode* b = a->Left;
    TNode* c = b->Right;
    b->Right = c->Left;
    c->Left = b;
    a->Left = c->Right;
    c->Right = a;
    // b received c's left subtree and a its right one; the node that got the lower of the two is
    // now higher on its other side. c's old Balance decides this, so it is reset last.
    b->Balance = c->Balance == RightHigher ? LeftHigher : Even;
    a->Balance = c->Balance == LeftHigher ? RightHigher : Even;
    c->Balance = Even;
    return c;
}

template <class TNode> TNode* RotateRightLeft(TNode* a) {
    TNode* b = a->Right;
    TNode* c = b->Left;
    b->Left = c->Right;
    c->Right = b;
    a->Right = c->Left;
    c->Left = a;
    a->Balance = c->Balance == RightHigher ? LeftHigher : Even;
    b->Balance = c->Balance == LeftHigher ? RightHigher : Even;
    c->Balance = Even;
    return c;
}

// Called after the left subtree became a level higher. `grew` stays true only when an even node
// tips to the left, for only then is this subtree higher too; in the other cases its height is
// what it was before the insertion.
template <class TNode> void LeftGrew(TNode*& link, bool& grew) {
    TNode* a = link;
    if (a->Balance == Even) {
        a->Balance = LeftHigher;
        return;
    }
    if (a->Balance == RightHigher)
        a->Balance = Even;
    else
        link = a->Left->Balance == LeftHigher ? RotateRight(a) : RotateLeftRight(a);
    grew = false;
}

template <class TNode> void RightGrew(TNode*& link, bool& grew) {
    TNode* a = link;
    if (a->Balance == Even) {
        a->Balance = RightHigher;
        return;
    }
    if (a->Balance == LeftHigher)
        a->Balance = Even;
    else
        link = a->Right->Balance == RightHigher ? RotateLeft(a) : RotateRightLeft(a);
    grew = false;
}

// Called after the left subtree lost a level. An even node keeps its height, which ends the
// rebalancing; a node higher on the left becomes even and a level lower, so `shrank` stays true
// for the level above.
template <class TNode> void LeftShrank(TNode*& link, bool& shrank) {
    TNode* a = link;
    if (a->Balance == Even) {
        a->Balance = RightHigher;
        shrank = false;
    } else if (a->Balance == LeftHigher) {
        a->Balance = Even;
    } else {
        // Read before the rotation, which rewrites the balances. With an even right child the
        // rotated subtree is as high as before, so nothing above needs to change.
        const std::uint8_t right = a->Right->Balance;
        link = right == LeftHigher ? RotateRightLeft(a) : RotateLeft(a);
        shrank = right != Even;
    }
}

template <class TNode> void RightShrank(TNode*& link, bool& shrank) {
    TNode* a = link;
    if (a->Balance == Even) {
        a->Balance = LeftHigher;
        shrank = false;
    } else if (a->Balance == RightHigher) {
        a->Balance = Even;
    } else {
        const std::uint8_t left = a->Left->Balance;
        link = left == RightHigher ? RotateLeftRight(a) : RotateRight(a);
        shrank = left != Even;
    }
}

// Returns the node of the key, new or already there. The result stays right when a rotation on the
// way back moves that node, because rotations only change links.
template <class TNode, class TKeyArg> TNode* InsertAt(TNode*& link, TKeyArg key, bool& inserted, bool& grew) {
    if (!link) {
        link = new TNode;
        link->Key = decltype(link->Key)(key);
        inserted = grew = true;
        return link;
    }
    TNode* node = link;
    // The stored key is compared as TKeyArg, so a string key is viewed and not copied at each
    // level.
    const auto order = key <=> TKeyArg(node->Key);
    if (order == 0) {
        inserted = grew = false;
        return node;
    }
    TNode* found;
    if (order < 0) {
        found = InsertAt(node->Left, key, inserted, grew);
        if (grew)
            LeftGrew(link, grew);
    } else {
        found = InsertAt(node->Right, key, inserted, grew);
        if (grew)
            RightGrew(link, grew);
    }
    return found;
}

// Descends to the key and lets `takeOut` remove its node from the link that holds it; on the way
// back up each level rebalances while its subtree shrank. Gives the node taken out, or none.
template <class TNode, class TKeyArg, class TTakeOut>
TNode* RemoveAt(TNode*& link, TKeyArg key, bool& shrank, const TTakeOut& takeOut) {
    TNode* node = link;
    if (!node) {
        shrank = false;
        return nullptr;
    }
    const auto order = key <=> TKeyArg(node->Key);
    if (order == 0)
        return takeOut(link, shrank);
    TNode* removed;
    if (order < 0) {
        removed = RemoveAt(node->Left, key, shrank, takeOut);
        if (shrank)
            LeftShrank(link, shrank);
    } else {
        removed = RemoveAt(node->Right, key, shrank, takeOut);
        if (shrank)
            RightShrank(link, shrank);
    }
    return removed;
}

// Puts a node with at most one child out of the tree; a node with two children stays.
template <class TNode> TNode* TakeOutSingleChild(TNode*& link, bool& shrank) {
    TNode* node = link;
    if (node->Left && node->Right) {
        shrank = false;
        return nullptr;
    }
    // A node without children leaves a null link behind.
    link = node->Left ? node->Left : node->Right;
    node->Left = node->Right = nullptr;
    shrank = true;
    return node;
}

template <class TNode> TNode* Rightmost(TNode* node) {
    while (node->Right)
        node = node->Right;
    return node;
}

template <class TNode> TNode* Leftmost(TNode* node) {
    while (node->Left)
        node = node->Left;
    return node;
}

template <class TNode> void FreeSubtree(TNode* node) {
    if (!node)
        return;
    FreeSubtree(node->Left);
    FreeSubtree(node->Right);
    delete node;
}

template <class TNode, class TVisit> void WalkInOrder(TNode* node, const TVisit& visit, void* param) {
    if (!node)
        return;
    WalkInOrder(node->Left, visit, param);
    visit(node, param);
    WalkInOrder(node->Right, visit, param);
}

} // namespace

template <class TKey, class TKeyArg> TAVLTree<TKey, TKeyArg>::~TAVLTree() {
    Clear();
}

template <class TKey, class TKeyArg> void TAVLTree<TKey, TKeyArg>::Clear() {
    FreeSubtree(FRoot);
    FRoot = nullptr;
    FCount = 0;
}

template <class TKey, class TKeyArg>
auto TAVLTree<TKey, TKeyArg>::Add(TKeyArg key, bool& inserted) -> TNode* {
    bool grew = false;
    TNode* node = InsertAt(FRoot, key, inserted, grew);
    if (inserted)
        ++FCount;
    return node;
}

template <class TKey, class TKeyArg> auto TAVLTree<TKey, TKeyArg>::Find(TKeyArg key) const -> TNode* {
    TNode* node = FRoot;
    while (node) {
        const auto order = key <=> TKeyArg(node->Key);
        if (order == 0)
            return node;
        node = order < 0 ? node->Left : node->Right;
    }
    return nullptr;
}

template <class TKey, class TKeyArg> void TAVLTree<TKey, TKeyArg>::VisitAll(void* param) {
    if (OnVisit)
        WalkInOrder(FRoot, OnVisit, param);
}

template <class TKey, class TKeyArg> bool TAVLTree<TKey, TKeyArg>::DeleteKey(TKeyArg key) {
    bool shrank = false;
    TNode* removed = RemoveAt(FRoot, key, shrank,
                              [this](TNode*& link, bool& shrank) { return TakeOutFound(link, shrank); });
    if (!removed)
        return false;
    delete removed;
    --FCount;
    return true;
}

template <class TKey, class TKeyArg>
auto TAVLTree<TKey, TKeyArg>::UnlinkKey(TKeyArg key) -> std::unique_ptr<TNode> {
    bool shrank = false;
    // A null result covers both an absent key and a node with two children; the count changes in
    // neither case.
    std::unique_ptr<TNode> node(RemoveAt(FRoot, key, shrank, TakeOutSingleChild<TNode>));
    if (node)
        --FCount;
    return node;
}

// The found node of a deletion leaves its link; a node with two children is replaced by its
// neighbour in key order, which is unlinked from the root down first. That unlink rebalances the
// whole path above, so nothing shrinks any more.
template <class TKey, class TKeyArg>
auto TAVLTree<TKey, TKeyArg>::TakeOutFound(TNode*& link, bool& shrank) -> TNode* {
    TNode* node = link;
    TNode* replacement = nullptr;
    shrank = true;
    if (!node->Left) {
        link = node->Right;
    } else if (!node->Right) {
        link = node->Left;
    } else if (node->Balance == LeftHigher && !node->Left->Right) {
        // The left child has no right subtree, so it can take over the node's right one directly.
        // The right side is then a single node and the left side two levels: after the move both
        // sides have one level, and the subtree is a level lower.
        replacement = node->Left;
        replacement->Right = node->Right;
        replacement->Balance = Even;
        link = replacement;
    } else if (node->Balance != LeftHigher && !node->Right->Left) {
        replacement = node->Right;
        replacement->Left = node->Left;
        // The right child moves up and its side loses a level. An even node thus becomes higher on
        // the left at unchanged height; one higher on the right becomes even and a level lower.
        replacement->Balance = node->Balance == Even ? LeftHigher : Even;
        shrank = node->Balance != Even;
        link = replacement;
    } else {
        // The neighbour comes from the higher side, or the right one when both are equal, so
        // unlinking it cannot rotate `node` itself. Rotations further up leave the field behind
        // `link` in place, and it still holds `node` afterwards.
        replacement = node->Balance == LeftHigher ? Rightmost(node->Left) : Leftmost(node->Right);
        bool unlinkShrank = false;
        RemoveAt(FRoot, TKeyArg(replacement->Key), unlinkShrank, TakeOutSingleChild<TNode>);
        // Copied only after the unlink, which may have changed the node's children and balance.
        replacement->Left = node->Left;
        replacement->Right = node->Right;
        replacement->Balance = node->Balance;
        link = replacement;
        shrank = false;
    }
    node->Left = node->Right = nullptr;
    return node;
}

// The member templates are defined only in this source, and the header declares these two
// instantiations extern; a tree with another key type needs its own line here.
template class TAVLTree<std::int32_t, std::int32_t>;
template class TAVLTree<std::string, std::string_view>;

} // namespace qelm
