#pragma once

#include <filesystem>
#include <string>

namespace qelm::test {

// `source` bind-mounted onto the existing folder `target` for the object's life. Needs root:
// Mounted() is false (and Reason() says why) when the mount could not be made.
class TBindMount {
public:
    TBindMount(const std::filesystem::path& source, const std::filesystem::path& target);
    ~TBindMount();
    TBindMount(const TBindMount&) = delete;
    TBindMount& operator=(const TBindMount&) = delete;

    bool Mounted() const { return FMounted; }
    const std::string& Reason() const { return FReason; }

private:
    std::filesystem::path FTarget;
    bool FMounted = false;
    std::string FReason;
};

} // namespace qelm::test

// Makes the bind mount `var` or skips the test with the reason.
#define QELM_REQUIRE_BIND_MOUNT(var, source, target)                                                         \
    ::qelm::test::TBindMount var(source, target);                                                            \
    if (!var.Mounted())                                                                                      \
    GTEST_SKIP() << "bind mount not possible: " << var.Reason()
