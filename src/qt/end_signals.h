#pragma once
// The signals that ask a program to end (SIGTERM from a desktop's logout or shutdown, or from
// kill; SIGHUP when its terminal goes; SIGINT, Ctrl+C in its terminal), caught so that the game
// can save first. A signal handler may do next to nothing safely, so the handler only writes a
// byte into a pipe of its own; the pipe's other end is watched by the event loop, which runs the
// program's answer on the UI thread, between the events it handles.

#include <QSocketNotifier>
#include <csignal>
#include <cstddef>
#include <functional>
#include <memory>

namespace qt {

class EndSignals final {
 public:
  // SIGTERM, SIGHUP and SIGINT.
  static constexpr std::size_t kCount = 3;

  // Needs the application object. From now on each of the signals runs `on_signal` on the UI
  // thread instead of ending the program (once for signals that come together), except a signal
  // the program was started with ignored (nohup ignores SIGHUP), which stays ignored. One at a
  // time.
  explicit EndSignals(std::function<void()> on_signal);
  // Gives the signals back the actions they had before.
  ~EndSignals();
  EndSignals(const EndSignals&) = delete;
  EndSignals& operator=(const EndSignals&) = delete;

 private:
  void drain();

  std::function<void()> on_signal_;
  int pipe_[2] = {-1, -1};
  struct sigaction before_[kCount] {};
  std::unique_ptr<QSocketNotifier> arrived_;
};

}  // namespace qt
