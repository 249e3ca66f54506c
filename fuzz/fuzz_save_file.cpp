// Feeds arbitrary bytes to the reader of my.dat, then writes the record back and reads it again:
// whatever loads must save to a file that loads whole, and to the same bytes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "state/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  state::tmy my;
  state::read_save(std::string(reinterpret_cast<const char*>(data), size), my);
  std::string saved = state::write_save(my);
  state::tmy again;
  if (!state::read_save(saved, again).whole) std::abort();
  if (state::write_save(again) != saved) std::abort();
  return 0;
}
