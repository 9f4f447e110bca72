#pragma once

#include <string>
#include <string_view>

#include "world/json/read_error.hpp"

namespace game::json {

// A value of the text that does not fit the member it is read into. It is raised where the value
// is converted and rethrown by each enclosing member with its name, so the message names the
// whole path ("bag[2].num") without the reader building paths on the way down.
class misfit : public read_error {
public:
  explicit misfit(std::string reason, std::string path = {});

  // The same fault seen from the member or element `segment` that holds the faulty value.
  misfit within(std::string_view segment) const;

  const std::string& reason() const { return reason_; }
  const std::string& path() const { return path_; }

private:
  std::string reason_;
  std::string path_;
};

}  // namespace game::json
