#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace front {

// Who may talk to the server: the run's token, and the Host headers that name the served address
// ("127.0.0.1:8765"); anything else is a page of another site trying its luck.
struct access_rules {
  std::string token;
  std::vector<std::string> hosts;
};

// The Host headers that reach a server bound to `address` on `port`: the loopback names for a
// loopback address, else just that address (IPv6 in brackets).
std::vector<std::string> served_host_names(const std::string& address, int port);

// What the guard thinks of one request.
enum class access_verdict { allowed, missing_token, wrong_token, foreign_host };

// The verdict for a request with this Host header and this token (empty when it carried none).
// Every verdict but allowed is answered with 403.
access_verdict check_request(const access_rules& rules, std::string_view host_header, std::string_view token);

// Whether the Origin header of a WebSocket upgrade names the served address: the page of this
// server ("http://127.0.0.1:8765"), never another site's page that was given the address.
bool allowed_origin(const access_rules& rules, std::string_view origin);

// The path of a request target ("/socket?token=..." -> "/socket").
std::string_view target_path(std::string_view target);

// The value of one query parameter of a request target, percent-decoded; empty when absent.
std::string query_value(std::string_view target, std::string_view key);

}  // namespace front
