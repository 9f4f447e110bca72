#pragma once

#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"

namespace engine_test {

// A script that writes every lifecycle call it gets into a shared journal as "tag:call".
class recorder : public engine::component {
public:
  explicit recorder(std::vector<std::string>& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}

  int seen_in_start = -1;  // the value of `field` when start ran
  int field = 0;
  int updates = 0;
  int fixed_updates = 0;

  void awake() override { note("awake"); }
  void start() override {
    seen_in_start = field;
    note("start");
  }
  void update() override {
    ++updates;
    note("update");
  }
  void fixed_update() override { ++fixed_updates; }
  void on_enable() override { note("enable"); }
  void on_disable() override { note("disable"); }
  void on_destroy() override { note("destroy"); }

private:
  void note(const char* call) { journal_.push_back(tag_ + ":" + call); }

  std::vector<std::string>& journal_;
  std::string tag_;
};

}  // namespace engine_test
