/*
 * Resolves a host name to IPv4 and pings it, skipping unresolved names.
 */
#include "startup/reachability.h"

#include "platform/net/icmp_echo.h"

namespace qelm {

bool PingHost(const std::string& host) {
    std::string address = ResolveIPv4(host);
    return !address.empty() && IcmpEcho(address, 1000);
}

} // namespace qelm
