#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/component.hpp"

namespace engine {

// What each class of component was found to be (which control it draws as, whether it blocks
// input), worked out once per class and then looked up by the identity of the class's type_info,
// for the walks over every component that run after every frame. A class met again under another
// type_info object only costs one more entry. Not shared between threads: keep one a thread.
template <class Value>
class class_table {
public:
  // The value of the component's class; `find` works it out the first time the class is met.
  template <class Find>
  Value of(const component& c, Find&& find) {
    const std::type_info* type = &typeid(c);
    if (auto found = known_.find(type); found != known_.end()) return found->second;
    return known_.emplace(type, find(c)).first->second;
  }

private:
  std::unordered_map<const std::type_info*, Value> known_;
};

}  // namespace engine
