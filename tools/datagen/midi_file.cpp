/*
 * Builds a MIDI file in memory: a header, a conductor track with title, time signature and tempo,
 * then one track per instrument. Each track is gathered as events at absolute ticks, in no needed
 * order. track_chunk() sorts them, turns the ticks into gaps from the event before, and puts the
 * byte count in front once it is known.
 */
#include "datagen/midi_file.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

namespace datagen {
namespace {

struct Event {
  int tick = 0;
  int order = 0;  // at the same tick: settings first, then note-offs, then note-ons
  std::string bytes;
};

void put_be(std::string& out, std::uint32_t v, int bytes) {
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Seven bits to a byte, highest group first, the top bit set on all but the last: 200 becomes 0x81
// 0x48.
void put_variable(std::string& out, std::uint32_t v) {
  std::string groups(1, static_cast<char>(v & 0x7F));
  while ((v >>= 7) != 0) groups.insert(groups.begin(), static_cast<char>(0x80 | (v & 0x7F)));
  out += groups;
}

std::string meta(int type, const std::string& data) {
  std::string bytes{'\xFF', static_cast<char>(type)};
  put_variable(bytes, static_cast<std::uint32_t>(data.size()));
  return bytes + data;
}

std::string message(int status, int a, int b) {
  return {static_cast<char>(status), static_cast<char>(a), static_cast<char>(b)};
}

std::string track_chunk(std::vector<Event> events, int length) {
  std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
    return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
  });
  // Added after the sort so that it closes the track. No event may lie beyond length, or the gap
  // here would be negative.
  events.push_back({length, 3, meta(0x2F, "")});
  std::string data;
  int now = 0;
  for (const auto& e : events) {
    put_variable(data, static_cast<std::uint32_t>(e.tick - now));
    data += e.bytes;
    now = e.tick;
  }
  std::string chunk = "MTrk";
  put_be(chunk, static_cast<std::uint32_t>(data.size()), 4);
  return chunk + data;
}

std::string conductor_track(const Tune& tune) {
  // The beat unit is stored as a power of two, so 8 is written as 3.
  std::string time_signature{
      static_cast<char>(tune.beats_per_bar),
      static_cast<char>(std::countr_zero(static_cast<unsigned>(tune.beat_unit))), 24, 8};
  std::string tempo;
  // Microseconds per quarter note: a tempo of 120 gives 500,000.
  put_be(tempo, static_cast<std::uint32_t>(60'000'000 / tune.tempo), 3);
  return track_chunk({{0, 0, meta(0x03, tune.title)},
                      {0, 0, meta(0x58, time_signature)},
                      {0, 0, meta(0x51, tempo)}},
                     tune.length);
}

std::string instrument_track(const TuneTrack& track, int length) {
  int channel = track.channel - 1;
  std::vector<Event> events = {
      {0, 0, meta(0x03, track.name)},
      {0, 0, std::string{static_cast<char>(0xC0 | channel), static_cast<char>(track.program - 1)}},
      {0, 0, message(0xB0 | channel, 7, track.volume)},
      {0, 0, message(0xB0 | channel, 10, track.pan)}};
  for (const auto& note : track.notes) {
    // A note at tick 900 with length 200 ends at 1000 if the tune does.
    int end = std::min(note.tick + note.length, length);
    events.push_back({note.tick, 2, message(0x90 | channel, note.key, note.velocity)});
    // Order 1 puts this ahead of a note-on at the same tick, so a key struck again at once is not
    // silenced by the earlier note's end.
    events.push_back({end, 1, message(0x80 | channel, note.key, 0)});
  }
  return track_chunk(std::move(events), length);
}

}  // namespace

std::string midi_file(const Tune& tune) {
  std::string out = "MThd";
  put_be(out, 6, 4);
  put_be(out, 1, 2);  // format 1: tracks played together
  put_be(out, static_cast<std::uint32_t>(tune.tracks.size() + 1), 2);
  put_be(out, kTicksPerQuarter, 2);
  out += conductor_track(tune);
  for (const auto& track : tune.tracks) out += instrument_track(track, tune.length);
  return out;
}

}  // namespace datagen
