// The scene-file call-ins every view uses: member binding by a table of names and
// fields, control-selector binding by a table of names and member functions, and a
// loaded step that runs only when every member the view asked for was bound.
//
// A view derives it beside its kind base, fills the tables in its constructor and
// overrides onLoaded() for its loaded step:
//     VersionUpdatePopup::VersionUpdatePopup() : ViewBinder(this, kClassName) {
//         bindMember("updateBtn", updateBtn);
//         bindSelector("updateBtnCallBack", &VersionUpdatePopup::updateBtnCallBack);
//     }
// A bound member holds one reference (the last node of a name bound twice); a node of
// another kind leaves its field null with an "assert:" line naming the source line.
// Menu-item selectors resolve to nothing. Game thread only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reader/MemberVariableAssigner.h"
#include "engine/reader/NodeLoaderListener.h"
#include "engine/reader/SelectorResolver.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

// The sound every button plays.
constexpr const char* kButtonClickSound = "audio/btn_click.mp3";

class ViewBinder : public engine::MemberVariableAssigner,
                   public engine::SelectorResolver,
                   public engine::NodeLoaderListener {
public:
    bool onAssignMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) final;
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& selectorName) final;
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& selectorName) final;
    // Runs onLoaded() once for this view, unless a member is missing (logged).
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* nodeLoader) final;

    // The first member the view asked for that the file did not bind, or null.
    const char* missingMember() const;
    // Whether the loaded step ran: the view was read with all its members.
    bool isLoaded() const { return loaded_; }
    // The class name the view registers under ("VersionUpdatePopup").
    const char* viewName() const { return viewName_; }
    // The member names, in the order they were asked for (for tests and tools).
    std::vector<std::string> memberNames() const;
    std::vector<std::string> selectorNames() const;

protected:
    ViewBinder(engine::Node* self, const char* viewName);
    // Drops every member reference.
    ~ViewBinder() override;
    ViewBinder(const ViewBinder&) = delete;
    ViewBinder& operator=(const ViewBinder&) = delete;

    // The view's loaded step: every member is bound. Nothing by default.
    virtual void onLoaded() {}
    // Plays kButtonClickSound once.
    static void playClick();

    // The file's member `name` goes into `field` as a T (null when of another kind).
    template <class T>
    void bindMember(const char* name, T*& field, const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        addMember(
            name, [&field](engine::Node* node) -> engine::Ref* { return field = dynamic_cast<T*>(node); }, file, line);
    }
    // Members prefix + "1" ... prefix + count into fields[0 .. count - 1] (resized).
    template <class T>
    void bindMembers(const char* prefix, std::vector<T*>& fields, int count, const char* file = __builtin_FILE(),
                     int line = __builtin_LINE()) {
        fields.assign(static_cast<size_t>(count), nullptr);
        for (int i = 0; i < count; ++i) {
            bindMember((prefix + std::to_string(i + 1)).c_str(), fields[static_cast<size_t>(i)], file, line);
        }
    }
    // The control selector `name` calls the view's member function.
    template <class V>
    void bindSelector(const char* name, void (V::*method)(engine::Ref*, engine::Control::EventType)) {
        V* view = static_cast<V*>(self_);
        addSelector(name, [view, method](engine::Ref* sender, engine::Control::EventType event) {
            (view->*method)(sender, event);
        });
    }

private:
    struct Member {
        std::string name;
        std::function<engine::Ref*(engine::Node*)> assign;  // writes the field, returns it
        engine::Ref* held = nullptr;
        std::string file;
        int line = 0;
    };
    struct Selector {
        std::string name;
        engine::ControlHandler handler;
    };

    void addMember(const std::string& name, std::function<engine::Ref*(engine::Node*)> assign, const char* file,
                   int line);
    void addSelector(const std::string& name, engine::ControlHandler handler);

    engine::Node* self_;
    const char* viewName_;
    std::vector<Member> members_;
    std::vector<Selector> selectors_;
    bool loaded_ = false;
};
