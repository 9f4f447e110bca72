#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game::json {

struct json_member;

// One value of a parsed JSON text. Numbers keep their literal so that each target type converts
// them exactly: a float is read straight from its digits, never through a double.
struct json_node {
  enum class kind { null, boolean, number, string, array, object };

  kind type = kind::null;
  bool boolean = false;
  // The value of a string, or the literal of a number; it points into the json_document that
  // holds the tree.
  std::string_view text;
  std::vector<json_node> elements;
  std::vector<json_member> members;

  // The value of the member called `name`, or null when the object has none. The search starts at
  // `cursor` and leaves it behind the match, so members in declaration order are found at once.
  const json_node* find_member(std::string_view name, std::size_t& cursor) const;
};

// A named member of a JSON object, in the order of the text.
struct json_member {
  std::string_view name;
  json_node value;
};

// How an error message names a kind of value ("an object", "a number").
std::string_view describe(json_node::kind type);

// A parsed JSON text: the tree of its values and the buffers that their texts point into. It
// cannot be copied or moved, so the texts stay where the tree says they are while it lives.
class json_document {
public:
  // Parses a whole JSON text (nothing but white space may follow the value); throws read_error
  // when it is not well formed or nests deeper than the records ever do.
  explicit json_document(std::string_view text);
  ~json_document();
  json_document(const json_document&) = delete;
  json_document& operator=(const json_document&) = delete;

  const json_node& root() const { return root_; }

  struct buffers;

private:
  std::unique_ptr<buffers> buffers_;
  json_node root_;
};

}  // namespace game::json
