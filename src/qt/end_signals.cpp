#include "qt/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <utility>

namespace qt {

namespace {

constexpr int kEndSignals[EndSignals::kCount] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's end the handler writes to; -1 while no EndSignals exists.
volatile std::sig_atomic_t write_end = -1;

// Only async-signal-safe calls: one write, which never blocks (a full pipe already holds a
// signal to answer), and errno as it was for the code the signal interrupted.
extern "C" void note_signal(int) {
  const int saved_errno = errno;
  const char byte = 1;
  if (::write(write_end, &byte, 1) < 0) {
  }
  errno = saved_errno;
}

}  // namespace

EndSignals::EndSignals(std::function<void()> on_signal) : on_signal_(std::move(on_signal)) {
  if (::pipe2(pipe_, O_NONBLOCK | O_CLOEXEC) != 0) return;
  arrived_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(arrived_.get(), &QSocketNotifier::activated, [this] { drain(); });
  write_end = pipe_[1];
  struct sigaction noting {};
  noting.sa_handler = note_signal;
  sigemptyset(&noting.sa_mask);
  noting.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < kCount; ++i) {
    ::sigaction(kEndSignals[i], nullptr, &before_[i]);
    // A signal ignored from the start stays ignored, as nohup asks of SIGHUP.
    if (before_[i].sa_handler != SIG_IGN) ::sigaction(kEndSignals[i], &noting, nullptr);
  }
}

EndSignals::~EndSignals() {
  if (arrived_) {
    for (std::size_t i = 0; i < kCount; ++i) ::sigaction(kEndSignals[i], &before_[i], nullptr);
  }
  write_end = -1;
  arrived_.reset();
  for (int end : pipe_) {
    if (end >= 0) ::close(end);
  }
}

void EndSignals::drain() {
  char bytes[64];
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  if (on_signal_) on_signal_();
}

}  // namespace qt
