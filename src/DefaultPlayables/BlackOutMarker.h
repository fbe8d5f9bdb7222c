#pragma once
// A marker authors may place on a timeline. It carries no data, its notification id is the empty
// one, and nothing reacts to it.
#include <string>

namespace DefaultPlayables {

struct BlackOutMarker {
    static std::string id() { return {}; }
};

}  // namespace DefaultPlayables
