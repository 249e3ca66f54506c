#pragma once
// The music player: one MIDI file at a time, played with a notification at its end.

#include <filesystem>
#include <functional>

namespace toolkit {

enum class NotifyOutcome { successful, superseded, aborted, failure };

class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  // Opens the file, first closing the one that was open (its play ends as aborted).
  virtual bool open(const std::filesystem::path& file) = 0;
  // Plays the open file from its start; its end is reported through the notification.
  virtual bool play() = 0;
  virtual bool stop() = 0;
  virtual void close() = 0;
  // Delivered on the user-interface thread, when no click handler runs.
  virtual void set_on_notify(std::function<void(NotifyOutcome)> handler) = 0;
};

}  // namespace toolkit
