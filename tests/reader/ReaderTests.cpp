/*
 * Writes small scene files to a temporary asset folder, reads them through SceneReader, and checks
 * the node tree, the order of callbacks, the reference counts and the log lines. Tests on
 * ReaderBindingTest add loaders whose views write into one shared journal, so the order of its
 * lines shows the order in which the reader worked. Tests on ReaderTest use the default library
 * alone. The nodes a read returns belong to the autorelease pool, so a test that steps the engine
 * and still needs a tree must first retain it or run it in a scene.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "TestViews.h"
#include "engine/base/Director.h"
#include "engine/nodes/Layer.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/reader/NodeLoader.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "engine/reader/SceneReader.h"
#include "engine/testing/NodeFinder.h"

namespace readertest {
namespace {

using engine::Node;
using engine::NodeLoader;
using engine::NodeLoaderLibrary;
using engine::Ref;
using engine::SceneReader;
using engine::testing::NodeFinder;

// A popup file: members bound to the document root, one named twice, one of the
// wrong kind, one the view does not know, and a button with a control selector.
const char* const kPopupFile = R"({
  "version": 1,
  "root": {
    "class": "TestPopup",
    "properties": {"name": "popup"},
    "children": [
      {"class": "Node", "member": "title", "properties": {"name": "firstTitle"}},
      {"class": "LayerColor", "member": "panel", "properties": {"name": "panel"},
       "children": [
         {"class": "Node", "member": "title", "properties": {"name": "secondTitle"}}
       ]},
      {"class": "TestButton", "member": "okBtn",
       "properties": {"name": "ok", "controlSelector": "confirmBtnCallBack"}},
      {"class": "TestButton", "member": "unknownMember",
       "properties": {"name": "other", "controlSelector": {"name": "noSuchCallBack", "target": "docRoot"}}}
    ]
  }
})";

// Adds the popup, button and row loaders to the default library, for files that use those class
// names.
class ReaderBindingTest : public ReaderTest {
protected:
    // The base SetUp must run first: it creates the library that the loaders are registered with.
    void SetUp() override {
        ReaderTest::SetUp();
        library->registerNodeLoader("TestPopup", TestPopupLoader::loader(&journal));
        library->registerNodeLoader("TestButton", TestButtonLoader::loader());
        library->registerNodeLoader("TestRow", TestRowLoader::loader(&journal));
        // The counter is static and would otherwise carry constructions over from tests run
        // earlier in the same process.
        TestPopup::created = 0;
    }
    // Loaders and views keep its address. TearDown frees them before the fixture's members are
    // destroyed, so a popup deleted there can still write its "deleted" line.
    Journal journal;
};

// Reads the popup file with no owner and no outside binder, so the popup itself is the target of
// members and selectors.
TEST_F(ReaderBindingTest, BindsDocRootMembersAndSelectorsThenSendsTheLoadedNotification) {
    writeScene("ccb/TestPopup.ccbi", kPopupFile);
    SceneReader reader(library);
    auto* popup = dynamic_cast<TestPopup*>(reader.readNodeGraph("ccb/TestPopup.ccbi"));
    ASSERT_NE(popup, nullptr);
    // A member or selector that nobody takes is no error: unknownMember and noSuchCallBack leave
    // no error line.
    EXPECT_EQ(logs.count("error:"), 0u);

    // Members in file order, pre-order; the loaded notification last, with every
    // member bound by then.
    const Journal expected = {
        "member:title=firstTitle", "member:panel=panel",         "member:title=secondTitle",
        "member:okBtn=ok",         "member:unknownMember=other", "loaded:self title=secondTitle",
    };
    // Compares the whole journal, so an extra, missing or moved line fails. The unknown member is
    // listed too, because the popup notes the offer before it looks at the name.
    EXPECT_EQ(journal, expected);

    // The member named twice holds the last node, with exactly one reference of the
    // view on it; the first node lost the view's reference.
    popup->retain();
    tester.step(1);  // drains the autorelease pool
    Node* first = NodeFinder::findByName(popup, "firstTitle");
    Node* second = NodeFinder::findByName(popup, "secondTitle");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(popup->title, second);
    // Creation gives one reference, which the pool drops in the step above. The parent's and the
    // view's remain, so 1 + 1 = 2; without the step the pool's would be counted as well.
    EXPECT_EQ(second->getReferenceCount(), 2u);  // its parent and the view
    EXPECT_EQ(first->getReferenceCount(), 1u);   // its parent only
    ASSERT_NE(popup->panel, nullptr);
    EXPECT_EQ(popup->panel->getName(), "panel");

    // The known selector runs the view's member; the unknown one resolves to nothing.
    ASSERT_NE(popup->okButton, nullptr);
    popup->okButton->press();
    auto* other = static_cast<TestButton*>(NodeFinder::findByName(popup, "other"));
    ASSERT_NE(other, nullptr);
    // The popup returns an empty handler for a name it does not know, and an empty handler tests
    // as false.
    EXPECT_FALSE(other->control);
    EXPECT_EQ(journal.back(), "confirm:ok");
    // Balances the retain above. The pool's reference went with the step, so this frees the popup,
    // and popup and okButton must not be used after it.
    popup->release();
}

// A plain Node is offered for a LayerColor field: the cast in bindMember fails, a line is logged
// and the field stays null, while the read itself still succeeds.
TEST_F(ReaderBindingTest, MemberOfTheWrongKindLeavesTheFieldNull) {
    writeScene("ccb/Wrong.ccbi", R"({"root": {"class": "TestPopup", "children": [
        {"class": "Node", "member": "panel", "properties": {"name": "notAColourLayer"}}]}})");
    SceneReader reader(library);
    auto* popup = dynamic_cast<TestPopup*>(reader.readNodeGraph("ccb/Wrong.ccbi"));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->panel, nullptr);
    EXPECT_TRUE(logs.contains("assert:bindMember, member of the wrong kind"));
}

// Reads the same row twice, first with an owner and then without, to show where members and
// selectors marked "owner" go in each case.
TEST_F(ReaderBindingTest, OwnerMembersAndSelectorsGoToTheOwnerWhenThereIsOne) {
    // A row whose button is bound to the owner; the row's own label to the row.
    writeScene("ccb/Row.ccbi", R"({"root": {"class": "TestRow", "properties": {"name": "row"}, "children": [
        {"class": "TestButton", "member": "collectBtn", "memberTarget": "owner",
         "properties": {"name": "collect",
                        "controlSelector": {"name": "collectBtnCallBack", "target": "owner"},
                        "menuSelector": {"name": "menuCallBack", "target": "owner"}}},
        {"class": "TestButton", "member": "label", "properties": {"name": "label"}}]}})");

    // Not autoreleased: the test holds the first reference and must release it at the end.
    auto* owner = new TestOwner();
    OutsideBinder outside;
    {
        // The binder is passed as assigner and resolver but not as listener, so its list gets no
        // "loaded:" lines here.
        SceneReader reader(library, &outside, &outside);
        Node* row = reader.readNodeGraph("ccb/Row.ccbi", owner);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(owner->collect, nullptr);
        EXPECT_EQ(owner->collect->getName(), "collect");
        owner->collect->press();
        // press() runs the control handler before the menu handler, which fixes the order of the
        // two entries.
        EXPECT_EQ(owner->pressed, (std::vector<std::string>{"collect", "menu:collect"}));
        // The row is no assigner: its member goes to the reader's own assigner.
        EXPECT_EQ(outside.offered, (std::vector<std::string>{"label"}));
    }

    // Without an owner the owner's members and selectors are left unbound.
    outside.offered.clear();
    SceneReader reader(library, &outside, &outside);
    Node* row = reader.readNodeGraph("ccb/Row.ccbi", nullptr);
    ASSERT_NE(row, nullptr);
    auto* collect = static_cast<TestButton*>(NodeFinder::findByName(row, "collect"));
    ASSERT_NE(collect, nullptr);
    EXPECT_FALSE(collect->control);
    EXPECT_FALSE(collect->menu);
    // Only the label is offered again. With the owner missing, collectBtn is dropped and not
    // passed on to the reader's own assigner.
    EXPECT_EQ(outside.offered, (std::vector<std::string>{"label"}));
    EXPECT_EQ(logs.count("error:"), 0u);
    // Frees the owner and its reference on the first row's button. That button's handlers still
    // point at the owner, so it must not be pressed after this.
    owner->release();
}

// The popup is asked for outsideCallBack first and returns an empty handler, so the reader goes on
// to its own resolver.
TEST_F(ReaderBindingTest, ReadersOwnResolverAndListenerComeAfterTheTargets) {
    writeScene("ccb/Outside.ccbi", R"({"root": {"class": "TestPopup", "properties": {"name": "popup"},
        "children": [{"class": "TestButton", "properties": {"name": "b", "controlSelector": "outsideCallBack"}}]}})");
    OutsideBinder outside;
    // The arguments after the library are assigner, resolver and listener. No assigner is needed,
    // as the file names no member.
    SceneReader reader(library, nullptr, &outside, &outside);
    Node* popup = reader.readNodeGraph("ccb/Outside.ccbi");
    ASSERT_NE(popup, nullptr);
    static_cast<TestButton*>(NodeFinder::findByName(popup, "b"))->press();
    // The root's own notification first, then the reader's listener.
    EXPECT_EQ(journal.back(), "loaded:self title=-");
    // The listener hears of the root alone: there is no "loaded:b" for the button. The press comes
    // second because it happens after the read has ended.
    EXPECT_EQ(outside.offered, (std::vector<std::string>{"loaded:popup", "pressed:outsideCallBack"}));
}

// Each row's line gives its child count and parent at the moment of the call, which shows what is
// already attached by then.
TEST_F(ReaderBindingTest, NodesHearTheirLoadedNotificationChildrenFirstInsideTheirParent) {
    writeScene("ccb/Rows.ccbi", R"({"root": {"class": "TestPopup", "properties": {"name": "popup"},
        "children": [
          {"class": "TestRow", "properties": {"name": "outer"}, "children": [
            {"class": "TestRow", "properties": {"name": "inner"}},
            {"class": "Node"}]},
          {"class": "Node", "member": "title", "properties": {"name": "late"}}]}})");
    SceneReader reader(library);
    ASSERT_NE(reader.readNodeGraph("ccb/Rows.ccbi"), nullptr);
    // The inner row already has its parent when it is told. The outer row has both its children,
    // the inner row and the plain node, so it reports 2. It is finished before its later sibling
    // is bound as title, and the root comes last.
    const Journal expected = {
        "loaded:row inner children=0 parent=outer",
        "loaded:row outer children=2 parent=popup",
        "member:title=late",
        "loaded:self title=late",
    };
    EXPECT_EQ(journal, expected);
}

// Feeds the reader one broken file per kind of failure and checks the message of each.
// Missing.ccbi is never written, so it stands for a file that does not exist.
TEST_F(ReaderBindingTest, FailedReadsReturnNullWithAnErrorLine) {
    writeScene("ccb/Empty.ccbi", "");
    writeScene("ccb/Bad.ccbi", "{\"root\": {\"class\": \"Node\",}");
    // A repeated key counts as bad JSON; neither of the two roots is picked.
    writeScene("ccb/Twice.ccbi", R"({"root": {"class": "Node"}, "root": {"class": "Node"}})");
    writeScene("ccb/List.ccbi", "[1, 2]");
    writeScene("ccb/NoRoot.ccbi", R"({"version": 1})");
    writeScene("ccb/Version.ccbi", R"({"version": 2, "root": {"class": "Node"}})");
    writeScene("ccb/NoClass.ccbi", R"({"root": {"properties": {}}})");
    writeScene("ccb/Unknown.ccbi", R"({"root": {"class": "NoSuchView"}})");
    // The popup is already built when its second child fails. It is the one popup created in this
    // test, so the "deleted" line looked for at the end must come from it.
    writeScene("ccb/UnknownChild.ccbi",
               R"({"root": {"class": "TestPopup", "children": [{"class": "Node"}, {"class": "NoSuchView"}]}})");
    writeScene("ccb/ChildNotObject.ccbi", R"({"root": {"class": "Node", "children": [3]}})");
    writeScene("ccb/ChildrenNotList.ccbi", R"({"root": {"class": "Node", "children": {"class": "Node"}}})");

    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"ccb/Missing.ccbi", "missing or empty file"},
        {"ccb/Empty.ccbi", "missing or empty file"},
        {"ccb/Bad.ccbi", "bad JSON"},
        {"ccb/Twice.ccbi", "bad JSON"},
        {"ccb/List.ccbi", "not a scene document"},
        {"ccb/NoRoot.ccbi", "no root entry"},
        {"ccb/Version.ccbi", "unsupported version"},
        {"ccb/NoClass.ccbi", "node without class"},
        {"ccb/Unknown.ccbi", "no loader for class, file=ccb/Unknown.ccbi, class=NoSuchView"},
        {"ccb/UnknownChild.ccbi", "no loader for class"},
        {"ccb/ChildNotObject.ccbi", "node entry is not an object"},
        {"ccb/ChildrenNotList.ccbi", "children is not a list"},
    };
    for (const Case& c : cases) {
        // Lines from the previous case would otherwise add to the count and could satisfy the
        // message check.
        logs.clear();
        SceneReader reader(library);
        EXPECT_EQ(reader.readNodeGraph(c.file), nullptr) << c.file;
        EXPECT_EQ(reader.readScene(c.file), nullptr) << c.file;
        // Both calls fail on the same file and log one error each, so 1 + 1 = 2.
        EXPECT_EQ(logs.count("error:SceneReader::"), 2u) << c.file;
        EXPECT_TRUE(logs.contains(c.message)) << c.file << " wants " << c.message;
    }
    // What a failed read built is freed with the frame's pool.
    tester.step(1);
    EXPECT_TRUE(std::find(journal.begin(), journal.end(), "deleted") != journal.end());
}

// A loader that reads a file itself accepts only a root of the class name it is registered under,
// and checks this before it creates a node.
TEST_F(ReaderBindingTest, RootOfAnotherClassThanTheLoaderIsRefusedBeforeAnythingIsBuilt) {
    writeScene("ccb/TestPopup.ccbi", kPopupFile);
    writeScene("ccb/PlainLayer.ccbi", R"({"root": {"class": "Layer", "children": [{"class": "TestPopup"}]}})");
    NodeLoader* popupLoader = library->getNodeLoader("TestPopup");
    NodeLoader* layerLoader = library->getNodeLoader("Layer");

    // The file does contain a TestPopup, but as a child; the root's class is what counts.
    EXPECT_EQ(popupLoader->readNodeGraph(library, "ccb/PlainLayer.ccbi", nullptr), nullptr);
    EXPECT_TRUE(
        logs.contains("error:SceneReader::readNodeGraph, root is of another class, "
                      "file=ccb/PlainLayer.ccbi, class=Layer"));
    // Names are compared, not kinds: TestPopup derives from Layer, yet the Layer loader refuses
    // it.
    EXPECT_EQ(layerLoader->readNodeGraph(library, "ccb/TestPopup.ccbi", nullptr), nullptr);
    EXPECT_EQ(popupLoader->readScene(library, "ccb/PlainLayer.ccbi", nullptr), nullptr);
    // Zero constructions and an empty journal show that the refused reads created no popup at all,
    // not even one that was freed again.
    EXPECT_EQ(TestPopup::created, 0);
    EXPECT_TRUE(journal.empty());

    // The same loader accepts the file whose root has its own class, so the refusals above come
    // from the root's class and not from the loader.
    Node* popup = popupLoader->readNodeGraph(library, "ccb/TestPopup.ccbi", nullptr);
    ASSERT_NE(dynamic_cast<TestPopup*>(popup), nullptr);
    // The root comes back detached; the caller decides where to add it.
    EXPECT_EQ(popup->getParent(), nullptr);
    EXPECT_TRUE(NodeFinder::findByName(popup, "ok") != nullptr);
}

// readScene has two outcomes: another kind of root becomes the single child of a new scene, and a
// scene root is returned as it is.
TEST_F(ReaderBindingTest, ReadingAsASceneWrapsTheRootInANewScene) {
    writeScene("ccb/TestPopup.ccbi", kPopupFile);
    writeScene("ccb/Scene.ccbi", R"({"root": {"class": "Scene", "children": [{"class": "LayerColor"}]}})");
    SceneReader reader(library);
    engine::Scene* scene = reader.readScene("ccb/TestPopup.ccbi");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<TestPopup*>(scene->getChildren()[0]), nullptr);

    // A root that is a scene is the scene.
    engine::Scene* own = reader.readScene("ccb/Scene.ccbi");
    ASSERT_NE(own, nullptr);
    ASSERT_EQ(own->getChildrenCount(), 1u);
    // Had this root been wrapped too, the only child would be a Scene and the cast would give
    // null.
    EXPECT_NE(dynamic_cast<engine::LayerColor*>(own->getChildren()[0]), nullptr);

    // The scene runs: the popup inside enters with it.
    tester.runScene(scene);
    EXPECT_TRUE(scene->getChildren()[0]->isRunning());
}

// Counts live objects before and after several reads; a reference kept by mistake leaves the final
// count above the baseline.
TEST_F(ReaderBindingTest, EverythingAReadBuiltIsFreedWithTheTree) {
    writeScene("ccb/TestPopup.ccbi", kPopupFile);
    // Empties the pool of what SetUp left there. Objects freed after the baseline was taken would
    // lower the final count and could hide a leak.
    tester.step(1);
    const size_t baseline = Ref::liveCount();
    auto* owner = new TestOwner();
    for (int i = 0; i < 3; ++i) {
        SceneReader reader(library);
        engine::Scene* scene = reader.readScene("ccb/TestPopup.ccbi", owner);
        ASSERT_NE(scene, nullptr);
        // Only the first scene is run and so held by the director. The other two belong to the
        // pool alone and go when it is drained.
        if (i == 0) tester.runScene(scene);
    }
    tester.step(2);
    owner->release();
    // Frees the running scene, which the steps above leave alive; the count can return to the
    // baseline only after this.
    engine::Director::getInstance()->reset();
    EXPECT_EQ(Ref::liveCount(), baseline);
}

// Follows reference counts through registering, replacing and dropping a loader, and checks that
// the list of class names ends as it began.
TEST_F(ReaderTest, LibraryRegistersReplacesAndDropsLoaders) {
    const std::vector<std::string> defaults = library->getClassNames();
    for (const char* name : {"Node", "Layer", "LayerColor", "Scene", "Sprite", "Label", "LabelAtlas", "Menu",
                             "MenuItemSprite", "MenuItemImage", "ControlButton", "Scale9Sprite", "ClippingNode",
                             "DrawNode", "ProgressTimer", "ScrollView", "RenderTexture", "ParticleSystem"}) {
        EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    }
    NodeLoader* first = NodeLoader::loader();
    NodeLoader* second = NodeLoader::loader();
    // The test's own references keep both loaders alive, so their counts can still be read after
    // the library lets go of them.
    first->retain();
    second->retain();
    library->registerNodeLoader("Row", first);
    EXPECT_EQ(first->getReferenceCount(), 3u);  // the test, the pool, the library
    library->registerNodeLoader("Row", second);
    EXPECT_EQ(library->getNodeLoader("Row"), second);
    // Replacing drops the library's reference to the old loader: 3 - 1 = 2, the test and the pool.
    EXPECT_EQ(first->getReferenceCount(), 2u);
    // An empty name and a null loader are both refused, with one error line each.
    library->registerNodeLoader("", first);
    library->registerNodeLoader("Null", nullptr);
    EXPECT_EQ(logs.count("error:NodeLoaderLibrary::registerNodeLoader"), 2u);
    EXPECT_EQ(library->getNodeLoader("Null"), nullptr);
    library->unregisterNodeLoader("Row");
    // Dropping a name that was never registered must leave the others untouched, which the
    // comparison with the defaults below confirms.
    library->unregisterNodeLoader("NeverThere");
    EXPECT_EQ(library->getNodeLoader("Row"), nullptr);
    EXPECT_EQ(library->getClassNames(), defaults);
    EXPECT_EQ(second->getReferenceCount(), 2u);
    first->release();
    second->release();
}

// Sets a spread of layer and node properties in one file and reads each back through its getter.
TEST_F(ReaderTest, CoreKindsAndTheirPropertiesAreBuilt) {
    writeScene("ccb/Kinds.ccbi", R"({
      "root": {"class": "Layer", "properties": {"touchEnabled": true, "swallowsTouches": false}, "children": [
        {"class": "LayerColor", "properties": {
            "name": "dim", "tag": 7, "zOrder": 3, "color": [10, 20, 30], "opacity": 120,
            "contentSize": [200, 100], "anchorPoint": [0.5, 0.5], "ignoreAnchorPointForPosition": false,
            "position": [240, 160], "scale": [2, 0.5], "rotation": 45, "visible": false,
            "cascadeColorEnabled": true, "cascadeOpacityEnabled": true}},
        {"class": "Node", "properties": {"name": "plain", "scale": 3}}
      ]}})");
    SceneReader reader(library);
    auto* layer = dynamic_cast<engine::Layer*>(reader.readNodeGraph("ccb/Kinds.ccbi"));
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_FALSE(layer->isSwallowsTouches());
    // The file gives no contentSize, so the layer has this size without being told.
    EXPECT_EQ(layer->getContentSize(), engine::Size(480, 320));

    auto* dim = dynamic_cast<engine::LayerColor*>(layer->getChildByName("dim"));
    ASSERT_NE(dim, nullptr);
    EXPECT_EQ(dim->getTag(), 7);
    EXPECT_EQ(dim->getLocalZOrder(), 3);
    EXPECT_EQ(layer->getChildren().back(), dim);  // z 3 above the later plain node
    EXPECT_EQ(dim->getColor(), engine::Color3B(10, 20, 30));
    EXPECT_EQ(dim->getOpacity(), 120);
    EXPECT_EQ(dim->getContentSize(), engine::Size(200, 100));
    EXPECT_EQ(dim->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_FALSE(dim->isIgnoreAnchorPointForPosition());
    EXPECT_EQ(dim->getPosition(), engine::Vec2(240, 160));
    // A list of two numbers sets x and y apart; the single number 3 of the plain node sets both.
    EXPECT_EQ(dim->getScaleX(), 2.0f);
    EXPECT_EQ(dim->getScaleY(), 0.5f);
    EXPECT_EQ(dim->getRotation(), 45.0f);
    EXPECT_FALSE(dim->isVisible());
    EXPECT_TRUE(dim->isCascadeColorEnabled());
    EXPECT_TRUE(dim->isCascadeOpacityEnabled());
    Node* plain = layer->getChildByName("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getScaleX(), 3.0f);
    EXPECT_EQ(plain->getScaleY(), 3.0f);
    EXPECT_EQ(logs.count("error:"), 0u);
}

// Each bad value is skipped with its own log line and leaves the default in place, and the read
// still returns the node.
TEST_F(ReaderTest, BadOrUnknownPropertiesAreLoggedAndTheRestApplies) {
    writeScene("ccb/Props.ccbi", R"({"root": {"class": "Node", "unexpected": 1, "properties": {
        "name": 5, "tag": 2.5, "opacity": 300, "color": [1, 2], "position": {"x": 1, "y": 2, "corner": "middle"},
        "contentSize": {"width": 1, "height": 2, "unit": "miles"}, "visible": "yes", "rotation": "ninety",
        "scale": [1, 2, 3], "anchorPoint": [0, 1], "fontSize": 12}}})");
    SceneReader reader(library);
    Node* node = reader.readNodeGraph("ccb/Props.ccbi");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnchorPoint(), engine::Vec2(0, 1));  // the good one applied
    EXPECT_EQ(node->getName(), "");
    EXPECT_EQ(node->getTag(), Node::kInvalidTag);
    // Clamping 300 would also give 255, so it is the log line checked below that shows the value
    // was refused.
    EXPECT_EQ(node->getOpacity(), 255);
    EXPECT_TRUE(node->isVisible());
    for (const char* property :
         {"name", "tag", "opacity", "color", "position", "contentSize", "visible", "rotation", "scale"}) {
        EXPECT_TRUE(
            logs.contains("bad property value, file=ccb/Props.ccbi, class=Node, property=" + std::string(property)))
            << property;
    }
    // A property the class does not have and a stray key beside "class" get messages of their own,
    // apart from the one for bad values.
    EXPECT_TRUE(logs.contains("unknown property, file=ccb/Props.ccbi, class=Node, property=fontSize"));
    EXPECT_TRUE(logs.contains("unknown key, file=ccb/Props.ccbi, in=node, key=unexpected"));
}

}  // namespace
}  // namespace readertest
