// Feeds arbitrary bytes to the reader of run files: whatever it reads must be a run its own
// format writes back to the same header and end.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "record/run_format.h"
#include "record/run_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    record::Run run = record::read_run(bytes);
    if (!bytes.starts_with(record::header_text(run.header))) std::abort();
    if (run.end && !bytes.ends_with(record::footer_text(run.end->saved_sha256, run.end->draws))) {
      std::abort();
    }
  } catch (const record::RunFileError&) {
  }
  return 0;
}
