#pragma once
// The run with an FTP target: C and M files travel when missing on the other side, master data
// also when older there. Listed names that are not plain names are neither fetched nor deleted.
// The server's folders are walked at most 32 deep, and broken uploads left under their temporary
// names are removed; a local file whose name cannot be sent is named and left out.
#include "dialogs/sync_run.h"
#include "dialogs/sync_targets.h"
#include "platform/net/ftp_listing.h"
#include <functional>
#include <vector>

namespace qelm {

// The items whose names may name a local file: no "/", "\", "..", control characters.
std::vector<TFtpItem> PlainItems(const std::vector<TFtpItem>& items);

// `pump` runs while the client waits for the server.
TSyncOutcome RunFtpSync(const TFtpEntry& entry, const TSyncFolders& archive, TSyncRunView& view,
                        std::function<void()> pump);

} // namespace qelm
