#pragma once
// A fresh folder for a test's files, removed with everything in it at the end.

#include <filesystem>
#include <string>

namespace fakes {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes bytes to the file below the folder, creating its folders.
  void write(const std::string& relative, const std::string& bytes) const;
  // The bytes of the file below the folder; empty when it does not exist.
  std::string read(const std::string& relative) const;

 private:
  std::filesystem::path path_;
};

}  // namespace fakes
