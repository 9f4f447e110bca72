#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "world/json/record_layout.hpp"
#include "world/task_type.hpp"
#include "world/team_type.hpp"
#include "world/fresh_list.hpp"

namespace game {

// A task: its kind, how much progress it needs and has, its texts and its reward by kind.
struct task {
  task_type type = task_type::ordinary;
  int small_type = 0;
  int max_process = 0;
  int now_process = 0;
  std::string task_info;
  std::string name;
  std::map<int, int> reward;

  // Adds progress, without cap, and logs how far the task stands or that it is done.
  void add_process(int value);

  // A fresh list of the ordinary tasks.
  static catalogue::fresh_list<std::shared_ptr<task>> get_ordinary_task_list();
  // A fresh list of a sect's tasks; no list for sects without tasks.
  static std::optional<catalogue::fresh_list<std::shared_ptr<task>>> get_zongmen_task_list(team_type type);
};
LIFESIM_RECORD(task, LIFESIM_FIELD(type), LIFESIM_FIELD(small_type), LIFESIM_FIELD(max_process),
               LIFESIM_FIELD(now_process), LIFESIM_FIELD(task_info), LIFESIM_FIELD(name), LIFESIM_FIELD(reward))

}  // namespace game
