#include "audio/midi_player.h"

#include "audio/tune.h"

#include "base/file_io.h"

namespace audio {

MidiPlayer::MidiPlayer(Mixer& mixer, PostToUi post_to_ui)
    : mixer_(mixer), post_to_ui_(std::move(post_to_ui)) {
  mixer_.set_on_tune_end(
      [this](std::uint64_t play, toolkit::NotifyOutcome outcome) { post_tune_end(play, outcome); });
}

MidiPlayer::~MidiPlayer() {
  mixer_.stop_tune();
}

bool MidiPlayer::open(const std::filesystem::path& file) {
  close();
  std::string midi;
  if (!base::read_file(file, midi).ok || !is_playable_midi(midi) || !synth_ready()) return false;
  midi_ = std::move(midi);
  return true;
}

bool MidiPlayer::play() {
  if (midi_.empty()) return false;
  end_pending_play(toolkit::NotifyOutcome::superseded);
  listener_->pending_play = ++last_play_;
  mixer_.start_tune(midi_, last_play_);
  return true;
}

bool MidiPlayer::stop() {
  if (midi_.empty()) return false;
  mixer_.stop_tune();
  end_pending_play(toolkit::NotifyOutcome::aborted);
  return true;
}

void MidiPlayer::close() {
  if (midi_.empty()) return;
  stop();
  midi_.clear();
}

void MidiPlayer::set_on_notify(std::function<void(toolkit::NotifyOutcome)> handler) {
  listener_->handler = std::move(handler);
}

bool MidiPlayer::synth_ready() {
  if (!synth_tried_) {
    synth_tried_ = true;
    std::unique_ptr<Synth> synth = Synth::load(mixer_.rate());
    has_synth_ = synth != nullptr;
    mixer_.set_synth(std::move(synth));
  }
  return has_synth_;
}

// A play that the UI thread ends (stopped, closed, or replaced by a new play) is settled at
// once; its notification follows as an event.
void MidiPlayer::end_pending_play(toolkit::NotifyOutcome outcome) {
  if (listener_->pending_play == 0) return;
  listener_->pending_play = 0;
  post_outcome(outcome);
}

void MidiPlayer::post_outcome(toolkit::NotifyOutcome outcome) {
  post_to_ui_([listener = std::weak_ptr(listener_), outcome] {
    if (auto alive = listener.lock(); alive && alive->handler) alive->handler(outcome);
  });
}

// Called on the rendering thread. The end counts only if that play is still the one owed a
// notification when the event is handled: a play stopped or replaced in the meantime has
// already had its notification.
void MidiPlayer::post_tune_end(std::uint64_t play, toolkit::NotifyOutcome outcome) {
  post_to_ui_([listener = std::weak_ptr(listener_), play, outcome] {
    auto alive = listener.lock();
    if (!alive || alive->pending_play != play) return;
    alive->pending_play = 0;
    if (alive->handler) alive->handler(outcome);
  });
}

}  // namespace audio
