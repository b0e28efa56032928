#pragma once
// What a volume announced by the system queues: the download device's event, or, for a network
// volume inside a remote desktop session, a download key's. Outside such a session the key poll
// of the main loop finds download keys, not the volume notification.

#include <string>

namespace qelm {

class TXeltEventList;
struct TDriveSource;

// Volumes of this size or more are no download key seen through a remote session.
inline constexpr long long RemoteKeySizeLimit = 134'217'728;

void QueueArrivedVolume(TXeltEventList& events, const TDriveSource& drives, const std::string& drive,
                        bool network, bool remoteSession);

} // namespace qelm
