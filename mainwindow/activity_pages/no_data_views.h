#pragma once
// What the no-data hint reads of a page's activity views: the period and the rows of the view on
// each tab.

#include "mainwindow/frame/no_data_kind.h"

namespace qelm {

struct TDriverActivityControls;
struct TVehicleActivityControls;

TNoDataViews NoDataViewsOf(const TDriverActivityControls& page);
TNoDataViews NoDataViewsOf(const TVehicleActivityControls& page);

} // namespace qelm
