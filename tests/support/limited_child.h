#pragma once

#include <cstdint>
#include <functional>

namespace velk::test {

// Runs body in a forked child whose files cannot grow beyond maxFileBytes
// (RLIMIT_FSIZE, which binds root too; SIGXFSZ ignored, so a write past the
// limit fails with EFBIG instead of killing the child). Returns the child's
// exit status: body's result, or -1 when the child died.
int RunWithFileSizeLimit(std::uint64_t maxFileBytes, const std::function<int()>& body);

}  // namespace velk::test
