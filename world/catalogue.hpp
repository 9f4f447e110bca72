#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/json/json.hpp"

namespace game {

namespace catalogue {

// The parsed value of an asset's text. Texts are parsed once and kept: a lookup must still hand
// out copies, so that callers may change what they get without touching any other lookup. An
// asset that was changed since is parsed anew, because the cache is keyed by the text itself.
template <class T>
const T& parsed(std::string_view text) {
  static std::map<std::string, T, std::less<>> cache;
  auto found = cache.find(text);
  if (found == cache.end()) found = cache.emplace(std::string(text), json::from_text<T>(text)).first;
  return found->second;
}

// Fresh copies of every record of a list asset, each an object of its own.
template <class Record>
std::vector<std::shared_ptr<Record>> shared_records(std::string_view text) {
  std::vector<std::shared_ptr<Record>> fresh;
  const auto& kept = parsed<std::vector<Record>>(text);
  fresh.reserve(kept.size());
  for (const Record& record : kept) fresh.push_back(std::make_shared<Record>(record));
  return fresh;
}

// A fresh copy of the record at `index` of a list asset; an index outside the list throws.
template <class Record>
std::shared_ptr<Record> shared_record(std::string_view text, int index) {
  return std::make_shared<Record>(parsed<std::vector<Record>>(text).at(static_cast<std::size_t>(index)));
}

// A fresh copy of a list asset as values.
template <class Record>
std::vector<Record> records(std::string_view text) {
  return parsed<std::vector<Record>>(text);
}

// A fresh map of an integer-keyed name asset (place names, nature names).
std::map<int, std::string> map_names(std::string_view text);

}  // namespace catalogue
}  // namespace game
