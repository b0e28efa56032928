#pragma once

// The archive's index by byte strings (driver keys, vehicle keys, branch ids, file names). Keys
// compare byte by byte as unsigned bytes and case-sensitively; a prefix sorts before the longer
// key, the empty key before all others.

#include "startup/avl_tree.h"

namespace qelm {

using TAVLStringTreeNode = TAVLTreeNode<std::string>;

class TAVLStringTree : public TAVLTree<std::string, std::string_view> {
public:
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    // Removes and frees the key's node, not its Data; false, the tree unchanged, when the key is absent.
    bool Delete(std::string_view key) { return DeleteKey(key); }
    // Takes the key's node out of the tree without freeing it, when it has at most one child; none
    // when the key is absent or its node has two children, the tree then unchanged.
    std::unique_ptr<TAVLStringTreeNode> Unlink(std::string_view key) { return UnlinkKey(key); }
};

} // namespace qelm
