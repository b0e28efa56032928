#pragma once

// Reachability of a computer: the host lookup and one ICMP echo, sent by the system's ping
// program started with an argument vector.

#include <string>

namespace qelm {

// The first IPv4 address of the host, dotted; empty when the name does not resolve.
std::string ResolveIPv4(const std::string& host);
// True when the dotted IPv4 address answered one echo request within the time-out; false when
// the address is not one, or the ping program is missing.
bool IcmpEcho(const std::string& ipv4Address, int timeoutMs);

} // namespace qelm
