#pragma once
// Root reads, searches and writes folders whatever their rights; the calling thread gives up that
// power while the object lives, so that a test sees what a user sees.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace qelm::test {

class TWithoutRootPower {
public:
    TWithoutRootPower() {
        syscall(SYS_capget, &FHeader, FKept);
        __user_cap_data_struct reduced[2] = {FKept[0], FKept[1]};
        reduced[0].effective &=
            ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        syscall(SYS_capset, &FHeader, reduced);
    }
    ~TWithoutRootPower() { syscall(SYS_capset, &FHeader, FKept); }
    TWithoutRootPower(const TWithoutRootPower&) = delete;
    TWithoutRootPower& operator=(const TWithoutRootPower&) = delete;

private:
    __user_cap_header_struct FHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct FKept[2]{};
};

} // namespace qelm::test
