/*
 * Checks the node tree: the order of children, lookup and removal, refused additions, conversion
 * between coordinate spaces, cascading opacity and colour, and the helpers that find and print
 * nodes. Most tests build small trees without running a scene, since these results do not depend
 * on frames. The tester is still created first in each test, so the engine is set up before the
 * first node. Expected positions and colours are worked out by hand from the values set just above
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/testing/EngineTester.h"
#include "engine/testing/LogCapture.h"
#include "engine/testing/NodeFinder.h"
#include "engine/testing/SceneDump.h"

namespace {

using namespace engine;
using engine::testing::EngineTester;
using engine::testing::LogCapture;
using engine::testing::NodeFinder;
using engine::testing::SceneDump;

// Lists the names in the order of getChildren, which runs from the lowest z to the highest, so the
// last name is the topmost child.
std::vector<std::string> childNames(const Node* parent) {
    std::vector<std::string> names;
    for (const Node* child : parent->getChildren()) names.push_back(child->getName());
    return names;
}

Node* named(const std::string& name) {
    Node* node = Node::create();
    node->setName(name);
    return node;
}

TEST(NodeTreeTest, ChildrenAreOrderedByZThenArrival) {
    EngineTester tester;
    Node* parent = Node::create();
    parent->addChild(named("a"));
    parent->addChild(named("top"), 999);
    parent->addChild(named("b"));
    // A negative z sorts before the children at 0 even though this one arrived later; those at 0
    // keep their order of arrival, a, b, c.
    parent->addChild(named("under"), -1);
    parent->addChild(named("c"), 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"under", "a", "b", "c", "top"}));

    // Reordering to the same z is a new arrival: the node goes above its equals
    // (how a popup puts itself over the dim layer it just added at its own z).
    parent->reorderChild(parent->getChildByName("a"), 0);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"under", "b", "c", "a", "top"}));
    // A changed z moves the node at once from the end of the list to the front, as -5 lies below
    // -1.
    parent->getChildByName("top")->setLocalZOrder(-5);
    EXPECT_EQ(childNames(parent), (std::vector<std::string>{"top", "under", "b", "c", "a"}));
}

TEST(NodeTreeTest, TagsNamesAndUserDataFindAndRemoveChildren) {
    EngineTester tester;
    Node* parent = Node::create();
    Node* bet = Node::create();
    // The number after the z is the tag; the overload used for the menu takes a name in that
    // place.
    parent->addChild(bet, 999, 987);
    Node* menu = Node::create();
    parent->addChild(menu, 0, "menu");
    int payload = 5;
    // The pointer is handed back as it was given, so the payload has to outlive its use through
    // the node.
    menu->setUserData(&payload);
    menu->setUserInt(3);

    EXPECT_EQ(parent->getChildByTag(987), bet);
    EXPECT_EQ(parent->getChildByName("menu"), menu);
    EXPECT_EQ(parent->getChildByTag(1), nullptr);
    EXPECT_EQ(static_cast<int*>(menu->getUserData()), &payload);
    EXPECT_EQ(menu->getUserInt(), 3);
    EXPECT_EQ(bet->getParent(), parent);

    parent->removeChildByTag(987);
    EXPECT_EQ(parent->getChildByTag(987), nullptr);
    EXPECT_EQ(bet->getParent(), nullptr) << "bet is still alive: the pool holds it until the frame ends";
    parent->removeChildByName("menu");
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST(NodeTreeTest, RefusedAdditionsAreLoggedAndChangeNothing) {
    EngineTester tester;
    LogCapture capture;
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // Refused additions leave both sides as they were: the child keeps its first parent and the
    // second gains nothing. With the two calls below this makes the three logged errors.
    second->addChild(child);  // already has a parent
    first->addChild(first);   // itself
    first->addChild(nullptr);
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
    EXPECT_EQ(first->getChildrenCount(), 1u);
    EXPECT_EQ(capture.count("error:Node::addChild"), 3u);
    second->removeChild(child);  // not its child: ignored
    EXPECT_EQ(child->getParent(), first);
}

TEST(NodeTransformTest, ConvertsBetweenWorldAndNodeSpace) {
    EngineTester tester;
    struct Case {
        const char* what;
        Vec2 position;
        Vec2 anchor;
        bool ignoreAnchor;
        float scaleX, scaleY, rotation;
        Vec2 local;
        Vec2 world;
    };
    const Case cases[] = {
        {"anchor at origin", Vec2(100, 50), Vec2(0, 0), false, 1, 1, 0, Vec2(10, 20), Vec2(110, 70)},
        {"anchor in the middle", Vec2(240, 160), Vec2(0.5f, 0.5f), false, 1, 1, 0, Vec2(0, 0), Vec2(190, 140)},
        {"scaled about the anchor", Vec2(240, 160), Vec2(0.5f, 0.5f), false, 2, 2, 0, Vec2(50, 20), Vec2(240, 160)},
        {"mirrored", Vec2(240, 160), Vec2(0.5f, 0.5f), false, -1, 1, 0, Vec2(0, 20), Vec2(290, 160)},
        {"clockwise quarter turn", Vec2(0, 0), Vec2(0, 0), false, 1, 1, 90, Vec2(10, 0), Vec2(0, -10)},
        // A layer: its origin is placed, but it scales about its centre.
        {"ignored anchor, unscaled", Vec2(30, 40), Vec2(0.5f, 0.5f), true, 1, 1, 0, Vec2(0, 0), Vec2(30, 40)},
        {"ignored anchor, scaled", Vec2(0, 0), Vec2(0.5f, 0.5f), true, 0.5f, 0.5f, 0, Vec2(0, 0), Vec2(25, 10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* parent = Node::create();
        parent->setPosition(Vec2(0, 0));
        Node* node = Node::create();
        node->setContentSize(Size(100, 40));
        node->setAnchorPoint(c.anchor);
        node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
        node->setPosition(c.position);
        node->setScale(c.scaleX, c.scaleY);
        node->setRotation(c.rotation);
        parent->addChild(node);
        EXPECT_TRUE(node->convertToWorldSpace(c.local).fuzzyEquals(c.world, 1e-3f));
        // The inverse is checked with the same pair of points, so each row covers both directions.
        EXPECT_TRUE(node->convertToNodeSpace(c.world).fuzzyEquals(c.local, 1e-3f));
    }
}

TEST(NodeTransformTest, NestedNodesAndBoundingBoxes) {
    EngineTester tester;
    Node* panel = Node::create();
    panel->setPosition(Vec2(100, 100));
    panel->setScale(2.0f);
    Node* button = Node::create();
    button->setContentSize(Size(20, 10));
    button->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    button->setPosition(Vec2(10, 5));
    panel->addChild(button);

    // The AR variants measure from the anchor. The panel doubles the button's (10, 5) and adds its
    // own position: (100 + 20, 100 + 10).
    EXPECT_TRUE(button->convertToWorldSpaceAR(Vec2::ZERO).fuzzyEquals(Vec2(120, 110), 1e-4f));
    EXPECT_TRUE(button->convertToNodeSpaceAR(Vec2(120, 110)).fuzzyEquals(Vec2::ZERO, 1e-4f));
    // The box is in the parent's space, so the panel's scale does not show: the middle at (10, 5)
    // less half the size gives the origin (0, 0).
    EXPECT_EQ(button->getBoundingBox(), Rect(0, 0, 20, 10));
    // The quarter turn swaps width and height about the middle. Rounding in the rotation is why
    // the sizes are compared with a tolerance.
    button->setRotation(90);
    const Rect turned = button->getBoundingBox();
    EXPECT_NEAR(turned.size.width, 10.0f, 1e-4f);
    EXPECT_NEAR(turned.size.height, 20.0f, 1e-4f);
    EXPECT_TRUE(turned.containsPoint(Vec2(10, 5)));
}

TEST(NodeColorTest, OpacityAndColourCascadeOnlyWhereEnabled) {
    EngineTester tester;
    Node* parent = Node::create();
    Node* child = Node::create();
    Node* grandchild = Node::create();
    parent->addChild(child);
    child->addChild(grandchild);
    child->setOpacity(128);
    grandchild->setColor(Color3B(200, 100, 50));

    parent->setOpacity(128);
    parent->setColor(Color3B(128, 255, 0));
    EXPECT_EQ(child->getDisplayedOpacity(), 128) << "no cascade by default";
    EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    // Switching the cascade on reaches existing children at once. Opacities multiply as fractions
    // of 255: 128 x 128 / 255 = 64.25, shown as 64.
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), Color3B(128, 255, 0));
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B(200, 100, 50)) << "the child does not cascade";

    child->setCascadeColorEnabled(true);
    // Each channel is scaled by the child's displayed colour (128, 255, 0): 200 x 128 / 255 = 100,
    // 100 x 255 / 255 = 100 and 50 x 0 = 0.
    EXPECT_EQ(grandchild->getDisplayedColor(), Color3B(100, 100, 0));
    Node* late = Node::create();
    late->setOpacity(200);
    parent->addChild(late);
    // 200 x 128 / 255 = 100.4, shown as 100. The value set on the node itself stays 200, which is
    // what removal brings back.
    EXPECT_EQ(late->getDisplayedOpacity(), 100) << "a new child takes the cascade";
    late->removeFromParent();
    EXPECT_EQ(late->getDisplayedOpacity(), 200) << "a removed child shows its own value again";
    EXPECT_EQ(child->getOpacity(), 128);
}

TEST(NodeTestSupport, FindsNodesAndDumpsTheTree) {
    EngineTester tester;
    Scene* scene = Scene::create();
    LayerColor* dim = LayerColor::create(Color4B(0, 0, 0, 120));
    scene->addChild(dim, 999, 987);
    Node* row = Node::create();
    row->setName("row");
    row->setPosition(Vec2(10, 20));
    row->setVisible(false);
    dim->addChild(row);

    EXPECT_EQ(NodeFinder::findByName(scene, "row"), row);
    EXPECT_EQ(NodeFinder::findByTag(scene, 987), dim);
    EXPECT_EQ(NodeFinder::findByClass<LayerColor>(scene), dim);
    // The three are the scene, the layer and the row: the search includes its starting node and
    // counts subclasses of Node.
    EXPECT_EQ(NodeFinder::findAllByClass<Node>(scene).size(), 3u);
    EXPECT_EQ(NodeFinder::findByName(scene, "missing"), nullptr);
    // Each level is indented by two spaces. The row's line shows its quoted name and the word
    // hidden, and has no tag, anchor, opacity or colour part. The layer's opacity of 120 comes
    // from the alpha of its fill.
    EXPECT_EQ(SceneDump::dump(scene),
              "Scene z=0 pos=(0,0) size=480x320 anchor=(0.5,0.5)\n"
              "  LayerColor tag=987 z=999 pos=(0,0) size=480x320 anchor=(0.5,0.5) opacity=120 color=(0,0,0) "
              "fill=(0,0,0,120)\n"
              "    Node \"row\" z=0 pos=(10,20) size=0x0 hidden\n");
}

}  // namespace
