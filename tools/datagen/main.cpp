// zandoria_datagen ASSETS OUT: builds the game's data from the sources in the folder ASSETS
// into OUT/dat, OUT/en/dat, OUT/cg, OUT/ui, OUT/en/ui, OUT/icons and OUT/new_game. A fault in a
// source is reported with its file and line, and the program then ends with status 1.

#include <exception>
#include <iostream>

#include "datagen/generate.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: zandoria_datagen ASSETS OUT\n";
    return 2;
  }
  try {
    auto summary = datagen::generate(argv[1], argv[2]);
    std::cout << "zandoria_datagen: " << summary.files_written << " files written"
              << (summary.save_written ? ", a new dat/my.dat among them" : "") << "\n";
  } catch (const std::exception& e) {
    std::cerr << "zandoria_datagen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
