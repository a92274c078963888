// Finds nodes in a tree for tests: by name, by tag or by class, searching the root
// and then its descendants depth first in drawing order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/nodes/Node.h"

namespace engine {
namespace testing {

class NodeFinder {
public:
    // The first match, or null.
    static Node* findByName(Node* root, const std::string& name);
    static Node* findByTag(Node* root, int tag);
    template <class T>
    static T* findByClass(Node* root) {
        std::vector<T*> all = findAllByClass<T>(root);
        return all.empty() ? nullptr : all.front();
    }
    // Every match.
    static std::vector<Node*> findAllByName(Node* root, const std::string& name);
    static std::vector<Node*> findAllByTag(Node* root, int tag);
    template <class T>
    static std::vector<T*> findAllByClass(Node* root) {
        std::vector<T*> found;
        for (Node* node : allNodes(root)) {
            if (T* match = dynamic_cast<T*>(node)) found.push_back(match);
        }
        return found;
    }
    // The root and all its descendants.
    static std::vector<Node*> allNodes(Node* root);

private:
    static std::vector<Node*> matching(Node* root, const std::function<bool(const Node*)>& test);
};

}  // namespace testing
}  // namespace engine
