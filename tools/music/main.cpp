// Plays the game's music from its score into the clip the page loops:
//   make_music SCORE OUT.ogg
// It writes OUT.ogg.part first and renames it into place, so a failed run never leaves half a
// clip that the build would take for done.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/music/clip.hpp"

namespace {

void write_file(const std::filesystem::path& file, const std::string& bytes) {
  auto part = file;
  part += ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) throw std::runtime_error("cannot write " + part.string());
  }
  std::filesystem::rename(part, file);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_music SCORE OUT.ogg\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1]);
    if (!in) throw std::runtime_error(std::string("cannot read the score ") + argv[1]);
    write_file(argv[2], music::make_clip(music::read_score(in, argv[1])));
  } catch (const std::exception& e) {
    std::cerr << "make_music: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
