#pragma once
// The 32 × 32 pictures of the message box and the question dialog.
#include <QImage>

namespace qelm {

enum TDialogIcon { diWarning, diInformation, diError, diConfirmation };

// The picture with its transparent surroundings.
QImage DialogIcon(TDialogIcon icon);

} // namespace qelm
