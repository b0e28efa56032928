/*
 * Tests the balanced search trees with integer and string keys through their public calls and
 * through the nodes themselves. CheckedHeight walks the nodes recursively and ExpectSound compares
 * the outcome with the tree's own count and the height limit, while the two key collectors borrow
 * the tree's OnVisit callback to record the order of a walk. The tests build on these to cover key
 * order, ranges, rebalancing, node identity and who owns nodes and data.
 */
#include "startup/avl_int_tree.h"
#include "startup/avl_string_tree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace qelm {
namespace {

// Checks a subtree and gives its height: children on the right side of their parent, subtree
// heights within one level of each other and Balance telling which side is higher.
template <class TNode> int CheckedHeight(const TNode* node, int& count) {
    if (!node)
        return 0;
    // The count is shared by the whole recursion, so nodes lost from or added to the links show up
    // against Count().
    ++count;
    const int left = CheckedHeight(node->Left, count);
    const int right = CheckedHeight(node->Right, count);
    EXPECT_LE(std::abs(left - right), 1) << "unbalanced at " << testing::PrintToString(node->Key);
    // Balance is 0 for equal heights, 1 when the left side is higher and 2 when the right one is.
    // A left height of 3 beside a right height of 2 therefore expects 1.
    const int expected = left == right ? 0 : (left > right ? 1 : 2);
    EXPECT_EQ(node->Balance, expected) << "wrong balance at " << testing::PrintToString(node->Key);
    if (node->Left) {
        EXPECT_LT(node->Left->Key, node->Key);
    }
    if (node->Right) {
        EXPECT_GT(node->Right->Key, node->Key);
    }
    return 1 + std::max(left, right);
}

template <class TTree> void ExpectSound(const TTree& tree) {
    int count = 0;
    const int height = CheckedHeight(tree.Root(), count);
    EXPECT_EQ(count, tree.Count());
    // This is the known height limit of an AVL tree. For 1000 nodes it is about 14.35, so 14
    // levels pass and 15 fail; an empty tree has height 0 against 1.44.
    EXPECT_LE(height, 1.44 * std::log2(count + 2));
}

template <class TTree> auto KeysInWalkOrder(TTree& tree) {
    // The element type is taken from the node's Key member, so one template serves both integer
    // and string trees.
    std::vector<decltype(tree.Root()->Key)> keys;
    tree.OnVisit = [&keys](auto* node, void*) { keys.push_back(node->Key); };
    tree.VisitAll();
    // The callback holds a reference to the local vector. Left in place, a later walk would write
    // into a vector that no longer exists.
    tree.OnVisit = nullptr;
    return keys;
}

// The keys are kept in the order of the visits, so a comparison with an ascending list checks the
// order as well as the bounds.
std::vector<std::int32_t> KeysInRange(TAVLIntTree& tree, std::int32_t low, std::int32_t high) {
    std::vector<std::int32_t> keys;
    tree.OnVisit = [&keys](TAVLIntTreeNode* node, void*) { keys.push_back(node->Key); };
    tree.VisitRange(low, high);
    tree.OnVisit = nullptr;
    return keys;
}

TEST(AVLTree, AddingAPresentKeyReturnsItsNodeUnchanged) {
    TAVLIntTree tree;
    int data = 42;
    bool inserted = false;
    TAVLIntTreeNode* node = tree.Add(7, inserted);
    ASSERT_TRUE(inserted);
    EXPECT_EQ(node->Data, nullptr);
    node->Data = &data;

    // The second Add must hand back the existing node with its Data untouched; inserted is the
    // only sign that nothing was added.
    TAVLIntTreeNode* again = tree.Add(7, inserted);
    EXPECT_FALSE(inserted);
    EXPECT_EQ(again, node);
    EXPECT_EQ(again->DataAs<int>(), &data);
    EXPECT_EQ(tree.Count(), 1);
    EXPECT_EQ(tree.Find(7), node);
    EXPECT_EQ(tree.Find(8), nullptr);
}

TEST(AVLTree, EmptyTreesAndUnsetVisitorsDoNothing) {
    TAVLIntTree ints;
    TAVLStringTree strings;
    EXPECT_EQ(ints.Find(0), nullptr);
    EXPECT_FALSE(strings.Contains(""));
    EXPECT_FALSE(strings.Delete("a"));
    EXPECT_EQ(strings.Unlink("a"), nullptr);

    bool inserted;
    ints.Add(1, inserted);
    strings.Add("a", inserted);
    // No OnVisit is set here, and calling an empty std::function would throw, so the walks have to
    // test for it.
    ints.VisitAll();
    ints.VisitRange(0, 10);
    strings.VisitAll();
    EXPECT_FALSE(strings.Delete("b"));
    EXPECT_EQ(strings.Count(), 1);
    EXPECT_TRUE(KeysInRange(ints, 2, 10).empty());
}

TEST(AVLTree, IntegerKeysSortSigned) {
    TAVLIntTree tree;
    bool inserted;
    // The extremes catch a wrong comparison: an unsigned one would put -1 and INT_MIN after
    // INT_MAX, and one by subtraction would overflow.
    for (std::int32_t key : {1, INT_MAX, -1, 0, INT_MIN})
        tree.Add(key, inserted);
    EXPECT_EQ(KeysInWalkOrder(tree), (std::vector<std::int32_t>{INT_MIN, -1, 0, 1, INT_MAX}));
}

TEST(AVLTree, StringKeysSortByUnsignedBytes) {
    TAVLStringTree tree;
    bool inserted;
    // The bytes C3 A4 are a UTF-8 letter. Compared as signed characters they would come before
    // "B"; as unsigned ones they follow "z". The empty string is an ordinary key and sorts first.
    for (const char* key : {"ab", "\xC3\xA4", "B", "", "a", "z"})
        tree.Add(key, inserted);
    EXPECT_EQ(KeysInWalkOrder(tree), (std::vector<std::string>{"", "B", "a", "ab", "z", "\xC3\xA4"}));
    EXPECT_TRUE(tree.Contains(""));
    EXPECT_FALSE(tree.Contains("A"));
}

TEST(AVLTree, VisitRangeIncludesBothEnds) {
    TAVLIntTree tree;
    bool inserted;
    // Only even keys are present, so odd bounds fall between nodes: 3 to 7 finds 4 and 6, and 5 to
    // 5 finds nothing. A reversed range such as 10 to 1 is empty.
    for (std::int32_t key = 0; key <= 20; key += 2)
        tree.Add(key, inserted);
    const struct {
        std::int32_t Low, High;
        std::vector<std::int32_t> Keys;
    } cases[] = {
        {4, 4, {4}},
        {10, 1, {}},
        {3, 7, {4, 6}},
        {5, 5, {}},
        {-100, 100, {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {18, 25, {18, 20}},
        {INT_MIN, 0, {0}},
        {21, INT_MAX, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeysInRange(tree, c.Low, c.High), c.Keys) << c.Low << ".." << c.High;
}

TEST(AVLTree, StaysBalancedThroughAscendingInsertsAndDeletes) {
    TAVLStringTree tree;
    bool inserted;
    // Padding to four digits makes byte order equal number order; without it "10" would sort
    // before "9".
    auto keyOf = [](int i) {
        char text[8];
        std::snprintf(text, sizeof text, "%04d", i);
        return std::string(text);
    };
    // Ascending keys would turn a tree without rebalancing into a list 1000 levels deep.
    for (int i = 1; i <= 1000; ++i)
        tree.Add(keyOf(i), inserted);
    ExpectSound(tree);

    std::vector<std::string> expected;
    for (int i = 1; i <= 1000; ++i) {
        if (i % 2 == 0)
            EXPECT_TRUE(tree.Delete(keyOf(i)));
        else
            expected.push_back(keyOf(i));
    }
    ExpectSound(tree);
    EXPECT_EQ(tree.Count(), 500);
    EXPECT_EQ(KeysInWalkOrder(tree), expected);

    TAVLIntTree ints;
    for (std::int32_t i = 1; i <= 1000; ++i)
        ints.Add(i, inserted);
    ExpectSound(ints);
}

TEST(AVLTree, RandomInsertsAndDeletesMatchASortedSet) {
    // The fixed seed repeats the same operations on each run with the same library, so a failure
    // can be reproduced.
    std::mt19937 random(20150329);
    std::uniform_int_distribution<int> pick(0, 1999);
    TAVLStringTree tree;
    std::set<std::string> model;
    bool inserted;
    for (int i = 0; i < 1000; ++i) {
        const std::string key = "K" + std::to_string(pick(random));
        tree.Add(key, inserted);
        // With 2000 possible keys some picks repeat, so the flag is compared with the set's answer
        // for new and present keys alike.
        EXPECT_EQ(inserted, model.insert(key).second);
    }
    ExpectSound(tree);
    // Each step is checked whole, so that a wrong balance after any kind of deletion shows at once.
    for (int i = 0; i < 500; ++i) {
        const std::string key = "K" + std::to_string(pick(random));
        ASSERT_EQ(tree.Delete(key), model.erase(key) == 1) << key;
        ExpectSound(tree);
        // ExpectSound records failures without ending the test, so this stops at the first broken
        // tree instead of reporting the same damage after each later step.
        if (testing::Test::HasFailure())
            return;
    }
    EXPECT_EQ(KeysInWalkOrder(tree), std::vector<std::string>(model.begin(), model.end()));
}

TEST(AVLTree, NodesStayPutWhileOthersComeAndGo) {
    TAVLStringTree tree;
    bool inserted;
    std::vector<TAVLStringTreeNode*> kept;
    for (int i = 0; i < 200; ++i) {
        TAVLStringTreeNode* node = tree.Add(std::to_string(i), inserted);
        if (i % 3 == 0)
            kept.push_back(node);
    }
    // Deleting nodes with two children moves whole nodes, never keys or data, into their place.
    for (int i = 0; i < 200; ++i) {
        if (i % 3 != 0) {
            ASSERT_TRUE(tree.Delete(std::to_string(i)));
        }
    }
    // The pointers were taken before the deletions. Finding the same address for each key proves
    // that callers may keep node pointers while other nodes are deleted.
    for (TAVLStringTreeNode* node : kept)
        EXPECT_EQ(tree.Find(node->Key), node);
    EXPECT_EQ(tree.Count(), static_cast<int>(kept.size()));
    ExpectSound(tree);
}

TEST(AVLTree, UnlinkTakesOutOnlyNodesWithAtMostOneChild) {
    TAVLStringTree tree;
    bool inserted;
    // This order needs no rotation: d stands over b and f, b over a and c, f over e and g, and h
    // hangs right of g. So d has two children and g just one.
    for (const char* key : {"d", "b", "f", "a", "c", "e", "g", "h"})
        tree.Add(key, inserted);
    ASSERT_EQ(tree.Root()->Key, "d");

    EXPECT_EQ(tree.Unlink("d"), nullptr); // two children: stays
    EXPECT_EQ(tree.Count(), 8);
    ExpectSound(tree);

    TAVLStringTreeNode* g = tree.Find("g");
    // The node itself leaves the tree and the unique_ptr now owns it; h moves up into its place.
    std::unique_ptr<TAVLStringTreeNode> unlinked = tree.Unlink("g");
    EXPECT_EQ(unlinked.get(), g);
    EXPECT_EQ(tree.Count(), 7);
    EXPECT_FALSE(tree.Contains("g"));
    EXPECT_TRUE(tree.Contains("h"));
    ExpectSound(tree);
}

TEST(AVLTree, ClearLeavesTheCallersDataAlive) {
    TAVLIntTree tree;
    std::vector<std::string> owned = {"one", "two", "three"};
    bool inserted;
    // Data points into the vector, which keeps ownership. Clear frees the nodes only, so the
    // strings can still be read afterwards.
    for (std::size_t i = 0; i < owned.size(); ++i)
        tree.Add(static_cast<std::int32_t>(i), inserted)->Data = &owned[i];
    tree.Clear();
    EXPECT_EQ(tree.Count(), 0);
    EXPECT_EQ(tree.Root(), nullptr);
    EXPECT_EQ(tree.Find(1), nullptr);
    EXPECT_EQ(owned[1], "two");
    tree.Add(1, inserted);
    EXPECT_TRUE(inserted);
}

} // namespace
} // namespace qelm
