// The timeline manager of a scene file's root: the file's named timelines, each a
// set of keyframe tracks on nodes of the file, run by name (the autoplay one when
// the file is read) with a callback when one completes. It plays through actions
// on the nodes, so a timeline waits while its nodes are off stage and follows the
// stepped frames exactly. The root keeps it as its user object.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/reader/Keyframe.h"

namespace engine {

class Node;

class TimelineManager : public Ref {
public:
    // The tag of the actions a timeline runs on its nodes.
    static constexpr int kActionTag = 0x54494d45;

    // A manager for the tree under `root` (not held: the root holds the manager),
    // autoreleased; null for a null root.
    static TimelineManager* create(Node* root);
    // The manager a scene file left on its root, or null.
    static TimelineManager* getFor(const Node* root);

    // Adds a timeline; one of the same name is replaced. An empty name is logged and ignored.
    void addTimeline(const Timeline& timeline);
    // Adds the keys of one property of `node` (held) in the named timeline, sorted
    // by time; the node's current value becomes the property's value when a timeline
    // without keys for it runs. Returns false (logged) for an unknown timeline, no
    // keys, a null node or a second track of the same property in the timeline.
    bool addTrack(Node* node, const std::string& timelineName, TimelineProperty property,
                  std::vector<Keyframe> keyframes);

    // Starts the named timeline from its beginning, ending the one that runs: each
    // animated property is set to its first key, or, before the first key and
    // where the timeline has no keys, to the value the file gave the node. Returns
    // false (logged) for an unknown name.
    bool runTimeline(const std::string& name);
    // The timeline running now, "" when none (before any, or after one completed).
    const std::string& getRunningTimelineName() const { return running_; }
    // Called with a timeline's name when it has run its length (before the next one
    // chained to it starts). Replaces the one before; empty removes it.
    void setCompletedCallback(std::function<void(const std::string& name)> callback);

    // The timelines in the order they were added.
    std::vector<std::string> getTimelineNames() const;
    bool hasTimeline(const std::string& name) const;
    // Seconds, or -1 for an unknown name.
    double getTimelineLength(const std::string& name) const;
    // The timeline that plays when the file is read, "" when none.
    std::string getAutoplayTimelineName() const;
    Node* getRootNode() const { return root_; }

protected:
    explicit TimelineManager(Node* root) : root_(root) {}
    ~TimelineManager() override;

private:
    struct Track {
        Node* node;  // held unless it is the root
        std::string timeline;
        TimelineProperty property;
        std::vector<Keyframe> keyframes;
    };
    using Channel = std::pair<Node*, TimelineProperty>;

    const Timeline* find(const std::string& name) const;
    void stopRunning();
    void startTrack(const Track& track);
    void completed(const std::string& name);

    Node* root_;
    std::vector<Timeline> timelines_;
    std::vector<Track> tracks_;
    std::map<Channel, TimelineValue> baseValues_;
    std::vector<Node*> animatedNodes_;  // each once, in the order first animated
    std::function<void(const std::string&)> completedCallback_;
    std::string running_;
    unsigned long long runs_ = 0;
};

}  // namespace engine
