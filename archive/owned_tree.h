#pragma once

// The archive's balanced trees with objects that the tree owns: a node's Data is freed with its
// node, when the tree is cleared or destroyed.

#include "startup/avl_int_tree.h"
#include "startup/avl_string_tree.h"

#include <memory>
#include <vector>

namespace qelm {

template <class TTree, class TKeyArg, class T> class TOwnedTree {
public:
    using TNode = typename TTree::TNode;

    TOwnedTree() = default;
    ~TOwnedTree() { Clear(); }
    TOwnedTree(const TOwnedTree&) = delete;
    TOwnedTree& operator=(const TOwnedTree&) = delete;

    T* Find(TKeyArg key) const {
        TNode* node = FTree.Find(key);
        return node ? node->template DataAs<T>() : nullptr;
    }
    bool Contains(TKeyArg key) const { return FTree.Find(key) != nullptr; }
    int Count() const { return FTree.Count(); }

    // Takes the object when the key is new; otherwise frees it and returns none.
    T* Insert(TKeyArg key, std::unique_ptr<T> object) {
        bool inserted = false;
        TNode* node = FTree.Add(key, inserted);
        if (!inserted)
            return nullptr;
        node->Data = object.release();
        return node->template DataAs<T>();
    }
    // Finds the key's object, creating it on first use.
    T& FindOrAdd(TKeyArg key) {
        bool inserted = false;
        TNode* node = FTree.Add(key, inserted);
        if (inserted)
            node->Data = new T();
        return *node->template DataAs<T>();
    }
    // Stores the object under the key; what the key held before is freed.
    T* Replace(TKeyArg key, std::unique_ptr<T> object) {
        bool inserted = false;
        TNode* node = FTree.Add(key, inserted);
        if (!inserted && node->Data != object.get())
            delete node->template DataAs<T>();
        node->Data = object.release();
        return node->template DataAs<T>();
    }
    // Takes the key's object out of the tree and hands it to the caller.
    std::unique_ptr<T> Take(TKeyArg key) {
        TNode* node = FTree.Find(key);
        if (!node)
            return nullptr;
        std::unique_ptr<T> object(node->template DataAs<T>());
        FTree.Delete(key);
        return object;
    }
    void Clear() {
        ForEachNode([](TNode* node) { delete node->template DataAs<T>(); });
        FTree.Clear();
    }

    // Every object in ascending key order; `visit` must not change the tree.
    template <class F> void ForEach(F visit) const {
        ForEachNode([&](TNode* node) { visit(node->Key, *node->template DataAs<T>()); });
    }
    // The objects whose keys lie in low..high, both included, in ascending order.
    template <class F> void ForRange(TKeyArg low, TKeyArg high, F visit) const {
        std::vector<TNode*> stack;
        TNode* node = FTree.Root();
        while (node || !stack.empty()) {
            while (node) {
                stack.push_back(node);
                node = node->Key < low ? nullptr : node->Left;
            }
            node = stack.back();
            stack.pop_back();
            if (high < node->Key)
                return;
            if (!(node->Key < low))
                visit(node->Key, *node->template DataAs<T>());
            node = node->Right;
        }
    }

private:
    template <class F> void ForEachNode(F visit) const {
        std::vector<TNode*> stack;
        TNode* node = FTree.Root();
        while (node || !stack.empty()) {
            while (node) {
                stack.push_back(node);
                node = node->Left;
            }
            node = stack.back();
            stack.pop_back();
            TNode* right = node->Right;
            visit(node);
            node = right;
        }
    }

    mutable TTree FTree;
};

template <class T> using TOwnedIntTree = TOwnedTree<TAVLIntTree, std::int32_t, T>;
template <class T> using TOwnedStringTree = TOwnedTree<TAVLStringTree, std::string_view, T>;

} // namespace qelm
