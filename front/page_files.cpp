#include "front/page_files.hpp"

#include "front/embedded_page.hpp"

namespace front {
namespace {

std::string_view content_type_of(std::string_view name) {
  if (name.ends_with(".html")) return "text/html; charset=utf-8";
  if (name.ends_with(".js")) return "text/javascript; charset=utf-8";
  if (name.ends_with(".css")) return "text/css; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace

std::optional<page_file> find_page_file(std::string_view name) {
  for (auto& file : embedded_page_files()) {
    if (file.name == name) return page_file{file.name, content_type_of(file.name), file.body};
  }
  return std::nullopt;
}

}  // namespace front
