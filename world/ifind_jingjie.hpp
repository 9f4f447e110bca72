#pragma once

#include <memory>

#include "world/team_type.hpp"

namespace game {

struct jingjie;

// What skills read of a character's realms, whether it is a character record or a combatant.
struct Ifind_jingjie {
  virtual ~Ifind_jingjie() = default;

  // The realm of that ladder, or null.
  virtual std::shared_ptr<jingjie> find_jingjie(team_type type) const = 0;
  // The realm of the highest rank, the first of equal ranks.
  virtual std::shared_ptr<jingjie> find_max_rank_jingjie() const = 0;
};

}  // namespace game
