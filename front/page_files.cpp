/*
 * Finds a built-in file by its exact name and fills the marks in a page's text.
 */
#include "front/page_files.hpp"

#include "front/embedded_page.hpp"

namespace front {
namespace {

std::string_view content_type_of(std::string_view name) {
  if (name.ends_with(".html")) return "text/html; charset=utf-8";
  if (name.ends_with(".js")) return "text/javascript; charset=utf-8";
  if (name.ends_with(".css")) return "text/css; charset=utf-8";
  if (name.ends_with(".svg")) return "image/svg+xml";
  return "application/octet-stream";
}

std::string escaped_for_html(const std::string& text) {
  // The source is read once, character by character, so the '&' of an entity just written is not
  // escaped again.
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

void replace_all(std::string& text, std::string_view mark, const std::string& with) {
  // The search goes on behind the inserted text, so the loop ends even if that text contains the
  // mark.
  for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
    text.replace(at, mark.size(), with);
  }
}

}  // namespace

std::string fill_page(std::string_view page, const std::string& token, const std::string& title) {
  std::string out(page);
  // The token goes in first: a title that itself contains "{{token}}" is inserted afterwards and
  // keeps those characters as plain text.
  replace_all(out, "{{token}}", token);
  replace_all(out, "{{title}}", escaped_for_html(title));
  return out;
}

std::optional<page_file> find_page_file(std::string_view name) {
  for (auto& file : embedded_page_files()) {
    if (file.name == name) return page_file{file.name, content_type_of(file.name), file.body};
  }
  return std::nullopt;
}

}  // namespace front
