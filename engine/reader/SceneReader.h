// The scene-file reader: builds a node tree from one of our JSON scene files (see
// FORMAT.md) through the loaders of a node-loader library, binds the file's
// members and selectors to the document root or the owner, sends the loaded
// notification, and leaves the file's timelines in a TimelineManager on the root.
//
// Members and selectors go first to their target (the document root or the owner,
// as the file says) when it implements MemberVariableAssigner / SelectorResolver,
// then to the assigner or resolver handed to the reader. Nodes hear their loaded
// notification (NodeLoaderListener) children first, the root last; the listener
// handed to the reader hears it for the root after that. A failed read returns null
// with an "error:" line; what it built is freed with the frame's autorelease pool.
// Game thread only. One reader reads one file at a time and may be used again.
#pragma once

#include <string>
#include <vector>

#include "engine/Value.h"
#include "engine/math/Size.h"
#include "engine/reader/Keyframe.h"
#include "engine/reader/SelectorResolver.h"

namespace engine {

class MemberVariableAssigner;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class NodeLoaderListener;
class Ref;
class Scene;
class TimelineManager;

class SceneReader {
public:
    // The version of the format this reader reads.
    static constexpr int kFormatVersion = 1;

    // A reader on `library` (held while the reader lives); the assigner, resolver
    // and listener, when given, are asked after the targets themselves (not held).
    explicit SceneReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner = nullptr,
                         SelectorResolver* resolver = nullptr, NodeLoaderListener* listener = nullptr);
    ~SceneReader();
    SceneReader(const SceneReader&) = delete;
    SceneReader& operator=(const SceneReader&) = delete;

    // From now on a root of a class whose loader is not `loader` fails the read
    // (before anything is built); null accepts any root.
    void setRootLoader(const NodeLoader* loader) { rootLoader_ = loader; }

    // Reads the file (a logical path through FileUtils, "ccb/ShopPopup.ccbi") with
    // the owner (may be null) and returns its root, autoreleased and in no scene
    // graph; null (logged) when the file is missing or empty, is not JSON or not a
    // scene document, names a class the library lacks, a loader makes no node, or
    // the root is not of the required loader. The root's parent size, against which
    // its relative position and size are taken, is the window's size unless given.
    Node* readNodeGraph(const std::string& file, Ref* owner = nullptr);
    Node* readNodeGraph(const std::string& file, Ref* owner, const Size& parentSize);
    // The same from the document's text; `source` names it in log lines.
    Node* readNodeGraphFromText(const std::string& text, Ref* owner, const Size& parentSize, const std::string& source);
    // The root in a new scene (autoreleased; a root that is a scene comes back
    // itself), or null as above.
    Scene* readScene(const std::string& file, Ref* owner = nullptr);
    Scene* readScene(const std::string& file, Ref* owner, const Size& parentSize);

    // ---- for loaders, while a file is read ------------------------------------------
    // The owner of the read, or null.
    Ref* getOwner() const { return owner_; }
    // The root made so far (the first node of the file), or null.
    Node* getDocRoot() const { return docRoot_; }
    // The size the node being read takes relative values against: its parent's
    // (container's) content size, or the read's parent size for the root.
    const Size& getParentSize() const { return parentSize_; }
    // The "properties" object of the node being read (the none value when it has
    // none): for node factories whose kind needs a value at creation (a picture size).
    const Value& getProperties() const { return *properties_; }
    // The file (or source) being read.
    const std::string& getFileName() const { return file_; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_; }
    // Resolves a selector entry: a name (the document root's) or {"name", "target":
    // "docRoot" | "owner"}. Returns false when the entry has another form; `out` is
    // then, or when nothing resolves the name (or there is no owner), empty.
    bool resolveMenuItemSelector(const Value& selector, MenuItemHandler& out);
    bool resolveControlSelector(const Value& selector, ControlHandler& out);
    // The same, also naming the target asked (null when none) and the selector.
    bool resolveControlSelector(const Value& selector, ControlHandler& out, Ref*& target, std::string& name);

private:
    Node* readDocument(const Value& document, const Size& parentSize);
    void readTimelines(const Value& list);
    Node* readNode(const Value& entry, Node* parent, Node* container, const Size& parentSize);
    void applyProperties(Node* node, NodeLoader* loader, const std::string& className, const Value& properties);
    void bindMember(Node* node, const Value& entry);
    void readKeyframes(Node* node, const Value& keyframes, const Value& positionForm, const Size& parentSize);
    Ref* selectorTarget(const Value& selector, std::string& name, bool& wellFormed) const;
    template <class Handler>
    bool resolveSelector(const Value& selector, Handler& out,
                         Handler (SelectorResolver::*ask)(Ref*, const std::string&), Ref*& target, std::string& name);
    void reset();

    NodeLoaderLibrary* library_;  // held
    MemberVariableAssigner* assigner_;
    SelectorResolver* resolver_;
    NodeLoaderListener* listener_;
    const NodeLoader* rootLoader_ = nullptr;

    std::string file_;
    Ref* owner_ = nullptr;
    Node* docRoot_ = nullptr;
    TimelineManager* timelines_ = nullptr;    // the root's, held during the read
    std::vector<Timeline> pendingTimelines_;  // read before the root exists
    Size parentSize_;
    const Value* properties_ = &Value::null();
};

}  // namespace engine
