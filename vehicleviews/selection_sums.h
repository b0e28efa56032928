#pragma once

// The selection panel of the vehicle use list and calendar: 18 px high while nothing is summed, else
// 34 px with the selected driving, work, availability and break times after the caption.

#include "evaluation/vehicle_act_list.h"

class QWidget;

namespace qelm {

class TZeqLabelBase;

struct TSelectionLabels {
    QWidget* Panel = nullptr;
    QWidget* Caption = nullptr;
    TZeqLabelBase* Drive = nullptr;
    TZeqLabelBase* Work = nullptr;
    TZeqLabelBase* Break = nullptr;
    TZeqLabelBase* Avail = nullptr;
};

// Nothing without the panel and all its labels; a null list or `shown` off counts as empty.
void ShowSelectionSums(const TSelectionLabels& labels, const vehact::TActListSelection* list, bool shown);

} // namespace qelm
