#include "pad/pad_reader.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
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

struct PadReader::Reading {
  explicit Reading(std::function<void(std::string_view button)> press)
      : on_press(std::move(press)),
        wake_fd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)),
        watch_fd(::inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    if (watch_fd >= 0) {
      ::inotify_add_watch(watch_fd, "/dev/input", IN_CREATE | IN_DELETE | IN_MOVE | IN_ATTRIB);
    }
  }
  ~Reading() {
    for (int fd : {wake_fd, watch_fd}) {
      if (fd >= 0) ::close(fd);
    }
  }
  Reading(const Reading&) = delete;
  Reading& operator=(const Reading&) = delete;

  // The thread: SDL's start, then the reading until stopped, then SDL's end.
  void run();
  // False, with the subsystems ended, when the reader went while SDL started.
  bool started(bool ok);
  void read_until_stopped();
  // Lets SDL read, opens and closes pads, tells the presses.
  void read_events();
  void stick_moved(int pad, int value);
  void wake();

  std::function<void(std::string_view button)> on_press;
  const int wake_fd;
  const int watch_fd;
  std::atomic<bool> stopping = false;
  std::atomic<bool> reading = false;
  std::atomic<int> pads = 0;
  // Whether SDL's start has returned, and whether the reader went without waiting for it.
  std::mutex start_lock;
  bool start_over = false;
  bool left = false;
  // Per pad (SDL's instance id): its device file opened for reading, or -1; and where its left
  // stick stands: -1 left, 0 in the middle, 1 right.
  std::map<int, int> device_fds;
  std::map<int, int> stick;
};

PadReader::PadReader(std::function<void(std::string_view button)> on_press) {
  // The program's own handlers of SIGINT and SIGTERM stay in place.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  SDL_SetHint("SDL_JOYSTICK_DISABLE_UDEV", "1");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return;
  reading_ = std::make_shared<Reading>(std::move(on_press));
  if (reading_->wake_fd < 0) {
    reading_.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    return;
  }
  thread_ = std::thread([reading = reading_] { reading->run(); });
}

PadReader::~PadReader() {
  if (!reading_) return;
  {
    std::lock_guard guard(reading_->start_lock);
    reading_->stopping = true;
    if (!reading_->start_over) {
      reading_->left = true;
      thread_.detach();
      return;
    }
  }
  reading_->wake();
  thread_.join();
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

bool PadReader::reading() const {
  return reading_ && reading_->reading;
}

int PadReader::pads() const {
  return reading_ ? reading_->pads.load() : 0;
}

void PadReader::wake() {
  if (reading_) reading_->wake();
}

void PadReader::Reading::wake() {
  const std::uint64_t one = 1;
  // A write fails only when the counter is full, which wakes the thread as well.
  [[maybe_unused]] const ssize_t written = ::write(wake_fd, &one, sizeof one);
}

void PadReader::Reading::run() {
  if (started(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)) {
    read_until_stopped();
    for (const auto& [instance, fd] : device_fds) {
      close_pad(instance);
      if (fd >= 0) ::close(fd);
    }
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }
  // What SDL keeps for this thread (its error text) is freed only by the thread itself.
  SDL_TLSCleanup();
}

bool PadReader::Reading::started(bool ok) {
  std::lock_guard guard(start_lock);
  start_over = true;
  if (left) {
    // Nobody waits for this thread: it ends what the reader started, the shared part last.
    if (ok) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    return false;
  }
  reading = ok;
  return ok;
}

void PadReader::Reading::read_until_stopped() {
  while (!stopping) {
    read_events();
    std::vector<pollfd> watched = {{wake_fd, POLLIN, 0}};
    if (watch_fd >= 0) watched.push_back({watch_fd, POLLIN, 0});
    for (const auto& [instance, fd] : device_fds) {
      if (fd >= 0) watched.push_back({fd, POLLIN, 0});
    }
    if (::poll(watched.data(), watched.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (const pollfd& file : watched) {
      if (file.revents == 0) continue;
      if ((file.revents & (POLLERR | POLLHUP | POLLNVAL)) == 0) {
        drain(file.fd);
        continue;
      }
      // A device file that was unplugged: SDL hears of it through /dev/input.
      for (auto& [instance, fd] : device_fds) {
        if (fd != file.fd) continue;
        ::close(fd);
        fd = -1;
      }
    }
  }
  reading = false;
}

void PadReader::Reading::read_events() {
  SDL_Event event;
  while (SDL_PollEvent(&event) == 1) {
    switch (event.type) {
      case SDL_CONTROLLERDEVICEADDED: {
        SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
        if (controller == nullptr) break;
        const int instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
        if (device_fds.contains(instance)) break;
        const char* path = SDL_GameControllerPath(controller);
        device_fds[instance] =
            path != nullptr ? ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        stick[instance] = 0;
        pads = static_cast<int>(device_fds.size());
        break;
      }
      case SDL_CONTROLLERDEVICEREMOVED: {
        const int instance = event.cdevice.which;
        close_pad(instance);
        if (auto found = device_fds.find(instance); found != device_fds.end()) {
          if (found->second >= 0) ::close(found->second);
          device_fds.erase(found);
        }
        pads = static_cast<int>(device_fds.size());
        stick.erase(instance);
        break;
      }
      case SDL_CONTROLLERBUTTONDOWN:
        if (const char* name = SDL_GameControllerGetStringForButton(
                static_cast<SDL_GameControllerButton>(event.cbutton.button))) {
          on_press(name);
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

void PadReader::Reading::stick_moved(int pad, int value) {
  int& at = stick[pad];
  int side = at;
  if (value <= -kPushed) {
    side = -1;
  } else if (value >= kPushed) {
    side = 1;
  } else if (value > -kMiddle && value < kMiddle) {
    side = 0;
  }
  if (side != 0 && side != at) on_press(side < 0 ? "dpleft" : "dpright");
  at = side;
}

}  // namespace pad
