#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace front {

// A picture or sound of the content pack as the server hands it to the page.
struct media_file {
  std::string content_type;
  std::string bytes;
};

// Names the page may ask for: 1 to 64 of [A-Za-z0-9_-], so no name can leave its folder.
bool is_media_name(std::string_view name);

// The folders the page's pictures and sounds come from, in order: the content pack, then the
// media the build made for it (the music). A file in an earlier folder hides one of the same name
// in a later one, so a pack may bring its own music.
using media_folders = std::vector<std::filesystem::path>;

// pictures/NAME.png of the first folder that has it, or nothing when the name is not allowed or
// no folder has it.
std::optional<media_file> find_picture(const media_folders& folders, std::string_view name);
// sounds/NAME.ogg, else NAME.wav, of the first folder that has either, or nothing.
std::optional<media_file> find_sound(const media_folders& folders, std::string_view name);

// The names of the pictures (pictures/*.png) or sounds (sounds/*.ogg, *.wav) of all the folders
// that the page may ask for, sorted; the page asks for no other, so no missing file shows as an
// error in its console.
std::vector<std::string> picture_names(const media_folders& folders);
std::vector<std::string> sound_names(const media_folders& folders);

}  // namespace front
