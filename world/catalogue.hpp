#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "world/asset_text.hpp"
#include "world/fresh_list.hpp"
#include "world/json/json.hpp"

namespace game {

namespace catalogue {

// The parsed value of a text, parsed once and kept read-only. Lookups never hand it out: they
// hand out copies, so that callers may change what they get without touching any other lookup.
// Equal texts share one parse; a text that was changed since is parsed anew.
template <class T>
const std::shared_ptr<const T>& kept_text(std::string_view text) {
  static std::map<std::string, std::shared_ptr<const T>, std::less<>> cache;
  auto found = cache.find(text);
  if (found == cache.end()) {
    found = cache.emplace(std::string(text), std::make_shared<const T>(json::from_text<T>(text))).first;
  }
  return found->second;
}

// The same for an asset's text, which keeps its parsed value beside it: no text is compared.
template <class T>
std::shared_ptr<const T> kept(const asset_text& text) {
  if (auto ready = text.kept_as<T>()) return ready;
  std::shared_ptr<const T> parsed = kept_text<T>(text.str());
  text.keep(parsed);
  return parsed;
}

template <class T>
const T& parsed(std::string_view text) {
  return *kept_text<T>(text);
}

// Fresh copies of every record of a list asset, each an object of its own.
template <class Record>
fresh_list<std::shared_ptr<Record>> shared_records(const asset_text& text) {
  return fresh_list<std::shared_ptr<Record>>(kept<std::vector<Record>>(text));
}

// A fresh copy of the record at `index` of a list asset; an index outside the list throws.
template <class Record>
std::shared_ptr<Record> shared_record(const asset_text& text, int index) {
  return std::make_shared<Record>(kept<std::vector<Record>>(text)->at(static_cast<std::size_t>(index)));
}

// Fresh copies of a list asset's records as values.
template <class Record>
fresh_list<Record> records(const asset_text& text) {
  return fresh_list<Record>(kept<std::vector<Record>>(text));
}

// A fresh map of an integer-keyed name asset (place names, nature names).
name_map map_names(const asset_text& text);

}  // namespace catalogue
}  // namespace game
