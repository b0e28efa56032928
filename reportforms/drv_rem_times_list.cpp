#include "reportforms/drv_rem_times_list.h"

namespace qelm {

TDrvRemTimesList::TDrvRemTimesList(QWidget* owner) : QWidget(owner) {}

} // namespace qelm
