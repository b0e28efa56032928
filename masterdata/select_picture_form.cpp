#include "masterdata/select_picture_form.h"

namespace qelm {

bool ExecuteSelectDrvPicture(QWidget*, TPhotoBitmap&) {
    return false;
}

bool ExecuteSelectVehPicture(QWidget*, TPhotoBitmap&) {
    return false;
}

} // namespace qelm
