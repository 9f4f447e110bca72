#include "world/json/json_node.hpp"

#include <simdjson.h>

#include <iterator>
#include <new>

#include "world/json/read_error.hpp"

namespace game::json {
namespace {

namespace ondemand = simdjson::ondemand;

// Saves nest a handful of levels; a deeper text is hostile and would exhaust the stack when the
// tree is torn down.
constexpr std::size_t max_depth = 256;

[[noreturn]] void malformed(std::string_view reason) { throw read_error("malformed JSON text: " + std::string(reason)); }

[[noreturn]] void malformed(simdjson::error_code code) { malformed(simdjson::error_message(code)); }

template <class T>
T take(simdjson::simdjson_result<T>&& result) {
  T value{};
  if (const auto code = std::move(result).get(value)) malformed(code);
  return value;
}

bool is_white_space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string_view trimmed(std::string_view token) {
  while (!token.empty() && is_white_space(token.back())) token.remove_suffix(1);
  return token;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Whether a token is a JSON number as the grammar writes it. The reader hands on the literal, so
// each target type converts it exactly and a value out of its range is a fault of that member.
bool is_number_literal(std::string_view token) {
  std::size_t at = 0;
  auto digits = [&] {
    const std::size_t first = at;
    while (at < token.size() && is_digit(token[at])) ++at;
    return at > first;
  };
  if (at < token.size() && token[at] == '-') ++at;
  if (at < token.size() && token[at] == '0') {
    ++at;
  } else if (!digits()) {
    return false;
  }
  if (at < token.size() && token[at] == '.') {
    ++at;
    if (!digits()) return false;
  }
  if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
    ++at;
    if (at < token.size() && (token[at] == '+' || token[at] == '-')) ++at;
    if (!digits()) return false;
  }
  return at == token.size();
}

std::string_view raw_token(ondemand::value& value) { return value.raw_json_token(); }
std::string_view raw_token(ondemand::document& document) { return take(document.raw_json_token()); }

json_node read_node(ondemand::value value, std::size_t depth);

// The values of the containers being read, one stretch per open container on top of the one
// outside it: a container's values gather here and go into a list of their exact number once it
// closes, so no list grows step by step, moving its values each time.
struct scratch_lists {
  std::vector<json_node> elements;
  std::vector<json_member> members;
};

scratch_lists& scratch() {
  thread_local scratch_lists lists;
  return lists;
}

template <class T>
class scratch_stack {
public:
  explicit scratch_stack(std::vector<T>& stack) : stack_(stack), base_(stack.size()) {}
  // A read that fails leaves the stack as it found it.
  ~scratch_stack() { stack_.resize(base_); }
  scratch_stack(const scratch_stack&) = delete;
  scratch_stack& operator=(const scratch_stack&) = delete;

  void push(T&& value) { stack_.push_back(std::move(value)); }
  void move_into(std::vector<T>& list) {
    const auto first = stack_.begin() + static_cast<std::ptrdiff_t>(base_);
    list.reserve(stack_.size() - base_);
    list.insert(list.end(), std::make_move_iterator(first), std::make_move_iterator(stack_.end()));
    stack_.resize(base_);
  }

private:
  std::vector<T>& stack_;
  std::size_t base_;
};

// One value, read whole: everything below it is visited, so an unknown member is checked as
// strictly as a known one. Works on the document's root and on any value inside it.
template <class Value>
json_node read_value_of(Value& value, std::size_t depth, const char** scalar_end = nullptr) {
  json_node node;
  const auto type = take(value.type());
  const bool container = type == ondemand::json_type::array || type == ondemand::json_type::object;
  if (container && depth >= max_depth) {
    malformed("the text nests deeper than " + std::to_string(max_depth) + " levels");
  }
  if (scalar_end != nullptr && !container) {
    const std::string_view token = raw_token(value);
    *scalar_end = token.data() + token.size();
  }
  switch (type) {
    case ondemand::json_type::null:
      if (!take(value.is_null())) malformed("a token that is not null");
      break;
    case ondemand::json_type::boolean:
      node.type = json_node::kind::boolean;
      node.boolean = take(value.get_bool());
      break;
    case ondemand::json_type::number: {
      const std::string_view literal = trimmed(raw_token(value));
      if (!is_number_literal(literal)) malformed("\"" + std::string(literal) + "\" is not a number");
      node.type = json_node::kind::number;
      node.text = literal;
      break;
    }
    case ondemand::json_type::string:
      node.type = json_node::kind::string;
      node.text = take(value.get_string());
      break;
    case ondemand::json_type::array: {
      node.type = json_node::kind::array;
      scratch_stack<json_node> elements(scratch().elements);
      for (auto element : take(value.get_array())) elements.push(read_node(take(std::move(element)), depth + 1));
      elements.move_into(node.elements);
      break;
    }
    case ondemand::json_type::object: {
      node.type = json_node::kind::object;
      scratch_stack<json_member> members(scratch().members);
      for (auto found : take(value.get_object())) {
        ondemand::field member = take(std::move(found));
        const std::string_view name = take(member.unescaped_key());
        members.push({name, read_node(member.value(), depth + 1)});
      }
      members.move_into(node.members);
      break;
    }
  }
  return node;
}

json_node read_node(ondemand::value value, std::size_t depth) { return read_value_of(value, depth); }

// Parsers keep their buffers between texts, so a load costs the reading, not the allocations.
// Each document takes one for its lifetime, so a text read while another is open gets its own.
std::vector<std::unique_ptr<ondemand::parser>>& idle_parsers() {
  thread_local std::vector<std::unique_ptr<ondemand::parser>> idle;
  return idle;
}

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

// The copy of the text with the padding the parser reads past its end, and the parser whose
// string buffer holds the unescaped strings and names.
struct json_document::buffers {
  simdjson::padded_string padded;
  std::unique_ptr<ondemand::parser> parser;

  explicit buffers(std::string_view text) : padded(text) {
    auto& idle = idle_parsers();
    if (idle.empty()) {
      parser = std::make_unique<ondemand::parser>();
    } else {
      parser = std::move(idle.back());
      idle.pop_back();
    }
  }
  ~buffers() {
    try {
      idle_parsers().push_back(std::move(parser));
    } catch (const std::bad_alloc&) {
      // No room to keep it: the parser is simply freed, and the next text makes a new one.
    }
  }
  buffers(const buffers&) = delete;
  buffers& operator=(const buffers&) = delete;
};

json_document::json_document(std::string_view text) : buffers_(std::make_unique<buffers>(text)) {
  ondemand::document document = take(buffers_->parser->iterate(buffers_->padded));
  const char* scalar_end = nullptr;
  root_ = read_value_of(document, 0, &scalar_end);
  // Only white space may follow the value: a scalar's token takes the white space behind it, so
  // nothing may be left after it; a closed array or object leaves the reader at the end.
  const char* text_end = buffers_->padded.data() + buffers_->padded.size();
  const bool trailing = scalar_end != nullptr ? scalar_end != text_end : !document.current_location().error();
  if (trailing) malformed("something follows the value");
}

json_document::~json_document() = default;

}  // namespace game::json
