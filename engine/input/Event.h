// An input or custom event as the dispatcher hands it to listeners, which may
// stop it from reaching the listeners after them.
#pragma once

namespace engine {

class Node;

class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    virtual ~Event() = default;
    Type getType() const { return type_; }
    // No listener after the current one gets the event.
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node of the scene-graph listener being called, else null.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

protected:
    explicit Event(Type type) : type_(type) {}

private:
    Type type_;
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
