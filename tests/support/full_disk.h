#pragma once

#include <sys/resource.h>

#include <csignal>

namespace engine {

/// No file can grow beyond a few bytes while this lives.
class FullDisk {
 public:
  FullDisk() : _handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &_limit);
    const rlimit full{16, _limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
  }
  FullDisk(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &_limit);
    std::signal(SIGXFSZ, _handler);
  }

 private:
  sighandler_t _handler;
  rlimit _limit;
};

}  // namespace engine
