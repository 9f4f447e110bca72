#include "front/web_server.hpp"

#include <httplib.h>

#include <charconv>
#include <stdexcept>

#include "front/content_media.hpp"
#include "front/input_decoder.hpp"
#include "front/json_text.hpp"
#include "front/page_files.hpp"

namespace front {
namespace {

// Long polls hold a thread each, so a phone and a desktop tab must not starve the input posts.
constexpr std::size_t serving_threads = 16;

// The page's own files only, no inline script, and nothing sent to other sites: even if some text
// slipped past the escaping it could not run.
constexpr const char* content_policy =
    "default-src 'self'; script-src 'self'; style-src 'self'; img-src 'self'; media-src 'self'; "
    "connect-src 'self'; object-src 'none'; base-uri 'none'; frame-ancestors 'none'; form-action 'none'";

void answer_json(httplib::Response& response, int status, const nlohmann::json& body) {
  response.status = status;
  response.set_content(json_text(body), "application/json; charset=utf-8");
}

void answer_text(httplib::Response& response, int status, const char* text) {
  response.status = status;
  response.set_content(text, "text/plain; charset=utf-8");
}

std::optional<std::uint64_t> read_version(const std::string& text) {
  if (text.empty()) return 0;
  std::uint64_t version = 0;
  auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), version);
  if (failure != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return version;
}

// The page with the run's token written into the addresses of its script and style.
std::string page_with_token(std::string_view page, const std::string& token) {
  std::string out(page);
  const std::string mark = "{{token}}";
  for (auto at = out.find(mark); at != std::string::npos; at = out.find(mark, at + token.size())) {
    out.replace(at, mark.size(), token);
  }
  return out;
}

}  // namespace

web_server::web_server(snapshot_store& snapshots, input_sink post_input, std::filesystem::path content,
                       std::string token)
    : snapshots_(snapshots),
      post_input_(std::move(post_input)),
      content_(std::move(content)),
      rules_{std::move(token), {}},
      server_(std::make_unique<httplib::Server>()) {
  server_->new_task_queue = [] { return new httplib::ThreadPool(serving_threads); };
  server_->set_payload_max_length(input_body_limit);
  add_routes();
}

web_server::~web_server() { stop(); }

int web_server::bind(const std::string& address, int port) {
  int bound = port == 0 ? server_->bind_to_any_port(address) : (server_->bind_to_port(address, port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("cannot listen on " + address + ":" + std::to_string(port));
  rules_.hosts = served_host_names(address, bound);
  return bound;
}

void web_server::start() {
  serving_ = std::thread([this] { server_->listen_after_bind(); });
  // stop() only reaches a server that is already listening.
  while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void web_server::stop() {
  snapshots_.close();
  if (!serving_.joinable()) return;
  server_->stop();
  serving_.join();
}

void web_server::add_routes() {
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    auto verdict = check_request(rules_, request.get_header_value("Host"), request.get_param_value("token"));
    if (verdict == access_verdict::allowed) return httplib::Server::HandlerResponse::Unhandled;
    answer_text(response, 403, "forbidden\n");
    return httplib::Server::HandlerResponse::Handled;
  });
  server_->set_post_routing_handler([](const httplib::Request&, httplib::Response& response) {
    response.set_header("Cache-Control", "no-store");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Content-Security-Policy", content_policy);
  });
  server_->set_exception_handler([](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
    answer_text(response, 500, "internal error\n");
  });

  server_->Get("/", [this](const httplib::Request&, httplib::Response& response) {
    auto page = find_page_file("index.html");
    if (!page) return answer_text(response, 500, "the page is missing from this build\n");
    response.set_content(page_with_token(page->body, rules_.token), std::string(page->content_type));
  });
  server_->Get(R"(/(page\.js|page\.css))", [](const httplib::Request& request, httplib::Response& response) {
    auto file = find_page_file(request.matches[1].str());
    if (!file) return answer_text(response, 404, "not found\n");
    response.set_content(std::string(file->body), std::string(file->content_type));
  });
  server_->Get("/snapshot", [this](const httplib::Request& request, httplib::Response& response) {
    auto known = read_version(request.get_param_value("since"));
    if (!known) return answer_json(response, 400, {{"ok", false}, {"error", "\"since\" is a version number"}});
    auto reading = snapshots_.wait_newer(*known, poll_patience_);
    if (!reading.changed) return answer_json(response, 200, {{"version", reading.version}, {"unchanged", true}});
    response.set_content(R"({"version":)" + std::to_string(reading.version) + R"(,"snapshot":)" + reading.text + "}",
                         "application/json; charset=utf-8");
  });
  server_->Post("/input", [this](const httplib::Request& request, httplib::Response& response) {
    auto decoded = decode_input(request.body);
    if (!decoded.event) return answer_json(response, 400, {{"ok", false}, {"error", decoded.error}});
    post_input_(std::move(*decoded.event));
    answer_json(response, 200, {{"ok", true}});
  });
  server_->Get(R"(/pictures/([A-Za-z0-9_-]{1,64})\.png)", [this](const httplib::Request& request, httplib::Response& response) {
    auto picture = find_picture(content_, request.matches[1].str());
    if (!picture) return answer_text(response, 404, "no such picture\n");
    response.set_content(std::move(picture->bytes), picture->content_type);
  });
  server_->Get(R"(/sounds/([A-Za-z0-9_-]{1,64}))", [this](const httplib::Request& request, httplib::Response& response) {
    auto sound = find_sound(content_, request.matches[1].str());
    if (!sound) return answer_text(response, 404, "no such sound\n");
    response.set_content(std::move(sound->bytes), sound->content_type);
  });
}

}  // namespace front
