#pragma once

// The height-balanced search tree under TAVLIntTree and TAVLStringTree: unique keys, one
// caller-owned object per node. Nodes are single heap objects that never move, so a node that Add
// or Find returned stays valid until its key is deleted or the tree is cleared.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qelm {

template <class TKey> struct TAVLTreeNode {
    TKey Key{};
    // The caller's object: the tree never frees it.
    void* Data = nullptr;
    // 0 both subtrees of equal height, 1 the left one is a level higher, 2 the right one.
    std::uint8_t Balance = 0;
    TAVLTreeNode* Left = nullptr;
    TAVLTreeNode* Right = nullptr;

    template <class T> T* DataAs() const { return static_cast<T*>(Data); }
};

template <class TKey, class TKeyArg> class TAVLTree {
public:
    using TNode = TAVLTreeNode<TKey>;
    // Called by the walks for each node; it must not add to or delete from the tree it walks.
    using TVisitEvent = std::function<void(TNode* node, void* param)>;

    TAVLTree() = default;
    ~TAVLTree();
    TAVLTree(const TAVLTree&) = delete;
    TAVLTree& operator=(const TAVLTree&) = delete;

    // Frees every node, not their data.
    void Clear();
    // The node of the key; a new one with empty Data when there was none, `inserted` saying which.
    TNode* Add(TKeyArg key, bool& inserted);
    TNode* Find(TKeyArg key) const;
    // OnVisit for every node in ascending key order; nothing while OnVisit is unset.
    void VisitAll(void* param = nullptr);

    TNode* Root() const { return FRoot; }
    int Count() const { return FCount; }

    TVisitEvent OnVisit;

protected:
    bool DeleteKey(TKeyArg key);
    std::unique_ptr<TNode> UnlinkKey(TKeyArg key);

    TNode* FRoot = nullptr;
    int FCount = 0;

private:
    TNode* TakeOutFound(TNode*& link, bool& shrank);
};

extern template class TAVLTree<std::int32_t, std::int32_t>;
extern template class TAVLTree<std::string, std::string_view>;

} // namespace qelm
