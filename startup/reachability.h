#pragma once

#include <string>

namespace qelm {

// True when the host answered one ICMP echo within 1000 ms; false at once when its name does not
// resolve to an IPv4 address.
bool PingHost(const std::string& host);

} // namespace qelm
