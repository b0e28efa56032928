#pragma once

// The picture dialogs of the driver and the vehicle editor: the new picture replaces `picture`.
// True when the picture was changed or deleted. Until the dialogs are built they answer "not
// changed".

class QWidget;

namespace qelm {

struct TPhotoBitmap;

bool ExecuteSelectDrvPicture(QWidget* owner, TPhotoBitmap& picture);
bool ExecuteSelectVehPicture(QWidget* owner, TPhotoBitmap& picture);

} // namespace qelm
