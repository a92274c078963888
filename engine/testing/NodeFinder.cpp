/*
 * Flattens the tree into a list and filters that. The searches for a single node take the front of
 * the full result, so they visit the whole tree too. The pointers returned are borrowed and last
 * only as long as the nodes.
 */
#include "engine/testing/NodeFinder.h"

namespace engine {
namespace testing {
namespace {

// Adds a node before its children, which decides what "first match" means: A with children B and
// D, where B holds C, gives A, B, C, D.
void collect(Node* node, std::vector<Node*>& out) {
    out.push_back(node);
    for (Node* child : node->getChildren()) collect(child, out);
}

}  // namespace

std::vector<Node*> NodeFinder::allNodes(Node* root) {
    std::vector<Node*> nodes;
    if (root) collect(root, nodes);
    return nodes;
}

Node* NodeFinder::findByName(Node* root, const std::string& name) {
    const std::vector<Node*> found = findAllByName(root, name);
    return found.empty() ? nullptr : found.front();
}

Node* NodeFinder::findByTag(Node* root, int tag) {
    const std::vector<Node*> found = findAllByTag(root, tag);
    return found.empty() ? nullptr : found.front();
}

std::vector<Node*> NodeFinder::findAllByName(Node* root, const std::string& name) {
    return matching(root, [&name](const Node* node) { return node->getName() == name; });
}

std::vector<Node*> NodeFinder::findAllByTag(Node* root, int tag) {
    return matching(root, [tag](const Node* node) { return node->getTag() == tag; });
}

std::vector<Node*> NodeFinder::matching(Node* root, const std::function<bool(const Node*)>& test) {
    std::vector<Node*> found;
    for (Node* node : allNodes(root)) {
        if (test(node)) found.push_back(node);
    }
    return found;
}

}  // namespace testing
}  // namespace engine
