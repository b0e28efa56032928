#pragma once
// One update bracket of a list view that closes also when the filling raises.
#include "chrome/kuvo_list_view.h"

namespace qelm {

class TListUpdate {
public:
    explicit TListUpdate(TKuvoListView* list) : FList(list) { FList->BeginUpdate(); }
    ~TListUpdate() { FList->EndUpdate(); }
    TListUpdate(const TListUpdate&) = delete;
    TListUpdate& operator=(const TListUpdate&) = delete;

private:
    TKuvoListView* FList;
};

} // namespace qelm
