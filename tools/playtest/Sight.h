// What the player can see at this moment, by the paths of playtest scripts.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/scene/Object.h"

namespace playtest {

class Sight {
 public:
  Sight();

  // A path is names joined by '/', each at any depth below the one before; "Name[2]" takes the third that is visible.
  // A name also matches its clones. Yields the first visible match, or null.
  engine::Object* Find(std::string_view path) const;
  // Throws Failure, saying whether the object is hidden or does not exist.
  engine::Object& Require(std::string_view path) const;

  // Those of the visible labels on and below the object, without colour codes.
  std::vector<std::string> Texts(const engine::Object& object) const;
  // The visible objects below `path`, or all of them, one to a line.
  std::string Tree(std::string_view path = {}) const;

 private:
  std::vector<engine::Object*> Matches(std::string_view path, bool visibleOnly) const;
  void Describe(const engine::Object& object, int depth, std::string& out) const;

  std::unordered_set<const engine::Object*> m_Visible;  // what is drawn, and all above it
};

}  // namespace playtest
