#include "base/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <system_error>
#include <vector>

namespace base {
namespace {

// Closes the descriptor when it goes out of scope unless released.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Closes now and tells whether the close succeeded.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// What follows a file's name in the name of its temporaries: a marker no player would choose, then
// the six letters or digits that mkstemp puts in place of the X.
constexpr std::string_view kTemporaryMarker = ".zandoria-temporary-";
constexpr std::string_view kTemporaryLetters = "XXXXXX";
// Symbolic links followed at most before a file counts as not found, as the system counts them.
constexpr int kMaxLinks = 40;

FileResult failure_from_errno() {
  return io_failure(errno);
}

// Writes the bytes with write_some, which is given the bytes not written yet and how many were
// written before them, and answers as write(2) does: again after a signal, on after a short
// write. False, errno set, on an error; EIO for a write of nothing.
template <typename WriteSome>
bool write_through(std::string_view bytes, WriteSome write_some) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = write_some(bytes.substr(done), done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = EIO;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool write_all(int fd, std::string_view bytes) {
  return write_through(bytes, [fd](std::string_view rest, std::size_t) {
    return ::write(fd, rest.data(), rest.size());
  });
}

// Reads what is left of the descriptor; false (errno set) on a read error, or with EFBIG once
// more than kMaxReadBytes came, for a file that grows while it is read.
bool read_all(int fd, std::string& bytes) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t n = ::read(fd, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer.data(), static_cast<std::size_t>(n));
    if (bytes.size() > kMaxReadBytes) {
      errno = EFBIG;
      return false;
    }
  }
}

// The file a path names once its symbolic links are followed; the path itself when it is no
// link. A link may point to a file that does not exist yet.
std::filesystem::path link_target(const std::filesystem::path& file) {
  std::filesystem::path target = file;
  for (int i = 0; i < kMaxLinks; ++i) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error))) break;
    std::filesystem::path next = std::filesystem::read_symlink(target, error);
    if (error) break;
    target = next.is_absolute() ? next : target.parent_path() / next;
  }
  return target;
}

// The mode of the file being replaced, or the usual mode of a new file.
mode_t mode_for(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) == 0) return info.st_mode & 07777;
  return 0644;
}

// An existing file must be writable by this program to be replaced, as it must be to be
// written directly.
bool may_replace(const std::filesystem::path& file) {
  return ::faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 || errno == ENOENT;
}

// Waits until what was written to the file is on the disk, when the write is to be durable.
bool synced(int fd, Durability durability) {
  return durability == Durability::unsynced || ::fsync(fd) == 0;
}

void sync_folder(const std::filesystem::path& folder, Durability durability) {
  if (durability == Durability::unsynced) return;
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.valid()) ::fsync(dir.get());
}

std::string temporary_pattern(const std::filesystem::path& file) {
  std::string name = "." + file.filename().string();
  name += kTemporaryMarker;
  name += kTemporaryLetters;
  return (file.parent_path() / name).string();
}

// True unless the path names something that exists and is no regular file.
bool absent_or_regular(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return true;
  return S_ISREG(info.st_mode);
}

bool write_all_at(int fd, std::string_view bytes, std::size_t offset) {
  return write_through(bytes, [fd, offset](std::string_view rest, std::size_t done) {
    return ::pwrite(fd, rest.data(), rest.size(), static_cast<off_t>(offset + done));
  });
}

// Where the last line of the bytes begins, its line end left out; 0 for a single line.
std::size_t last_line_start(std::string_view bytes) {
  std::size_t end = bytes.size();
  while (end > 0 && (bytes[end - 1] == '\r' || bytes[end - 1] == '\n')) --end;
  if (end == 0) return 0;
  std::size_t before = bytes.find_last_of("\r\n", end - 1);
  return before == std::string_view::npos ? 0 : before + 1;
}

// Writes the file over its old content, as the game did before it replaced files. The file is
// emptied only once it is known to be a regular file, never a device that happened to take its
// place. Then the last line goes to its place first, behind zero bytes, and the lines before it
// after it: a write cut off midway (a full disk, a killed program) leaves the file without its
// last line, or with zero bytes before it, never ending early inside its last line, which a
// reader would take for a whole file with a shorter last number.
FileResult write_in_place(const std::filesystem::path& file, const std::string& bytes,
                          Durability durability) {
  Descriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644));
  if (!fd.valid()) return failure_from_errno();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return failure_from_errno();
  if (!S_ISREG(info.st_mode)) return not_regular_failure();
  std::string_view all = bytes;
  std::size_t last = last_line_start(all);
  if (::ftruncate(fd.get(), 0) != 0 || !write_all_at(fd.get(), all.substr(last), last) ||
      !write_all_at(fd.get(), all.substr(0, last), 0) || !synced(fd.get(), durability) ||
      !fd.close()) {
    return failure_from_errno();
  }
  return FileResult::success();
}

// Copies what is left of one descriptor into another.
bool copy_all(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (;;) {
    ssize_t n = ::read(from, buffer.data(), buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!write_all(to, std::string_view(buffer.data(), static_cast<std::size_t>(n)))) return false;
  }
}

// The name of the file whose temporary this is, or nothing when the name is no temporary's.
std::optional<std::string> file_of_temporary(const std::string& name) {
  std::size_t letters = kTemporaryLetters.size();
  std::size_t outside = 1 + kTemporaryMarker.size() + letters;
  if (name.size() <= outside || name[0] != '.') return std::nullopt;
  std::size_t marker = name.size() - letters - kTemporaryMarker.size();
  if (name.compare(marker, kTemporaryMarker.size(), kTemporaryMarker) != 0) return std::nullopt;
  for (std::size_t i = name.size() - letters; i < name.size(); ++i) {
    char c = name[i];
    bool letter_or_digit =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (!letter_or_digit) return std::nullopt;
  }
  return name.substr(1, marker - 1);
}

// Gives the temporary file the copy's name, unless a file has that name already.
#ifdef __EMSCRIPTEN__
// WebAssembly's C library has neither renameat2 nor hard links. The name is first claimed by a
// new empty file, which fails where a file has it; the rename then replaces only that claim.
bool move_to_new_name(const std::string& temporary, const std::filesystem::path& copy) {
  Descriptor claim(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
  if (!claim.valid() || !claim.close()) return false;
  if (::rename(temporary.c_str(), copy.c_str()) == 0) return true;
  int error = errno;
  ::unlink(copy.c_str());
  errno = error;
  return false;
}
#else
bool move_to_new_name(const std::string& temporary, const std::filesystem::path& copy) {
  if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, copy.c_str(), RENAME_NOREPLACE) == 0) {
    return true;
  }
  if (errno != EINVAL) return false;
  // A file system that cannot rename without replacing: a second name, then the first removed.
  if (::link(temporary.c_str(), copy.c_str()) != 0) return false;
  ::unlink(temporary.c_str());
  return true;
}
#endif

}  // namespace

FileResult read_file(const std::filesystem::path& file, std::string& bytes) {
  bytes.clear();
  // Not blocking, so that opening a pipe returns at once; it is refused below.
  Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!fd.valid()) return failure_from_errno();
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return failure_from_errno();
  if (!S_ISREG(info.st_mode)) return not_regular_failure();
  if (static_cast<std::uintmax_t>(info.st_size) > kMaxReadBytes) {
    return too_large_failure();
  }
  if (!read_all(fd.get(), bytes)) {
    bool too_large = errno == EFBIG;
    bytes.clear();
    return too_large ? too_large_failure() : io_failure(errno);
  }
  return FileResult::success();
}

FileResult write_file_atomically(const std::filesystem::path& file, const std::string& bytes,
                                 Durability durability) {
  std::filesystem::path target = link_target(file);
  if (!absent_or_regular(target)) return not_regular_failure();
  if (!may_replace(target)) return failure_from_errno();
  std::string temp = temporary_pattern(target);
  mode_t mode = mode_for(target);
  Descriptor fd(::mkstemp(temp.data()));
  if (!fd.valid()) {
    if (errno == EACCES || errno == EPERM) return write_in_place(target, bytes, durability);
    return failure_from_errno();
  }
  bool written =
      ::fchmod(fd.get(), mode) == 0 && write_all(fd.get(), bytes) && synced(fd.get(), durability);
  if (written) written = fd.close();
  if (written) written = ::rename(temp.c_str(), target.c_str()) == 0;
  if (!written) {
    int error = errno;
    ::unlink(temp.c_str());
    return io_failure(error);
  }
  sync_folder(target.parent_path(), durability);
  return FileResult::success();
}

FileResult copy_to_new_file(const std::filesystem::path& file, const std::filesystem::path& copy,
                            Durability durability) {
  Descriptor from(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!from.valid()) return failure_from_errno();
  struct stat info {};
  if (::fstat(from.get(), &info) != 0) return failure_from_errno();
  if (!S_ISREG(info.st_mode)) return not_regular_failure();
  std::string temp = temporary_pattern(copy);
  Descriptor to(::mkstemp(temp.data()));
  if (!to.valid()) return failure_from_errno();
  bool copied = ::fchmod(to.get(), info.st_mode & 0644) == 0 && copy_all(from.get(), to.get()) &&
                synced(to.get(), durability);
  if (copied) copied = to.close();
  if (copied) copied = move_to_new_name(temp, copy);
  if (!copied) {
    int error = errno;
    ::unlink(temp.c_str());
    return io_failure(error);
  }
  sync_folder(copy.parent_path(), durability);
  return FileResult::success();
}

bool is_written_in_place(const std::filesystem::path& file) {
  std::string temp = temporary_pattern(link_target(file));
  Descriptor fd(::mkstemp(temp.data()));
  if (!fd.valid()) return errno == EACCES || errno == EPERM;
  ::unlink(temp.c_str());
  return false;
}

void remove_leftover_temporaries(const std::vector<std::filesystem::path>& files) {
  std::map<std::filesystem::path, std::set<std::string>> names_in_folder;
  for (const std::filesystem::path& file : files) {
    std::filesystem::path target = link_target(file);
    names_in_folder[target.parent_path()].insert(target.filename().string());
  }
  for (const auto& [folder, names] : names_in_folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
      const std::filesystem::directory_entry& entry = *entries;
      std::error_code ignored;
      std::optional<std::string> file = file_of_temporary(entry.path().filename().string());
      if (!file || !names.contains(*file)) continue;
      if (!entry.is_regular_file(ignored) || entry.is_symlink(ignored)) continue;
      std::filesystem::remove(entry.path(), ignored);
    }
  }
}

}  // namespace base
