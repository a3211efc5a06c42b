#pragma once
// For one scope, no file may grow past a few bytes: every write of more fails
// as it would on a full disk (EFBIG instead of ENOSPC, the same path).
#include <sys/resource.h>

#include <csignal>

namespace test {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytesPerFile = 16) {
    std::signal(SIGXFSZ, SIG_IGN);  // the failed write returns an error instead of ending the process
    getrlimit(RLIMIT_FSIZE, &old_);
    rlimit tight = old_;
    tight.rlim_cur = bytesPerFile;
    setrlimit(RLIMIT_FSIZE, &tight);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, SIG_DFL);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

 private:
  rlimit old_{};
};

}  // namespace test
