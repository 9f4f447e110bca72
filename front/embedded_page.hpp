#pragma once

#include <span>
#include <string_view>

namespace front {

// One file of front/page/ as the build step copied it into the program.
struct embedded_file {
  std::string_view name;
  std::string_view body;
};

// Every file of front/page/; defined in the source that the build writes from them.
std::span<const embedded_file> embedded_page_files();

}  // namespace front
