// The one rule by which a name or a path names an object. Engine::Find, the widget look-ups
// and the script player all go through it, so a path means the same thing everywhere.
//
//   "C"        an object called C, at any depth
//   "A/B/C"    an object called C whose parent is called B and whose grandparent is called A;
//              A may be at any depth (a canvas under a scene root still reads "Panel/Play")
//   "/A/B/C"   the same, with A a root
//
// Names are compared exactly (case-sensitive). An empty path, or one with an empty name in it
// ("A//B", "A/", "/"), names nothing.
#pragma once

#include <string_view>

namespace engine {

class GameObject;

bool PathMatches(const GameObject& object, std::string_view path);
// Whether `path` can name anything at all (no empty names in it).
bool IsWellFormedPath(std::string_view path);

}  // namespace engine
