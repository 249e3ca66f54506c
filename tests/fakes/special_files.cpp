#include "fakes/special_files.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace fakes {

namespace {
// The device numbers of the zero device on Linux.
constexpr unsigned kMemoryDevices = 1;
constexpr unsigned kZero = 5;
}  // namespace

bool make_fifo(const std::filesystem::path& file) {
  return ::mkfifo(file.c_str(), 0644) == 0;
}

bool make_zero_device(const std::filesystem::path& file) {
  return ::mknod(file.c_str(), S_IFCHR | 0644, ::makedev(kMemoryDevices, kZero)) == 0;
}

}  // namespace fakes
