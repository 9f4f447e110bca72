#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace game {

// The text of one content asset, and what the catalogue parsed it into, kept beside it: a lookup
// finds the parsed records without comparing the whole text, and every change of the text drops
// them, so a changed asset is never served from what was parsed before. What is kept is
// read-only; lookups hand out copies of it.
class asset_text {
public:
  asset_text() = default;
  explicit asset_text(std::string text) : text_(std::move(text)) {}
  explicit asset_text(const char* text) : text_(text) {}
  asset_text(const asset_text&) = default;
  asset_text(asset_text&& other) noexcept
      : text_(std::move(other.text_)), kept_(std::move(other.kept_)), kept_type_(other.kept_type_) {
    other.forget();
  }
  asset_text& operator=(const asset_text&) = default;
  asset_text& operator=(asset_text&& other) noexcept {
    if (this != &other) {
      text_ = std::move(other.text_);
      kept_ = std::move(other.kept_);
      kept_type_ = other.kept_type_;
      other.forget();
    }
    return *this;
  }
  asset_text& operator=(std::string text) {
    text_ = std::move(text);
    kept_.reset();
    kept_type_ = nullptr;
    return *this;
  }
  asset_text& operator=(const char* text) { return *this = std::string(text); }

  const std::string& str() const noexcept { return text_; }
  operator const std::string&() const noexcept { return text_; }
  operator std::string_view() const noexcept { return text_; }
  bool empty() const noexcept { return text_.empty(); }
  std::size_t size() const noexcept { return text_.size(); }
  friend bool operator==(const asset_text& a, std::string_view b) noexcept { return a.text_ == b; }

  // The text parsed as a T, when the catalogue kept it so; null otherwise.
  template <class T>
  std::shared_ptr<const T> kept_as() const {
    if (kept_type_ == nullptr || *kept_type_ != typeid(T)) return nullptr;
    return std::static_pointer_cast<const T>(kept_);
  }
  // Keeps the text parsed as a T (the catalogue's own call; the text stays as it is).
  template <class T>
  void keep(std::shared_ptr<const T> parsed) const {
    kept_ = std::move(parsed);
    kept_type_ = &typeid(T);
  }

private:
  void forget() noexcept {
    text_.clear();
    kept_.reset();
    kept_type_ = nullptr;
  }

  std::string text_;
  mutable std::shared_ptr<const void> kept_;
  mutable const std::type_info* kept_type_ = nullptr;
};

}  // namespace game
