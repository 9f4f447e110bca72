#pragma once

#include <optional>
#include <string_view>

namespace front {

// A file of the page (its HTML, script or style), built into the program from front/page/.
struct page_file {
  std::string_view name;
  std::string_view content_type;
  std::string_view body;
};

// The page file of that name ("index.html", "page.js", "page.css"), or nothing.
std::optional<page_file> find_page_file(std::string_view name);

}  // namespace front
