#pragma once
// Tables that the game indexes with values read from the save file.
//
// QUIRK(mended): an index read from the save never reaches outside its table.
// The save file may hold any number where a metre, a job or an enemy number belongs, and the
// game keeps such values as they are. So no index is trusted: reading outside a table gives
// the empty value (0, or the empty text), and writing outside it is dropped.

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace state {

template <class T, std::size_t N>
class Table {
 public:
  static constexpr std::size_t size() { return N; }
  static constexpr bool holds(std::int64_t i) { return i >= 0 && i < static_cast<std::int64_t>(N); }

  const T& get(std::int64_t i) const {
    static const T empty{};
    return holds(i) ? items_[static_cast<std::size_t>(i)] : empty;
  }
  void set(std::int64_t i, T value) {
    if (holds(i)) items_[static_cast<std::size_t>(i)] = std::move(value);
  }

  // Whole-table access for the files, which walk every entry in order.
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  bool operator==(const Table&) const = default;

 private:
  std::array<T, N> items_{};
};

}  // namespace state
