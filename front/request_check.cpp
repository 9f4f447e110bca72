/*
 * Decides from a request's headers and target whether it may be served. The host names made by
 * served_host_names are what check_request and allowed_origin compare against, port included. The
 * remaining functions split a request target into its path and its query values.
 */
#include "front/request_check.hpp"

#include <algorithm>
#include <cctype>

namespace front {
namespace {

// Letter case is ignored, as it is in host names: "LocalHost:8765" matches "localhost:8765".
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
    // Equal bytes give 0 under XOR, so `difference` stays 0 only if all of them match.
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
  // A colon marks an IPv6 address; the brackets keep its colons apart from the port's, as in
  // "[fe80::1]:8765".
  if (address.find(':') != std::string::npos) return {with_port("[" + address + "]")};
  return {with_port(address)};
}

access_verdict check_request(const access_rules& rules, std::string_view host_header, std::string_view token) {
  bool known_host = std::any_of(rules.hosts.begin(), rules.hosts.end(),
                                [&](const std::string& host) { return same_host(host_header, host); });
  // The host is judged first, so a foreign one gets this verdict whatever token came with it.
  if (!known_host) return access_verdict::foreign_host;
  if (token.empty()) return access_verdict::missing_token;
  // With no token in the rules nobody is allowed in.
  if (rules.token.empty() || !same_secret(token, rules.token)) return access_verdict::wrong_token;
  return access_verdict::allowed;
}

bool allowed_origin(const access_rules& rules, std::string_view origin) {
  constexpr std::string_view scheme = "http://";
  if (origin.size() <= scheme.size() || !same_host(origin.substr(0, scheme.size()), scheme)) return false;
  auto host = origin.substr(scheme.size());
  return std::any_of(rules.hosts.begin(), rules.hosts.end(), [&](const std::string& served) { return same_host(host, served); });
}

// Without a '?' find gives npos, and substr then returns the whole target.
std::string_view target_path(std::string_view target) { return target.substr(0, target.find('?')); }

// The first parameter with this name decides. Names are compared as they stand, undecoded; only
// the value is decoded.
std::string query_value(std::string_view target, std::string_view key) {
  auto mark = target.find('?');
  if (mark == std::string_view::npos) return {};
  auto query = target.substr(mark + 1);
  while (!query.empty()) {
    auto end = query.find('&');
    auto pair = query.substr(0, end);
    query = end == std::string_view::npos ? std::string_view{} : query.substr(end + 1);
    auto equals = pair.find('=');
    if (pair.substr(0, equals) != key) continue;
    if (equals == std::string_view::npos) return {};
    std::string value;
    auto raw = pair.substr(equals + 1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
      auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
      };
      // "%4a" becomes 4 * 16 + 10 = 74, the letter J. A '%' without two hex digits after it stays
      // in the value, so "100%" is read unchanged.
      if (raw[i] == '%' && i + 2 < raw.size() && digit(raw[i + 1]) >= 0 && digit(raw[i + 2]) >= 0) {
        value += static_cast<char>(digit(raw[i + 1]) * 16 + digit(raw[i + 2]));
        i += 2;
      } else {
        value += raw[i] == '+' ? ' ' : raw[i];
      }
    }
    return value;
  }
  return {};
}

}  // namespace front
