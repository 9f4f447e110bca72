#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace front {

// JSON on one line as the front-ends send it: UTF-8 as it stands, and a broken UTF-8 sequence in
// some game text replaced rather than failing the whole answer.
inline std::string json_text(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace front
