#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace front {

// A file of the page (its HTML, script, style and icon, and the page for a refused request),
// built into the program from front/page/.
struct page_file {
  std::string_view name;
  std::string_view content_type;
  std::string_view body;
};

// The page file of that name ("index.html", "page.js", "favicon.svg", ...), or nothing.
std::optional<page_file> find_page_file(std::string_view name);

// A page's text with the run's token put in place of {{token}} and the title, escaped for HTML,
// in place of {{title}}.
std::string fill_page(std::string_view page, const std::string& token, const std::string& title);

}  // namespace front
