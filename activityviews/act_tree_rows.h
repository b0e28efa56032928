#pragma once

// Expand and collapse of tree rows, the same for the driver and the vehicle tree: a year row ('2'),
// a month row ('1') or a day row ('3') opens and closes its node. The template takes the tree's
// own node classes.

#include "evaluation/act_list_entry.h"

#include <string_view>

namespace qelm {

class TActListDay;
class TActListMonth;
class TActListYear;
namespace vehact {
class TActListDay;
class TActListMonth;
class TActListYear;
} // namespace vehact

template <class TYear, class TMonth, class TDay> class TActTree {
public:
    // The row's node opened or closed when the row is of that kind; other rows stay as they are.
    static void SetExpanded(const TActTreeRows& rows, int row, char kind, bool expand) {
        if (row < 0 || row >= int(rows.size()) || !rows[std::size_t(row)].Node ||
            !rows[std::size_t(row)].Key.starts_with(kind))
            return;
        TActListEntry* node = rows[std::size_t(row)].Node;
        if (kind == '2')
            Set(static_cast<TYear*>(node), expand);
        else if (kind == '1')
            Set(static_cast<TMonth*>(node), expand);
        else if (kind == '3')
            Set(static_cast<TDay*>(node), expand);
    }

    // The node of every row of the given kinds opened or closed, in row order.
    static void SetAllExpanded(const TActTreeRows& rows, std::string_view kinds, bool expand) {
        for (int i = 0; i < int(rows.size()); ++i)
            for (char kind : kinds)
                SetExpanded(rows, i, kind, expand);
    }

    // False for a row without a node of the three kinds.
    static bool IsExpanded(const TActTreeRow& row) {
        if (!row.Node || row.Key.empty())
            return false;
        switch (row.Key[0]) {
        case '2':
            return static_cast<const TYear*>(row.Node)->Expanded;
        case '1':
            return static_cast<const TMonth*>(row.Node)->Expanded;
        case '3':
            return static_cast<const TDay*>(row.Node)->Expanded;
        default:
            return false;
        }
    }

    // Opens a closed node and closes an open one.
    static void Toggle(const TActTreeRows& rows, int row) {
        const TActTreeRow& r = rows[std::size_t(row)];
        if (!r.Key.empty())
            SetExpanded(rows, row, r.Key[0], !IsExpanded(r));
    }

private:
    template <class TNode> static void Set(TNode* node, bool expand) {
        if (expand)
            node->Expand();
        else
            node->Collapse();
    }
};

using TDriverTree = TActTree<TActListYear, TActListMonth, TActListDay>;
using TVehicleTree = TActTree<vehact::TActListYear, vehact::TActListMonth, vehact::TActListDay>;

} // namespace qelm
