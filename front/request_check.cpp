#include "front/request_check.hpp"

#include <algorithm>
#include <cctype>

namespace front {
namespace {

bool same_host(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// Compares every byte whatever the first difference, so the answer's timing tells nothing of the token.
bool same_secret(std::string_view given, std::string_view secret) {
  if (given.size() != secret.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < secret.size(); ++i) {
    difference |= static_cast<unsigned char>(given[i] ^ secret[i]);
  }
  return difference == 0;
}

}  // namespace

std::vector<std::string> served_host_names(const std::string& address, int port) {
  // Appending to a named string keeps GCC 12's restrict warning on literal + string quiet.
  auto with_port = [port](std::string host) {
    host += ':';
    host += std::to_string(port);
    return host;
  };
  if (address == "127.0.0.1" || address == "localhost") return {with_port("127.0.0.1"), with_port("localhost")};
  if (address == "::1") return {with_port("[::1]"), with_port("localhost")};
  if (address.find(':') != std::string::npos) return {with_port("[" + address + "]")};
  return {with_port(address)};
}

access_verdict check_request(const access_rules& rules, std::string_view host_header, std::string_view token) {
  bool known_host = std::any_of(rules.hosts.begin(), rules.hosts.end(),
                                [&](const std::string& host) { return same_host(host_header, host); });
  if (!known_host) return access_verdict::foreign_host;
  if (token.empty()) return access_verdict::missing_token;
  if (rules.token.empty() || !same_secret(token, rules.token)) return access_verdict::wrong_token;
  return access_verdict::allowed;
}

}  // namespace front
