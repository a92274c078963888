// Views and loaders written the way game code writes them, for the reader tests: a
// popup over a layer with member binding, selector binding and the loaded
// notification; a row over a node; a button kind with a control and a menu
// selector; and an owner object that binds members and selectors of rows.
#pragma once

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/reader/LayerLoader.h"
#include "engine/reader/MemberVariableAssigner.h"
#include "engine/reader/NodeLoader.h"
#include "engine/reader/NodeLoaderListener.h"
#include "engine/reader/SceneReader.h"
#include "engine/reader/SelectorResolver.h"

namespace readertest {

using Journal = std::vector<std::string>;

// Takes a reference to the new member and drops the old one; null when the node is
// missing or of another kind (logged, as views do).
template <class T>
void bindMember(T*& field, engine::Node* node) {
    // The cast of a null node is null too, so a missing node and one of another kind take the same
    // path.
    T* cast = dynamic_cast<T*>(node);
    if (!cast) engine::log("assert:bindMember, member of the wrong kind");
    // Retaining comes before releasing: if the field already holds this node with the last
    // reference, the other order would free it before it is stored.
    if (cast) cast->retain();
    // Runs after a failed cast as well, so a wrong node clears an earlier binding instead of
    // leaving it.
    if (field) field->release();
    field = cast;
}

// A button stand-in: keeps the handlers its loader resolved, and "presses" them.
class TestButton : public engine::Node {
public:
    static TestButton* create() {
        auto* button = new TestButton();
        button->init();
        // Hands the creation reference to the pool; whoever wants to keep the button must retain
        // it or add it to a parent before the pool is drained.
        button->autorelease();
        return button;
    }
    void press() {
        // A selector that was not resolved leaves its handler empty, and calling an empty one
        // would fail. Control goes before menu, an order the tests rely on.
        if (control) control(this, engine::Control::EventType::TOUCH_UP_INSIDE);
        if (menu) menu(this);
    }
    engine::ControlHandler control;
    engine::MenuItemHandler menu;
};

// Adds two selector properties to those of a plain node and leaves the rest to the base loader.
class TestButtonLoader : public engine::NodeLoader {
public:
    static TestButtonLoader* loader() {
        auto* loader = new TestButtonLoader();
        loader->autorelease();
        return loader;
    }
    engine::Node* createNode(engine::Node*, engine::SceneReader*) override { return TestButton::create(); }
    void getPropertyNames(std::vector<std::string>& names) const override {
        // The base names come first and are kept, so common properties such as "name" stay listed
        // beside the two added here.
        NodeLoader::getPropertyNames(names);
        names.insert(names.end(), {"controlSelector", "menuSelector"});
    }
    bool onHandleProperty(engine::Node* node, const std::string& name, const engine::Value& value,
                          engine::SceneReader* reader) override {
        // The cast is unchecked and holds because createNode of this loader makes nothing but
        // TestButton.
        auto* button = static_cast<TestButton*>(node);
        // The reader writes the handler straight into the button's field, and its result is passed
        // on as the result for the property.
        if (name == "controlSelector") return reader->resolveControlSelector(value, button->control);
        if (name == "menuSelector") return reader->resolveMenuItemSelector(value, button->menu);
        return NodeLoader::onHandleProperty(node, name, value, reader);
    }
};

// Plays all three parts itself: it takes members, resolves one selector and hears its own loaded
// notification, writing a journal line for what happens.
class TestPopup : public engine::Layer,
                  public engine::MemberVariableAssigner,
                  public engine::SelectorResolver,
                  public engine::NodeLoaderListener {
public:
    static int created;  // constructions since the last reset

    static TestPopup* create(Journal* journal) {
        auto* popup = new TestPopup(journal);
        popup->init();
        popup->autorelease();
        return popup;
    }

    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override {
        // Members meant for another target, such as an owner, are declined without a note.
        if (target != this) return false;
        // Noted before the name is checked, so a name the popup does not know still appears in the
        // journal.
        note("member:" + name + "=" + node->getName());
        if (name == "title") {
            bindMember(title, node);
        } else if (name == "panel") {
            bindMember(panel, node);
        } else if (name == "okBtn") {
            bindMember(okButton, node);
        } else {
            // Declines the member, which lets the reader offer it to its own assigner if it has
            // one.
            return false;
        }
        return true;
    }
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override {
        // An empty handler means "not mine" and lets the reader ask its own resolver next.
        if (target != this || name != "confirmBtnCallBack") return {};
        // Captures the popup without a reference. A retained one would form a cycle, as the popup
        // holds the button and the button holds this handler.
        return [this](engine::Ref* sender, engine::Control::EventType) {
            note("confirm:" + static_cast<engine::Node*>(sender)->getName());
        };
    }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override {
        // A title still unbound at this point shows as "-", so the line tells whether members were
        // bound before the notification.
        note(std::string("loaded:") + (node == this ? "self" : "other") + " title=" + (title ? title->getName() : "-"));
    }

    engine::Node* title = nullptr;        // held
    engine::LayerColor* panel = nullptr;  // held
    TestButton* okButton = nullptr;       // held

protected:
    explicit TestPopup(Journal* journal) : journal_(journal) { ++created; }
    ~TestPopup() override {
        // The casts to Ref let three pointer types share one list. Fields never bound are null and
        // skipped.
        for (engine::Ref* held : {static_cast<engine::Ref*>(title), static_cast<engine::Ref*>(panel),
                                  static_cast<engine::Ref*>(okButton)}) {
            if (held) held->release();
        }
        // Written while the popup is being destroyed, so the journal must outlive every popup that
        // points to it.
        note("deleted");
    }
    void note(const std::string& line) {
        if (journal_) journal_->push_back(line);
    }

private:
    // Not owned; may be null, in which case nothing is noted.
    Journal* journal_;
};

// Derives from the layer loader, so a popup in a file can also use the layer properties.
class TestPopupLoader : public engine::LayerLoader {
public:
    static TestPopupLoader* loader(Journal* journal) {
        auto* loader = new TestPopupLoader(journal);
        loader->autorelease();
        return loader;
    }
    // createNode has no parameter for the journal, so the loader carries the pointer and gives it
    // to each popup.
    engine::Node* createNode(engine::Node*, engine::SceneReader*) override { return TestPopup::create(journal_); }

private:
    explicit TestPopupLoader(Journal* journal) : journal_(journal) {}
    Journal* journal_;
};

// A child node that hears its own loaded notification.
class TestRow : public engine::Node, public engine::NodeLoaderListener {
public:
    static TestRow* create(Journal* journal) {
        auto* row = new TestRow(journal);
        row->init();
        row->autorelease();
        return row;
    }
    // Reads child count and parent at the time of the call. A row that is the root has no parent
    // and reports "-".
    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override {
        if (journal_) {
            journal_->push_back("loaded:row " + node->getName() +
                                " children=" + std::to_string(node->getChildrenCount()) +
                                " parent=" + (node->getParent() ? node->getParent()->getName() : "-"));
        }
    }

private:
    explicit TestRow(Journal* journal) : journal_(journal) {}
    Journal* journal_;
};

class TestRowLoader : public engine::NodeLoader {
public:
    static TestRowLoader* loader(Journal* journal) {
        auto* loader = new TestRowLoader(journal);
        loader->autorelease();
        return loader;
    }
    engine::Node* createNode(engine::Node*, engine::SceneReader*) override { return TestRow::create(journal_); }

private:
    explicit TestRowLoader(Journal* journal) : journal_(journal) {}
    Journal* journal_;
};

// An owner that is no node: binds "collectBtn" members and "collectBtnCallBack".
class TestOwner : public engine::Ref, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    // There is no create() here: the caller of new holds the first reference and must release it.
    TestOwner() = default;
    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node* node) override {
        // Takes the one member it knows, and only when the reader names this object as the target.
        if (target != this || name != "collectBtn") return false;
        bindMember(collect, node);
        return true;
    }
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override {
        if (target != this || name != "collectBtnCallBack") return {};
        return [this](engine::Ref* sender, engine::Control::EventType) {
            pressed.push_back(static_cast<engine::Node*>(sender)->getName());
        };
    }
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override {
        // The "menu:" prefix in the entry below tells a menu press from a control press in the
        // shared list.
        if (target != this || name != "menuCallBack") return {};
        return
            [this](engine::Ref* sender) { pressed.push_back("menu:" + static_cast<engine::Node*>(sender)->getName()); };
    }

    TestButton* collect = nullptr;  // held
    std::vector<std::string> pressed;

protected:
    ~TestOwner() override {
        // Drops the reference taken by bindMember; a button still in a tree lives on through its
        // parent.
        if (collect) collect->release();
    }
};

// The reader's own assigner and resolver (asked after the targets).
class OutsideBinder : public engine::MemberVariableAssigner,
                      public engine::SelectorResolver,
                      public engine::NodeLoaderListener {
public:
    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, engine::Node*) override {
        // A null target would show as "@null" after the name, so a plain "label" also proves that
        // a target was given.
        offered.push_back(name + (target ? "" : "@null"));
        // Accepts every member it is offered but keeps only the name, so it takes no reference to
        // the node.
        return true;
    }
    engine::ControlHandler onResolveControlSelector(engine::Ref*, const std::string& name) override {
        // Ignores the target and goes by the name alone, so it answers for this selector whichever
        // object was asked before it.
        if (name != "outsideCallBack") return {};
        return [this](engine::Ref*, engine::Control::EventType) { offered.push_back("pressed:outsideCallBack"); };
    }
    void onNodeLoaded(engine::Node* node, engine::NodeLoader*) override {
        offered.push_back("loaded:" + node->getName());
    }

    // Members, presses and loaded notifications share this list, so their order relative to each
    // other can be checked.
    std::vector<std::string> offered;
};

}  // namespace readertest
