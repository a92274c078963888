// Writes a node tree as indented text, one node a line, for test failures and
// golden files: class, name, tag, z, position, size, and whatever differs from
// the defaults (anchor, scale, rotation, opacity, colour, hidden), then the
// node's own description.
#pragma once

#include <string>

namespace engine {

class Node;

namespace testing {

class SceneDump {
public:
    // The tree under root (root included), two spaces of indent per level. Empty for null.
    static std::string dump(const Node* root);
    // One node's line without indent or newline.
    static std::string describe(const Node* node);
};

}  // namespace testing
}  // namespace engine
