/*
 * Writes a node tree as text, one line a node, indented two spaces per level. Class, z order,
 * position and size always appear; most other properties show only when they differ from a plain
 * node's, which keeps lines short.
 */
#include "engine/testing/SceneDump.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <typeinfo>

#include "engine/nodes/Node.h"

namespace engine {
namespace testing {
namespace {

// Uses the node's runtime type, so a subclass shows under its own name. If demangling fails, the
// raw type name is kept.
std::string className(const Node* node) {
    const char* mangled = typeid(*node).name();
    int status = 0;
    char* readable = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && readable ? readable : mangled;
    // The demangler allocates its result with malloc, so it is freed here, after the copy into
    // name; freeing null is harmless.
    std::free(readable);
    const std::string prefix = "engine::";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

// Keeps six significant digits, which hides float noise (0.1f prints as 0.1) but shortens large
// values: 1234567 prints as 1.23457e+06.
std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof(text), "%g", value);
    return text;
}

std::string pair(const char* open, double a, double b, const char* between, const char* close) {
    return open + number(a) + between + number(b) + close;
}

void dumpInto(const Node* node, int depth, std::string& out) {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += SceneDump::describe(node);
    out += '\n';
    for (const Node* child : node->getChildren()) dumpInto(child, depth + 1, out);
}

}  // namespace

// Needs a real node; the null check is in dump, which gives an empty string for a null root.
std::string SceneDump::describe(const Node* node) {
    std::string line = className(node);
    if (!node->getName().empty()) line += " \"" + node->getName() + "\"";
    if (node->getTag() != Node::kInvalidTag) line += " tag=" + std::to_string(node->getTag());
    line += " z=" + std::to_string(node->getLocalZOrder());
    line += pair(" pos=(", node->getPositionX(), node->getPositionY(), ",", ")");
    line += pair(" size=", node->getContentSize().width, node->getContentSize().height, "x", "");
    const Vec2& anchor = node->getAnchorPoint();
    if (anchor != Vec2::ZERO) line += pair(" anchor=(", anchor.x, anchor.y, ",", ")");
    if (node->getScaleX() != 1.0f || node->getScaleY() != 1.0f) {
        line += pair(" scale=(", node->getScaleX(), node->getScaleY(), ",", ")");
    }
    if (node->getRotation() != 0.0f) line += " rot=" + number(node->getRotation());
    if (node->getOpacity() != 255) line += " opacity=" + std::to_string(node->getOpacity());
    const Color3B& color = node->getColor();
    if (color != Color3B::WHITE) {
        line +=
            " color=(" + std::to_string(color.r) + "," + std::to_string(color.g) + "," + std::to_string(color.b) + ")";
    }
    if (!node->isVisible()) line += " hidden";
    const std::string extra = node->getDescription();
    if (!extra.empty()) line += " " + extra;
    return line;
}

std::string SceneDump::dump(const Node* root) {
    std::string out;
    if (root) dumpInto(root, 0, out);
    return out;
}

}  // namespace testing
}  // namespace engine
