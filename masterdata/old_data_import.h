#pragma once

// Takes over the drivers created by hand, the attestations and the driver comments of the older
// version's data file "Data/Zeq.db" into the archive files of this version.

#include <string>

namespace qelm {

// The folder's "Data/" holds "Zeq.db".
bool HasOldData(const std::string& folder);
// The folder's "Data/" holds one of "CF.zqdb", "MF.zqdb" and "Cmp.zqdb".
bool HasNewData(const std::string& folder);
// True when there is no old file or all of it was read; false when it is no XML (nothing taken).
// Manual drivers get new keys from this folder's counter; their reports and comments follow them.
bool ImportOldData(const std::string& folder);

} // namespace qelm
