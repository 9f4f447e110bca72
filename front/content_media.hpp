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

// content/pictures/NAME.png, or nothing when the name is not allowed or the file is missing.
std::optional<media_file> find_picture(const std::filesystem::path& content, std::string_view name);
// content/sounds/NAME.ogg, else NAME.wav, or nothing.
std::optional<media_file> find_sound(const std::filesystem::path& content, std::string_view name);

// The names of the pictures (content/pictures/*.png) or sounds (content/sounds/*.ogg, *.wav)
// that the page may ask for, sorted; the page asks for no other, so no missing file shows as an
// error in its console.
std::vector<std::string> picture_names(const std::filesystem::path& content);
std::vector<std::string> sound_names(const std::filesystem::path& content);

}  // namespace front
