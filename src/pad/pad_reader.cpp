#include "pad/pad_reader.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <vector>

namespace pad {

namespace {

// Where the stick counts as pushed, and where back in the middle, of SDL's -32768 to 32767.
constexpr int kPushed = 16384;
constexpr int kMiddle = 8192;

// Reads what waits on the file, to the end.
void drain(int fd) {
  std::array<char, 4096> buffer;
  while (::read(fd, buffer.data(), buffer.size()) > 0) {
  }
}

void close_pad(int instance) {
  if (SDL_GameController* controller = SDL_GameControllerFromInstanceID(instance)) {
    SDL_GameControllerClose(controller);
  }
}

}  // namespace

PadReader::PadReader(std::function<void(std::string_view button)> on_press)
    : on_press_(std::move(on_press)) {
  // The program's own handlers of SIGINT and SIGTERM stay in place.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  SDL_SetHint("SDL_JOYSTICK_DISABLE_UDEV", "1");
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
  wake_fd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  watch_fd_ = ::inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (watch_fd_ >= 0) {
    ::inotify_add_watch(watch_fd_, "/dev/input", IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB);
  }
  if (wake_fd_ < 0) {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    return;
  }
  thread_ = std::thread([this] { run(); });
}

PadReader::~PadReader() {
  if (!thread_.joinable()) {
    if (watch_fd_ >= 0) ::close(watch_fd_);
    return;
  }
  stopping_ = true;
  wake();
  thread_.join();
  for (const auto& [instance, fd] : device_fds_) {
    close_pad(instance);
    if (fd >= 0) ::close(fd);
  }
  ::close(wake_fd_);
  if (watch_fd_ >= 0) ::close(watch_fd_);
  SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void PadReader::wake() {
  if (wake_fd_ < 0) return;
  const std::uint64_t one = 1;
  // A write fails only when the counter is full, which wakes the thread as well.
  [[maybe_unused]] const ssize_t written = ::write(wake_fd_, &one, sizeof one);
}

void PadReader::run() {
  read_until_stopped();
  // What SDL keeps for this thread (its error text) is freed only by the thread itself.
  SDL_TLSCleanup();
}

void PadReader::read_until_stopped() {
  while (!stopping_) {
    read_events();
    std::vector<pollfd> watched = {{wake_fd_, POLLIN, 0}};
    if (watch_fd_ >= 0) watched.push_back({watch_fd_, POLLIN, 0});
    for (const auto& [instance, fd] : device_fds_) {
      if (fd >= 0) watched.push_back({fd, POLLIN, 0});
    }
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (const pollfd& file : watched) {
      if (file.revents == 0) continue;
      if ((file.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0) {
        drain(file.fd);
        continue;
      }
      // A device file that was unplugged: SDL hears of it through /dev/input.
      for (auto& [instance, fd] : device_fds_) {
        if (fd != file.fd) continue;
        ::close(fd);
        fd = -1;
      }
    }
  }
}

void PadReader::read_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) break;
        const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (device_fds_.contains(instance)) break;
        const char* path = SDL_GameControllerPath(controller);
        device_fds_[instance] =
            path != nullptr ? ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        stick_[instance] = 0;
        pads_ = static_cast<int>(device_fds_.size());
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        const int instance = event.cdevice.which;
        close_pad(instance);
        if (auto found = device_fds_.find(instance); found != device_fds_.end()) {
          if (found->second >= 0) ::close(found->second);
          device_fds_.erase(found);
        }
        pads_ = static_cast<int>(device_fds_.size());
        stick_.erase(instance);
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
        if (const char* name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
          on_press_(name);
        }
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
          stick_moved(event.caxis.which, event.caxis.value);
        break;
      default:
        break;
    }
  }
}

void PadReader::stick_moved(int pad, int value) {
  int& at = stick_[pad];
  int side = at;
  if (value <= -kPushed) {
    side = -1;
  } else if (value >= kPushed) {
    side = 1;
  } else if (value > -kMiddle && value < kMiddle) {
    side = 0;
  }
  if (side != 0 && side != at) on_press_(side < 0 ? "dpleft" : "dpright");
  at = side;
}

}  // namespace pad
