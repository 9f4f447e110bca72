/*
 * Builds the misfit message from reason and path, and lengthens the path from the inside out.
 */
#include "world/json/misfit.hpp"

namespace game::json {
namespace {

std::string message_of(const std::string& reason, const std::string& path) {
  if (path.empty()) return "JSON text does not fit: " + reason;
  return "JSON text does not fit at " + path + ": " + reason;
}

}  // namespace

misfit::misfit(std::string reason, std::string path)
    : read_error(message_of(reason, path)), reason_(std::move(reason)), path_(std::move(path)) {}

misfit misfit::within(std::string_view segment) const {
  std::string joined(segment);
  // An index attaches without a dot: "num" within "[2]" gives "[2].num", and that within "bag"
  // gives "bag[2].num".
  if (!path_.empty() && path_.front() != '[') joined += '.';
  joined += path_;
  return misfit(reason_, std::move(joined));
}

}  // namespace game::json
