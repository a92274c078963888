/*
 * Builds a node tree from a JSON scene text. The text becomes a Value document, the timelines are
 * read from it first, and then readNode walks the entries depth first: the class's loader creates
 * the node and applies its properties, after which members, keyframes and children follow. The
 * state of a read (owner, document root, timelines, current properties) sits in fields that
 * reset() clears, so one reader handles one document at a time. Loaders call back into the reader
 * during the walk, for example to resolve selectors against the root or the owner. A bad property,
 * track or timeline is logged and skipped, while a bad node entry ends the whole read with null.
 */
#include "engine/reader/SceneReader.h"

#include <json/json.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>

#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/reader/MemberVariableAssigner.h"
#include "engine/reader/NodeLoader.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "engine/reader/NodeLoaderListener.h"
#include "engine/reader/SceneProperty.h"
#include "engine/reader/TimelineManager.h"

namespace engine {

namespace {

Value toValue(const Json::Value& json) {
    switch (json.type()) {
        case Json::nullValue: return Value();
        case Json::booleanValue: return Value(json.asBool());
        case Json::intValue:
        // Integers beyond the int range are kept as doubles: 3000000000 arrives as a DOUBLE, which
        // toFloat accepts and toInt refuses.
        case Json::uintValue: return json.isInt() ? Value(json.asInt()) : Value(json.asDouble());
        case Json::realValue: return Value(json.asDouble());
        case Json::stringValue: return Value(json.asString());
        case Json::arrayValue: {
            ValueVector items;
            items.reserve(json.size());
            for (const Json::Value& item : json) items.push_back(toValue(item));
            return Value(std::move(items));
        }
        case Json::objectValue: {
            ValueMap members;
            for (auto it = json.begin(); it != json.end(); ++it) members.emplace(it.name(), toValue(*it));
            return Value(std::move(members));
        }
    }
    return Value();
}

// Strict JSON (no duplicate keys, nothing after the document), comments allowed.
bool parseDocument(const std::string& text, Value& out, std::string& error) {
    Json::CharReaderBuilder builder;
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    // This has to come after strictMode, which fills in the settings afresh and turns comments
    // off.
    builder["allowComments"] = true;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value json;
    if (!reader->parse(text.data(), text.data() + text.size(), &json, &error)) return false;
    out = toValue(json);
    return true;
}

// Logs the members of an object that are not among `known`.
void checkKeys(const Value& object, std::initializer_list<const char*> known, const std::string& file,
               const char* what) {
    // The object must already be known to be a MAP. An unknown key is reported and otherwise has
    // no effect on the read.
    for (const auto& entry : object.asValueMap()) {
        bool found = false;
        for (const char* key : known) found = found || entry.first == key;
        if (!found) {
            log("error:SceneReader::read, unknown key, file=%s, in=%s, key=%s", file.c_str(), what,
                entry.first.c_str());
        }
    }
}

bool toTimelineProperty(const std::string& name, TimelineProperty& out) {
    static const std::pair<const char*, TimelineProperty> kNames[] = {
        {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
        {"color", TimelineProperty::Color},       {"visible", TimelineProperty::Visible},
    };
    for (const auto& [text, property] : kNames) {
        if (name == text) {
            out = property;
            return true;
        }
    }
    return false;
}

bool toEasing(const std::string& name, Keyframe::Easing& out) {
    static const std::pair<const char*, Keyframe::Easing> kNames[] = {
        {"linear", Keyframe::Easing::Linear},
        {"instant", Keyframe::Easing::Instant},
        {"out", Keyframe::Easing::Out},
        {"backOut", Keyframe::Easing::BackOut},
        {"exponentialOut", Keyframe::Easing::ExponentialOut},
        {"exponentialInOut", Keyframe::Easing::ExponentialInOut},
        {"elasticOut", Keyframe::Easing::ElasticOut},
    };
    for (const auto& [text, easing] : kNames) {
        if (name == text) {
            out = easing;
            return true;
        }
    }
    return false;
}

// Which fields of `out` are filled depends on the property: x and y for position and scale, x
// alone for rotation and opacity, `color` for colours and `flag` for visibility. Positions are
// turned into points here, against the parent size at reading time, so percent values do not
// follow later changes of that size.
bool toKeyValue(TimelineProperty property, const Value& value, const Value& positionForm, const Size& parentSize,
                TimelineValue& out) {
    switch (property) {
        case TimelineProperty::Position: {
            Vec2 position;
            if (!SceneProperty::toPosition(value, parentSize, position, positionForm)) return false;
            out.x = position.x;
            out.y = position.y;
            return true;
        }
        case TimelineProperty::Scale: return SceneProperty::toScale(value, out.x, out.y);
        case TimelineProperty::Rotation: return SceneProperty::toFloat(value, out.x);
        case TimelineProperty::Opacity: {
            uint8_t opacity = 0;
            if (!SceneProperty::toByte(value, opacity)) return false;
            out.x = opacity;
            return true;
        }
        case TimelineProperty::Color: return SceneProperty::toColor3B(value, out.color);
        case TimelineProperty::Visible: return SceneProperty::toBool(value, out.flag);
    }
    return false;
}

// One key: {"time", "value", "easing", "rate", "period"}.
bool toKeyframe(TimelineProperty property, const Value& entry, const Value& positionForm, const Size& parentSize,
                Keyframe& out) {
    if (entry.getType() != Value::Type::MAP) return false;
    float time = 0.0f;
    if (!SceneProperty::toFloat(SceneProperty::member(entry, "time"), time) || time < 0.0f) return false;
    Keyframe key;
    key.time = time;
    if (!toKeyValue(property, SceneProperty::member(entry, "value"), positionForm, parentSize, key.value)) {
        return false;
    }
    const Value& easing = SceneProperty::member(entry, "easing");
    // A key without an easing counts as linear; a name toEasing does not know rejects the key.
    std::string easingName = "linear";
    if (!easing.isNull() && !SceneProperty::toString(easing, easingName)) return false;
    if (!toEasing(easingName, key.easing)) return false;
    if (key.easing == Keyframe::Easing::Out) {
        // This easing has no default: a key without a "rate" above 0 is rejected.
        if (!SceneProperty::toFloat(SceneProperty::member(entry, "rate"), key.easingParameter) ||
            key.easingParameter <= 0.0f) {
            return false;
        }
    } else if (key.easing == Keyframe::Easing::ElasticOut) {
        // The default is set first, so it stays when "period" is missing; a period that is given
        // must be above 0.
        key.easingParameter = 0.3f;
        const Value& period = SceneProperty::member(entry, "period");
        if (!period.isNull() && (!SceneProperty::toFloat(period, key.easingParameter) || key.easingParameter <= 0.0f)) {
            return false;
        }
    }
    out = key;
    return true;
}

}  // namespace

// The library is reference counted and kept for the reader's lifetime. The assigner, resolver and
// listener are held as plain pointers, so whoever passes them must keep them alive while the
// reader is in use.
SceneReader::SceneReader(NodeLoaderLibrary* library, MemberVariableAssigner* assigner, SelectorResolver* resolver,
                         NodeLoaderListener* listener)
    : library_(library), assigner_(assigner), resolver_(resolver), listener_(listener) {
    if (library_) library_->retain();
}

SceneReader::~SceneReader() {
    reset();
    if (library_) library_->release();
}

// Runs before and after a read and on destruction. properties_ goes back to the shared none value
// instead of a null pointer, so it can be dereferenced between reads as well.
void SceneReader::reset() {
    owner_ = nullptr;
    properties_ = &Value::null();
    docRoot_ = nullptr;
    if (timelines_) timelines_->release();
    timelines_ = nullptr;
    pendingTimelines_.clear();
}

Node* SceneReader::readNodeGraph(const std::string& file, Ref* owner) {
    return readNodeGraph(file, owner, Director::getInstance()->getWinSize());
}

Node* SceneReader::readNodeGraph(const std::string& file, Ref* owner, const Size& parentSize) {
    const std::string text = FileUtils::getInstance()->getStringFromFile(file);
    // An empty text is how a missing file shows up here, so an empty file is treated as the same
    // failure.
    if (text.empty()) {
        log("error:SceneReader::readNodeGraph, missing or empty file, file=%s", file.c_str());
        return nullptr;
    }
    return readNodeGraphFromText(text, owner, parentSize, file);
}

Node* SceneReader::readNodeGraphFromText(const std::string& text, Ref* owner, const Size& parentSize,
                                         const std::string& source) {
    // The early returns below skip the closing reset, so whatever an earlier read left behind is
    // dropped here.
    reset();
    file_ = source;
    owner_ = owner;
    Value document;
    std::string error;
    if (!parseDocument(text, document, error)) {
        // The parser's message can span several lines; joining them keeps the log entry on one.
        std::replace(error.begin(), error.end(), '\n', ' ');
        log("error:SceneReader::readNodeGraph, bad JSON, file=%s, reason=%s", source.c_str(), error.c_str());
        return nullptr;
    }
    if (!library_) {
        log("error:SceneReader::readNodeGraph, no loader library, file=%s", source.c_str());
        return nullptr;
    }
    Node* root = readDocument(document, parentSize);
    // properties_ points into the local `document`, so it has to be cleared before that goes out
    // of scope. The reader's own reference to the timelines is given up here too.
    reset();
    return root;
}

Scene* SceneReader::readScene(const std::string& file, Ref* owner) {
    return readScene(file, owner, Director::getInstance()->getWinSize());
}

Scene* SceneReader::readScene(const std::string& file, Ref* owner, const Size& parentSize) {
    Node* root = readNodeGraph(file, owner, parentSize);
    if (!root) return nullptr;
    // A root that is itself a Scene is returned as it is; any other node becomes the child of a
    // new Scene, so the caller gets a Scene in both cases.
    if (auto* scene = dynamic_cast<Scene*>(root)) return scene;
    Scene* scene = Scene::create();
    if (scene) scene->addChild(root);
    return scene;
}

Node* SceneReader::readDocument(const Value& document, const Size& parentSize) {
    if (document.getType() != Value::Type::MAP) {
        log("error:SceneReader::readNodeGraph, not a scene document, file=%s", file_.c_str());
        return nullptr;
    }
    checkKeys(document, {"version", "root", "timelines"}, file_, "document");
    const Value& version = SceneProperty::member(document, "version");
    // A document without a version is read as the current format.
    int number = kFormatVersion;
    if (!version.isNull() && (!SceneProperty::toInt(version, number) || number != kFormatVersion)) {
        log("error:SceneReader::readNodeGraph, unsupported version, file=%s, version=%s", file_.c_str(),
            version.asString().c_str());
        return nullptr;
    }
    const Value& root = SceneProperty::member(document, "root");
    if (root.getType() != Value::Type::MAP) {
        log("error:SceneReader::readNodeGraph, no root entry, file=%s", file_.c_str());
        return nullptr;
    }
    std::string className;
    SceneProperty::toString(SceneProperty::member(root, "class"), className);
    // With a root loader set, the root's class must lead to that very loader object; the
    // comparison is by pointer and not by class name.
    if (rootLoader_ && library_->getNodeLoader(className) != rootLoader_) {
        log("error:SceneReader::readNodeGraph, root is of another class, file=%s, class=%s", file_.c_str(),
            className.c_str());
        return nullptr;
    }
    // Timelines come before the nodes, because the root's manager is filled from them and the
    // keyframes of a node are checked against their names.
    readTimelines(SceneProperty::member(document, "timelines"));
    // The root has neither parent nor container, so it is returned without being attached to
    // anything.
    return readNode(root, nullptr, nullptr, parentSize);
}

void SceneReader::readTimelines(const Value& list) {
    if (list.isNull()) return;
    if (list.getType() != Value::Type::VECTOR) {
        log("error:SceneReader::readTimelines, timelines is not a list, file=%s", file_.c_str());
        return;
    }
    std::vector<Timeline> timelines;
    bool autoplay = false;
    for (const Value& entry : list.asValueVector()) {
        Timeline timeline;
        float length = 0.0f;
        const Value& next = SceneProperty::member(entry, "next");
        const Value& play = SceneProperty::member(entry, "autoplay");
        // The tests run left to right and stop at the first failure. `next` and `play` could be
        // fetched before the MAP test because member() answers the none value for other types;
        // being optional, they are checked just when present.
        const bool wellFormed = entry.getType() == Value::Type::MAP &&
                                SceneProperty::toString(SceneProperty::member(entry, "name"), timeline.name) &&
                                !timeline.name.empty() &&
                                SceneProperty::toFloat(SceneProperty::member(entry, "length"), length) &&
                                length >= 0.0f && (next.isNull() || SceneProperty::toString(next, timeline.next)) &&
                                (play.isNull() || SceneProperty::toBool(play, timeline.autoplay));
        if (!wellFormed) {
            log("error:SceneReader::readTimelines, bad timeline entry, file=%s", file_.c_str());
            continue;
        }
        checkKeys(entry, {"name", "length", "next", "autoplay"}, file_, "timeline");
        timeline.length = length;
        bool known = false;
        // The first timeline of a name is kept and later ones are dropped, so a name stands for
        // one timeline.
        for (const Timeline& other : timelines) known = known || other.name == timeline.name;
        if (known) {
            log("error:SceneReader::readTimelines, timeline named twice, file=%s, name=%s", file_.c_str(),
                timeline.name.c_str());
            continue;
        }
        if (timeline.autoplay && autoplay) {
            log("error:SceneReader::readTimelines, second autoplay timeline, file=%s, name=%s", file_.c_str(),
                timeline.name.c_str());
            // The later timeline stays in the list and merely loses its flag, so at most one
            // starts by itself.
            timeline.autoplay = false;
        }
        autoplay = autoplay || timeline.autoplay;
        timelines.push_back(timeline);
    }
    // This needs a second pass, since "next" may name a timeline further down: "intro" can lead to
    // a "loop" listed after it. A timeline may also name itself. An unknown name is cleared,
    // leaving the timeline without a successor.
    for (Timeline& timeline : timelines) {
        bool known = timeline.next.empty();
        for (const Timeline& other : timelines) known = known || other.name == timeline.next;
        if (!known) {
            log("error:SceneReader::readTimelines, next timeline unknown, file=%s, name=%s, next=%s", file_.c_str(),
                timeline.name.c_str(), timeline.next.c_str());
            timeline.next.clear();
        }
    }
    pendingTimelines_ = std::move(timelines);
}

// `parent` is the node the entry is nested under and is passed to the loader, while `container` is
// the node it is added to; the two differ when a loader supplies a separate child container. Null
// from any depth is handed up through the callers and ends the read.
Node* SceneReader::readNode(const Value& entry, Node* parent, Node* container, const Size& parentSize) {
    if (entry.getType() != Value::Type::MAP) {
        log("error:SceneReader::readNode, node entry is not an object, file=%s", file_.c_str());
        return nullptr;
    }
    checkKeys(entry, {"class", "properties", "member", "memberTarget", "children", "keyframes"}, file_, "node");
    std::string className;
    if (!SceneProperty::toString(SceneProperty::member(entry, "class"), className)) {
        log("error:SceneReader::readNode, node without class, file=%s", file_.c_str());
        return nullptr;
    }
    NodeLoader* loader = library_->getNodeLoader(className);
    if (!loader) {
        log("error:SceneReader::readNode, no loader for class, file=%s, class=%s", file_.c_str(), className.c_str());
        return nullptr;
    }
    const Value& properties = SceneProperty::member(entry, "properties");
    // Both fields describe the node being built and are set before createNode, which may ask the
    // reader for them. Reading a child overwrites them, so the loader's work on this node has to
    // be finished before the children start.
    parentSize_ = parentSize;
    properties_ = &properties;
    Node* node = loader->createNode(parent, this);
    if (!node) {
        log("error:SceneReader::readNode, loader made no node, file=%s, class=%s", file_.c_str(), className.c_str());
        return nullptr;
    }
    // The first node created is the document root. The manager must exist before the keyframes of
    // the root or of its descendants are read, since they are added to it.
    if (!docRoot_) {
        docRoot_ = node;
        timelines_ = TimelineManager::create(node);
        // The reader takes its own reference, so its pointer stays valid until reset() whatever
        // happens to the node's user object.
        timelines_->retain();
        for (const Timeline& timeline : pendingTimelines_) timelines_->addTimeline(timeline);
        pendingTimelines_.clear();
        node->setUserObject(timelines_);
    }

    // Properties come before the children because the container's content size, which they may
    // set, is the parent size for the children's percent and inset values.
    applyProperties(node, loader, className, properties);
    if (container) container->addChild(node);
    bindMember(node, entry);
    // The raw "position" entry goes along as the form for position keys. If it says corner
    // "topLeft", a key of [10, 20] in a parent 300 high ends up at x 10, y 280.
    readKeyframes(node, SceneProperty::member(entry, "keyframes"), SceneProperty::member(properties, "position"),
                  parentSize);

    const Value& children = SceneProperty::member(entry, "children");
    if (!children.isNull()) {
        if (children.getType() != Value::Type::VECTOR) {
            log("error:SceneReader::readNode, children is not a list, file=%s, class=%s", file_.c_str(),
                className.c_str());
            return nullptr;
        }
        // Children may belong in an inner node rather than in the node itself. Their sizes and
        // positions are then relative to that inner node, though the loader still gets this node
        // as parent.
        Node* childContainer = loader->getChildContainer(node);
        if (!childContainer) childContainer = node;
        for (const Value& child : children.asValueVector()) {
            // One child that cannot be read fails this node too, so a tree with gaps is not
            // returned.
            if (!readNode(child, node, childContainer, childContainer->getContentSize())) return nullptr;
        }
    }

    // Autoplay waits until the recursion is back at the root, when the tracks of the descendants
    // have been added as well.
    if (node == docRoot_) {
        const std::string autoplay = timelines_->getAutoplayTimelineName();
        if (!autoplay.empty()) timelines_->runTimeline(autoplay);
    }
    // A node hears of its own loading after its children have been read and told, so it can rely
    // on its subtree. The reader's listener is called for the root alone, and after the root
    // itself.
    if (auto* listener = dynamic_cast<NodeLoaderListener*>(node)) listener->onNodeLoaded(node, loader);
    if (node == docRoot_ && listener_) listener_->onNodeLoaded(node, loader);
    return node;
}

void SceneReader::applyProperties(Node* node, NodeLoader* loader, const std::string& className,
                                  const Value& properties) {
    if (properties.isNull()) return;
    if (properties.getType() != Value::Type::MAP) {
        log("error:SceneReader::readNode, properties is not an object, file=%s, class=%s", file_.c_str(),
            className.c_str());
        return;
    }
    std::vector<std::string> names;
    loader->getPropertyNames(names);
    const ValueMap& values = properties.asValueMap();
    // The loader's list sets the order in which properties are applied, not the order in the file,
    // so a loader can place a property before those that depend on it.
    for (const std::string& name : names) {
        auto it = values.find(name);
        if (it == values.end()) continue;
        // A refused value is logged and the remaining properties are still applied.
        if (!loader->onHandleProperty(node, name, it->second, this)) {
            log("error:SceneReader::readNode, bad property value, file=%s, class=%s, property=%s", file_.c_str(),
                className.c_str(), name.c_str());
        }
    }
    // A second pass finds the entries the loop above did not look at: the keys in the file that
    // the loader does not list.
    const std::set<std::string> known(names.begin(), names.end());
    for (const auto& entry : values) {
        if (!known.count(entry.first)) {
            log("error:SceneReader::readNode, unknown property, file=%s, class=%s, property=%s", file_.c_str(),
                className.c_str(), entry.first.c_str());
        }
    }
}

void SceneReader::bindMember(Node* node, const Value& entry) {
    const Value& member = SceneProperty::member(entry, "member");
    if (member.isNull()) return;
    std::string name;
    // Without a "memberTarget" the node is offered to the document root, which for the root's own
    // entry is the node itself.
    std::string targetName = "docRoot";
    const Value& target = SceneProperty::member(entry, "memberTarget");
    if (!SceneProperty::toString(member, name) || name.empty() ||
        (!target.isNull() && !SceneProperty::toString(target, targetName)) ||
        (targetName != "docRoot" && targetName != "owner")) {
        log("error:SceneReader::readNode, bad member entry, file=%s", file_.c_str());
        return;
    }
    Ref* object = targetName == "owner" ? owner_ : docRoot_;
    if (!object) return;  // no owner for this read
    bool taken = false;
    // The target object gets the first chance to take the node; the reader's assigner is asked
    // when the object is no assigner or declines.
    if (auto* assigner = dynamic_cast<MemberVariableAssigner*>(object)) {
        taken = assigner->onAssignMemberVariable(object, name, node);
    }
    if (!taken && assigner_) assigner_->onAssignMemberVariable(object, name, node);
}

void SceneReader::readKeyframes(Node* node, const Value& keyframes, const Value& positionForm, const Size& parentSize) {
    if (keyframes.isNull()) return;
    if (keyframes.getType() != Value::Type::MAP) {
        log("error:SceneReader::readKeyframes, keyframes is not an object, file=%s", file_.c_str());
        return;
    }
    for (const auto& [timelineName, tracks] : keyframes.asValueMap()) {
        // Tracks can refer just to timelines the document declared and that passed readTimelines.
        // Others are skipped without ending the read.
        if (!timelines_->hasTimeline(timelineName) || tracks.getType() != Value::Type::MAP) {
            log("error:SceneReader::readKeyframes, unknown timeline or bad tracks, file=%s, timeline=%s", file_.c_str(),
                timelineName.c_str());
            continue;
        }
        for (const auto& [propertyName, keys] : tracks.asValueMap()) {
            TimelineProperty property = TimelineProperty::Position;
            std::vector<Keyframe> parsed;
            bool wellFormed = toTimelineProperty(propertyName, property) && keys.getType() == Value::Type::VECTOR &&
                              !keys.asValueVector().empty();
            // The loop stops at the first bad key, and the whole track is then dropped, so a track
            // is not added with keys missing.
            for (size_t i = 0; wellFormed && i < keys.asValueVector().size(); ++i) {
                Keyframe key;
                wellFormed = toKeyframe(property, keys.asValueVector()[i], positionForm, parentSize, key);
                parsed.push_back(key);
            }
            if (!wellFormed) {
                log("error:SceneReader::readKeyframes, bad track, file=%s, timeline=%s, property=%s", file_.c_str(),
                    timelineName.c_str(), propertyName.c_str());
                continue;
            }
            timelines_->addTrack(node, timelineName, property, std::move(parsed));
        }
    }
}

// Splits a selector into its name and target: a plain text means the document root, an object may
// pick the owner. `wellFormed` separates the two reasons for null: false is a bad entry, true is a
// proper selector whose target does not exist at this moment, such as "owner" in a read without
// one.
Ref* SceneReader::selectorTarget(const Value& selector, std::string& name, bool& wellFormed) const {
    std::string targetName = "docRoot";
    wellFormed = false;
    if (selector.getType() == Value::Type::STRING) {
        name = selector.asString();
    } else if (selector.getType() == Value::Type::MAP) {
        const Value& target = SceneProperty::member(selector, "target");
        if (!SceneProperty::toString(SceneProperty::member(selector, "name"), name) ||
            (!target.isNull() && !SceneProperty::toString(target, targetName))) {
            return nullptr;
        }
    } else {
        return nullptr;
    }
    if (name.empty() || (targetName != "docRoot" && targetName != "owner")) return nullptr;
    wellFormed = true;
    return targetName == "owner" ? owner_ : docRoot_;
}

// Shared lookup for both handler kinds; `ask` picks the resolver method to call. The result tells
// whether the selector was well formed, not whether a handler was found, so callers must test
// `out` as well: true with a null `out` means there was no target or nobody knew the name.
template <class Handler>
bool SceneReader::resolveSelector(const Value& selector, Handler& out,
                                  Handler (SelectorResolver::*ask)(Ref*, const std::string&), Ref*& target,
                                  std::string& name) {
    out = nullptr;
    bool wellFormed = false;
    target = selectorTarget(selector, name, wellFormed);
    if (!target) return wellFormed;
    // The target is asked first, and the reader's resolver fills in when the target is no resolver
    // or has no handler for the name.
    if (auto* resolver = dynamic_cast<SelectorResolver*>(target)) out = (resolver->*ask)(target, name);
    if (!out && resolver_) out = (resolver_->*ask)(target, name);
    return true;
}

// Works during a read, since reset() clears both possible targets. The document root is set after
// its createNode returns, so a root's selectors find it from onHandleProperty on.
bool SceneReader::resolveMenuItemSelector(const Value& selector, MenuItemHandler& out) {
    Ref* target = nullptr;
    std::string name;
    return resolveSelector(selector, out, &SelectorResolver::onResolveMenuItemSelector, target, name);
}

bool SceneReader::resolveControlSelector(const Value& selector, ControlHandler& out) {
    Ref* target = nullptr;
    std::string name;
    return resolveControlSelector(selector, out, target, name);
}

// This overload also hands back the target and the name, for callers that need more than the
// handler.
bool SceneReader::resolveControlSelector(const Value& selector, ControlHandler& out, Ref*& target, std::string& name) {
    return resolveSelector(selector, out, &SelectorResolver::onResolveControlSelector, target, name);
}

}  // namespace engine
