#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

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

}  // namespace front
