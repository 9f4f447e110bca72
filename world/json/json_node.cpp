#include "world/json/json_node.hpp"

#include <nlohmann/json.hpp>

#include "world/json/read_error.hpp"

namespace game::json {
namespace {

// Saves nest a handful of levels; a deeper text is hostile and would exhaust the stack when the
// tree is torn down.
constexpr std::size_t max_depth = 256;

// Builds a json_node tree from the parser's events. The stack holds the open arrays and objects;
// each is the last element of its parent, and a parent only grows after its child is closed, so
// the addresses on the stack stay valid while they are there.
class tree_builder : public nlohmann::json_sax<nlohmann::json> {
public:
  json_node root;
  std::string error;

  bool null() override { return add({}); }
  bool boolean(bool value) override {
    json_node node;
    node.type = json_node::kind::boolean;
    node.boolean = value;
    return add(std::move(node));
  }
  bool number_integer(number_integer_t value) override { return add(number(std::to_string(value))); }
  bool number_unsigned(number_unsigned_t value) override { return add(number(std::to_string(value))); }
  bool number_float(number_float_t, const string_t& literal) override { return add(number(literal)); }
  bool string(string_t& value) override {
    json_node node;
    node.type = json_node::kind::string;
    node.text = std::move(value);
    return add(std::move(node));
  }
  bool binary(binary_t&) override {
    error = "binary values have no place in a JSON text";
    return false;
  }
  bool start_object(std::size_t) override { return open(json_node::kind::object); }
  bool key(string_t& name) override {
    pending_name_ = std::move(name);
    return true;
  }
  bool end_object() override { return close(); }
  bool start_array(std::size_t) override { return open(json_node::kind::array); }
  bool end_array() override { return close(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& fault) override {
    error = fault.what();
    return false;
  }

private:
  static json_node number(std::string literal) {
    json_node node;
    node.type = json_node::kind::number;
    node.text = std::move(literal);
    return node;
  }

  // Places a finished value into the open container, or makes it the root; returns where it went.
  json_node* place(json_node node) {
    if (open_.empty()) {
      root = std::move(node);
      return &root;
    }
    json_node& parent = *open_.back();
    if (parent.type == json_node::kind::array) {
      parent.elements.push_back(std::move(node));
      return &parent.elements.back();
    }
    parent.members.push_back({std::move(pending_name_), std::move(node)});
    return &parent.members.back().value;
  }

  bool add(json_node node) {
    place(std::move(node));
    return true;
  }

  bool open(json_node::kind type) {
    if (open_.size() >= max_depth) {
      error = "the text nests deeper than " + std::to_string(max_depth) + " levels";
      return false;
    }
    json_node node;
    node.type = type;
    open_.push_back(place(std::move(node)));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  std::vector<json_node*> open_;
  std::string pending_name_;
};

}  // namespace

const json_node* json_node::find_member(std::string_view name, std::size_t& cursor) const {
  const std::size_t count = members.size();
  for (std::size_t step = 0; step < count; ++step) {
    const std::size_t index = (cursor + step) % count;
    const json_member& member = members.at(index);
    if (member.name == name) {
      cursor = index + 1;
      return &member.value;
    }
  }
  return nullptr;
}

std::string_view describe(json_node::kind type) {
  switch (type) {
    case json_node::kind::null: return "null";
    case json_node::kind::boolean: return "true or false";
    case json_node::kind::number: return "a number";
    case json_node::kind::string: return "a string";
    case json_node::kind::array: return "an array";
    case json_node::kind::object: return "an object";
  }
  return "an unknown value";
}

json_node parse_json(std::string_view text) {
  tree_builder builder;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
    throw read_error("malformed JSON text: " + builder.error);
  }
  return std::move(builder.root);
}

}  // namespace game::json
