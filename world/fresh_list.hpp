#pragma once

#include <cstddef>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace game::catalogue {

namespace detail {

template <class Element>
struct record_of {
  using type = Element;
  static Element copy(const type& kept) { return kept; }
};

template <class Record>
struct record_of<std::shared_ptr<Record>> {
  using type = Record;
  static std::shared_ptr<Record> copy(const type& kept) { return std::make_shared<Record>(kept); }
};

}  // namespace detail

// The records of a list asset as a list of fresh copies, each an object of its own. A record is
// copied when it is first reached, so a lookup that reads one record pays for that one copy; what
// a caller changes stays in its own list, exactly as in a list whose copies were all made at once.
// Element is the record itself (a list of values) or std::shared_ptr to it (a list of objects).
// Indexing is checked; the list converts to a plain vector, which copies every record.
template <class Element>
class fresh_list {
  using traits = detail::record_of<Element>;

public:
  using record_type = typename traits::type;
  using value_type = Element;
  using size_type = std::size_t;

  template <bool Const>
  class basic_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Element;
    using difference_type = std::ptrdiff_t;
    using reference = std::conditional_t<Const, const Element&, Element&>;
    using pointer = std::conditional_t<Const, const Element*, Element*>;

    basic_iterator() = default;
    basic_iterator(const fresh_list* list, std::size_t at) : list_(list), at_(at) {}
    reference operator*() const { return list_->made(at_); }
    pointer operator->() const { return &list_->made(at_); }
    basic_iterator& operator++() {
      ++at_;
      return *this;
    }
    basic_iterator operator++(int) {
      basic_iterator before = *this;
      ++at_;
      return before;
    }
    friend bool operator==(const basic_iterator& a, const basic_iterator& b) {
      return a.list_ == b.list_ && a.at_ == b.at_;
    }

  private:
    const fresh_list* list_ = nullptr;
    std::size_t at_ = 0;
  };
  using iterator = basic_iterator<false>;
  using const_iterator = basic_iterator<true>;

  explicit fresh_list(std::shared_ptr<const std::vector<record_type>> kept) : kept_(std::move(kept)) {
    if (!kept_) kept_ = std::make_shared<const std::vector<record_type>>();
  }

  std::size_t size() const noexcept { return kept_->size(); }
  bool empty() const noexcept { return kept_->empty(); }

  Element& at(std::size_t index) { return made(index); }
  const Element& at(std::size_t index) const { return made(index); }
  Element& operator[](std::size_t index) { return made(index); }
  const Element& operator[](std::size_t index) const { return made(index); }
  Element& front() { return made(0); }
  const Element& front() const { return made(0); }
  Element& back() { return made(last()); }
  const Element& back() const { return made(last()); }

  iterator begin() { return {this, 0}; }
  iterator end() { return {this, size()}; }
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  std::vector<Element> to_vector() const {
    std::vector<Element> all;
    all.reserve(size());
    for (std::size_t at = 0; at < size(); ++at) all.push_back(made(at));
    return all;
  }
  operator std::vector<Element>() const { return to_vector(); }

private:
  std::size_t last() const {
    if (empty()) throw std::out_of_range("fresh_list: the list is empty");
    return size() - 1;
  }

  Element& made(std::size_t index) const {
    if (index >= size()) {
      throw std::out_of_range("fresh_list: index " + std::to_string(index) + " outside a list of " +
                              std::to_string(size()));
    }
    if (made_.empty()) made_.resize(size());
    std::optional<Element>& slot = made_[index];
    if (!slot) slot.emplace(traits::copy((*kept_)[index]));
    return *slot;
  }

  std::shared_ptr<const std::vector<record_type>> kept_;
  // Sized once at the first access and never resized, so references into it stay valid.
  mutable std::vector<std::optional<Element>> made_;
};

// An integer-keyed name asset as a fresh map: a name is copied when it is first reached; names
// a caller changes stay in its own map.
template <class Key, class Value>
class fresh_map {
public:
  explicit fresh_map(std::shared_ptr<const std::map<Key, Value>> kept) : kept_(std::move(kept)) {
    if (!kept_) kept_ = std::make_shared<const std::map<Key, Value>>();
  }

  std::size_t size() const noexcept { return kept_->size(); }
  bool empty() const noexcept { return kept_->empty(); }
  bool contains(const Key& key) const { return kept_->find(key) != kept_->end(); }

  // The value of key; a key the asset does not hold throws std::out_of_range.
  Value& at(const Key& key) { return made(key); }
  const Value& at(const Key& key) const { return made(key); }

  // The value of key, or `otherwise` when the asset does not hold it.
  Value value_or(const Key& key, Value otherwise) const { return contains(key) ? made(key) : std::move(otherwise); }

private:
  Value& made(const Key& key) const {
    if (auto found = made_.find(key); found != made_.end()) return found->second;
    const auto kept = kept_->find(key);
    if (kept == kept_->end()) {
      if constexpr (std::is_arithmetic_v<Key>) throw std::out_of_range("fresh_map: no entry " + std::to_string(key));
      throw std::out_of_range("fresh_map: no entry for that key");
    }
    return made_.emplace(key, kept->second).first->second;
  }

  std::shared_ptr<const std::map<Key, Value>> kept_;
  mutable std::map<Key, Value> made_;
};

// The integer-keyed name assets (place names, nature names).
using name_map = fresh_map<int, std::string>;

}  // namespace game::catalogue
