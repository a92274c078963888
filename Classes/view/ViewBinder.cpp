/*
 * Connects a scene file's names to a view's fields and handlers. The view's constructor fills two
 * tables; while the file is read, member names are looked up in one and selector names in the
 * other. When the view itself is reported loaded, onLoaded runs if no member is missing.
 */
#include "view/ViewBinder.h"

#include <utility>

#include "engine/AudioEngine.h"
#include "engine/Log.h"
#include "engine/nodes/Node.h"

// viewName is kept as a pointer, not copied, so it must outlive the view, as the kClassName
// literals do.
ViewBinder::ViewBinder(engine::Node* self, const char* viewName) : self_(self), viewName_(viewName) {}

// The derived view's fields are already gone when this runs, so it works through the held
// references and never calls assign.
ViewBinder::~ViewBinder() {
    for (Member& member : members_) {
        if (member.held != nullptr) member.held->release();
        member.held = nullptr;
    }
}

// Names should be unique in a view: lookup stops at the first match, so a second entry with the
// same name would stay null and block the loaded step.
void ViewBinder::addMember(const std::string& name, std::function<engine::Ref*(engine::Node*)> assign, const char* file,
                           int line) {
    Member member;
    member.name = name;
    member.assign = std::move(assign);
    member.file = file;
    member.line = line;
    members_.push_back(std::move(member));
}

void ViewBinder::addSelector(const std::string& name, engine::ControlHandler handler) {
    selectors_.push_back({name, std::move(handler)});
}

bool ViewBinder::onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    if (target != self_) return false;
    for (Member& member : members_) {
        if (member.name != memberName) continue;
        // assign writes the view's field at once, so a node of the wrong kind also clears a field
        // that was bound earlier.
        engine::Ref* bound = member.assign(node);
        if (bound == nullptr) {
            engine::log("assert:%s:%d, %s member of the wrong kind or missing, name=%s", member.file.c_str(),
                        member.line, viewName_, memberName.c_str());
        }
        // Retaining the new node before releasing the old one keeps it alive when the same node is
        // bound twice.
        if (bound != nullptr) bound->retain();
        if (member.held != nullptr) member.held->release();
        member.held = bound;
        // The name belongs to this view even when the node was of the wrong kind, so it still
        // counts as handled.
        return true;
    }
    return false;
}

engine::ControlHandler ViewBinder::onResolveControlSelector(engine::Ref* target, const std::string& selectorName) {
    if (target != self_) return {};
    for (const Selector& selector : selectors_) {
        if (selector.name == selectorName) return selector.handler;
    }
    return {};
}

engine::MenuItemHandler ViewBinder::onResolveMenuItemSelector(engine::Ref*, const std::string&) { return {}; }

void ViewBinder::onNodeLoaded(engine::Node* node, engine::NodeLoader*) {
    // Reports about nodes other than the view itself are ignored, and so is a repeat after the
    // loaded step.
    if (node != self_ || loaded_) return;
    if (const char* missing = missingMember()) {
        engine::log("error:%s::onNodeLoaded, member missing or of the wrong kind, member=%s", viewName_, missing);
        return;
    }
    // Set before the call, so a report arriving during onLoaded cannot start it again.
    loaded_ = true;
    onLoaded();
}

const char* ViewBinder::missingMember() const {
    for (const Member& member : members_) {
        // The pointer refers to the table's own string and is valid only while that entry exists.
        if (member.held == nullptr) return member.name.c_str();
    }
    return nullptr;
}

std::vector<std::string> ViewBinder::memberNames() const {
    std::vector<std::string> names;
    for (const Member& member : members_) names.push_back(member.name);
    return names;
}

std::vector<std::string> ViewBinder::selectorNames() const {
    std::vector<std::string> names;
    for (const Selector& selector : selectors_) names.push_back(selector.name);
    return names;
}

void ViewBinder::playClick() { engine::AudioEngine::getInstance()->playEffect(kButtonClickSound); }
