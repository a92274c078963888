#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReaderFixture.h"
#include "TestViews.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/DrawNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ParticleSystem.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/RenderTexture.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/reader/SceneReader.h"
#include "engine/textures/SpriteFrame.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "engine/ui/ScrollView.h"

namespace readertest {
namespace {

using engine::Control;
using engine::Node;
using engine::Rect;
using engine::SceneReader;
using engine::Size;
using engine::Vec2;

// A view with a real button and a menu item, as a popup is written.
class KindsView : public engine::Layer, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static KindsView* create() {
        auto* view = new KindsView();
        view->init();
        view->autorelease();
        return view;
    }
    bool onAssignMemberVariable(engine::Ref* target, const std::string& name, Node* node) override {
        if (target != this) return false;
        if (name == "okBtn") {
            bindMember(okButton, node);
            return true;
        }
        if (name == "icon") {
            bindMember(icon, node);
            return true;
        }
        return false;
    }
    engine::ControlHandler onResolveControlSelector(engine::Ref* target, const std::string& name) override {
        if (target != this || name != "confirmBtnCallBack") return {};
        return [this](engine::Ref*, Control::EventType event) {
            calls.push_back(event == Control::EventType::TOUCH_DOWN ? "confirm:down" : "confirm:up");
        };
    }
    engine::MenuItemHandler onResolveMenuItemSelector(engine::Ref* target, const std::string& name) override {
        if (target != this || name != "menuCallBack") return {};
        return [this](engine::Ref* sender) { calls.push_back("menu:" + static_cast<Node*>(sender)->getName()); };
    }

    engine::ControlButton* okButton = nullptr;  // held
    engine::Sprite* icon = nullptr;             // held
    std::vector<std::string> calls;

protected:
    ~KindsView() override {
        if (okButton) okButton->release();
        if (icon) icon->release();
    }
};

class KindsViewLoader : public engine::LayerLoader {
public:
    static KindsViewLoader* loader() {
        auto* loader = new KindsViewLoader();
        loader->autorelease();
        return loader;
    }
    Node* createNode(Node*, SceneReader*) override { return KindsView::create(); }
};

const char* const kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>a.png</key><dict>
      <key>frame</key><string>{{0,0},{4,2}}</string><key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/><key>sourceSize</key><string>{4,2}</string></dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string></dict>
</dict></plist>)";

const char* const kKindsFile = R"({"root": {"class": "KindsView", "properties": {"name": "root"}, "children": [
  {"class": "Sprite", "member": "icon", "properties": {"name": "sprite",
      "spriteFrame": {"plist": "img/sheet.plist", "frame": "a.png"}, "flippedX": true, "position": [10, 10]}},
  {"class": "Sprite", "properties": {"name": "fileSprite", "spriteFrame": "img/close.png"}},
  {"class": "Label", "properties": {"name": "label", "string": "Hello", "fontName": "Arial", "fontSize": 20,
      "dimensions": [200, 0], "horizontalAlignment": "center", "verticalAlignment": "bottom"}},
  {"class": "LabelAtlas", "properties": {"name": "digits", "string": "123", "charMapFile": "img/digits.png",
      "itemWidth": 15, "itemHeight": 20, "startCharMap": "0"}},
  {"class": "Menu", "properties": {"name": "menu", "position": [0, 0]}, "children": [
    {"class": "MenuItemImage", "properties": {"name": "item", "normalImage": "img/close.png",
        "selectedImage": "img/close.png", "menuSelector": "menuCallBack", "position": [100, 250]}}]},
  {"class": "ControlButton", "member": "okBtn", "properties": {"name": "button",
      "title": {"normal": "OK", "disabled": "No"}, "titleColor": {"normal": [1, 2, 3]}, "titleFontName": "Arial",
      "titleFontSize": 18, "background": {"normal": "img/close.png", "highlighted": {"plist": "img/sheet.plist", "frame": "a.png"}},
      "capInsets": [4, 4, 8, 8], "preferredSize": [120, 40],
      "position": [240, 60],
      "controlSelector": {"name": "confirmBtnCallBack", "events": ["touchDown", "touchUpInside"]}}},
  {"class": "Scale9Sprite", "properties": {"name": "patch", "spriteFrame": "img/bar.png",
      "capInsets": [10, 5, 180, 10], "preferredSize": {"width": 50, "height": 100, "unit": "percent"},
      "visible": false}},
  {"class": "ClippingNode", "properties": {"name": "clip", "stencil": [[0, 0], [100, 0], [100, 50]],
      "alphaThreshold": 0.5, "inverted": true}, "children": [{"class": "Node"}]},
  {"class": "DrawNode", "properties": {"name": "shapes", "polygons": [{"points": [[0, 0], [10, 0], [10, 10]],
      "fillColor": [255, 0, 0, 255], "borderWidth": 1, "borderColor": [0, 0, 0, 255]}]}},
  {"class": "ProgressTimer", "properties": {"name": "bar", "sprite": "img/bar.png", "type": "bar",
      "midpoint": [0, 0.5], "barChangeRate": [1, 0], "percentage": 40}},
  {"class": "ScrollView", "properties": {"name": "scroll", "viewSize": [300, 200], "contentSize": [300, 600],
      "direction": "vertical", "bounceable": false, "clippingToBounds": true, "position": [0, -1000]},
   "children": [{"class": "Node", "properties": {"name": "row",
      "position": {"x": 50, "y": 0, "corner": "topLeft", "unit": "percent"}}}]},
  {"class": "RenderTexture", "properties": {"name": "canvas", "textureSize": [32, 16],
      "clearColor": [0, 0, 255, 255]}},
  {"class": "ParticleSystem", "properties": {"name": "sparks", "file": "particles/missing.plist",
      "totalParticles": 30, "duration": 0.5, "life": 0.25, "emissionRate": 60, "autoRemoveOnFinish": true}}
]}})";

class NodeKindTest : public ReaderTest {
protected:
    void SetUp() override {
        ReaderTest::SetUp();
        library->registerNodeLoader("KindsView", KindsViewLoader::loader());
        writeScene("img/sheet.plist", kSheet);
        writeScene("ccb/Kinds.ccbi", kKindsFile);
    }
    template <class T>
    T* child(Node* root, const std::string& name) {
        auto* found = dynamic_cast<T*>(root->getChildByName(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_F(NodeKindTest, EveryKindIsBuiltWithItsProperties) {
    tester.runScene(engine::Scene::create());
    SceneReader reader(library);
    auto* view = dynamic_cast<KindsView*>(reader.readNodeGraph("ccb/Kinds.ccbi"));
    ASSERT_NE(view, nullptr);
    tester.runningScene()->addChild(view);
    EXPECT_EQ(logs.count("error:"), 1u);  // the particle file is missing
    EXPECT_TRUE(logs.contains("error:ParticleSystem::create"));

    auto* sprite = child<engine::Sprite>(view, "sprite");
    EXPECT_EQ(view->icon, sprite);
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getContentSize(), Size(4, 2));
    auto* fileSprite = child<engine::Sprite>(view, "fileSprite");
    EXPECT_EQ(fileSprite->getContentSize(), Size(40, 30));  // the placeholder of the manifest size
    EXPECT_TRUE(fileSprite->isPlaceholder());

    auto* label = child<engine::Label>(view, "label");
    EXPECT_EQ(label->getString(), "Hello");
    EXPECT_EQ(label->getSystemFontName(), "Arial");
    EXPECT_EQ(label->getSystemFontSize(), 20.0f);
    EXPECT_EQ(label->getDimensions(), Size(200, 0));
    EXPECT_EQ(label->getHorizontalAlignment(), engine::TextHAlignment::CENTER);
    EXPECT_EQ(label->getVerticalAlignment(), engine::TextVAlignment::BOTTOM);
    auto* digits = child<engine::LabelAtlas>(view, "digits");
    EXPECT_EQ(digits->getString(), "123");
    EXPECT_EQ(digits->getItemWidth(), 15);
    EXPECT_EQ(digits->getItemHeight(), 20);
    EXPECT_EQ(digits->getStartCharMap(), '0');

    auto* button = child<engine::ControlButton>(view, "button");
    EXPECT_EQ(view->okButton, button);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "OK");
    EXPECT_EQ(button->getTitleForState(Control::State::DISABLED), "No");
    EXPECT_EQ(button->getTitleColorForState(Control::State::NORMAL), engine::Color3B(1, 2, 3));
    EXPECT_EQ(button->getPreferredSize(), Size(120, 40));
    ASSERT_NE(button->getBackgroundSpriteForState(Control::State::NORMAL), nullptr);
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::NORMAL)->getCapInsets(), Rect(4, 4, 8, 8));
    ASSERT_NE(button->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED), nullptr);
    EXPECT_EQ(button->getBackgroundSpriteForState(Control::State::HIGH_LIGHTED)->getOriginalSize(), Size(4, 2));

    auto* patch = child<engine::Scale9Sprite>(view, "patch");
    EXPECT_EQ(patch->getPreferredSize(), Size(240, 320));
    EXPECT_EQ(patch->getCapInsets(), Rect(10, 5, 180, 10));
    EXPECT_EQ(patch->getOriginalSize(), Size(200, 20));

    auto* clip = child<engine::ClippingNode>(view, "clip");
    auto* stencil = dynamic_cast<engine::DrawNode*>(clip->getStencil());
    ASSERT_NE(stencil, nullptr);
    ASSERT_EQ(stencil->getPolygons().size(), 1u);
    EXPECT_EQ(stencil->getPolygons()[0].corners.size(), 3u);
    EXPECT_EQ(clip->getAlphaThreshold(), 0.5f);
    EXPECT_TRUE(clip->isInverted());
    EXPECT_EQ(clip->getChildrenCount(), 1u);
    auto* shapes = child<engine::DrawNode>(view, "shapes");
    ASSERT_EQ(shapes->getPolygons().size(), 1u);
    EXPECT_EQ(shapes->getPolygons()[0].borderWidth, 1.0f);
    EXPECT_EQ(shapes->getPolygons()[0].fill.r, 1.0f);

    auto* bar = child<engine::ProgressTimer>(view, "bar");
    EXPECT_EQ(bar->getPercentage(), 40.0f);
    EXPECT_EQ(bar->getMidpoint(), Vec2(0, 0.5f));
    EXPECT_EQ(bar->getBarChangeRate(), Vec2(1, 0));
    EXPECT_EQ(bar->getSprite()->getContentSize(), Size(200, 20));

    auto* scroll = child<engine::ScrollView>(view, "scroll");
    EXPECT_EQ(scroll->getViewSize(), Size(300, 200));
    EXPECT_EQ(scroll->getContainer()->getContentSize(), Size(300, 600));
    EXPECT_EQ(scroll->getDirection(), engine::ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(scroll->isBounceable());
    Node* row = scroll->getContainer()->getChildByName("row");
    ASSERT_NE(row, nullptr);  // in the container, laid out against its size
    EXPECT_EQ(row->getPosition(), Vec2(150, 600));

    auto* canvas = child<engine::RenderTexture>(view, "canvas");
    EXPECT_EQ(canvas->getImage().getWidth(), 32);
    EXPECT_EQ(canvas->getImage().getHeight(), 16);
    EXPECT_EQ(canvas->getImage().pixelAt(5, 5), 0x0000ffffu);

    auto* sparks = child<engine::ParticleSystem>(view, "sparks");
    EXPECT_EQ(sparks->getTotalParticles(), 30);
    EXPECT_EQ(sparks->getDuration(), 0.5f);
    EXPECT_EQ(sparks->getLife(), 0.25f);
    EXPECT_TRUE(sparks->isAutoRemoveOnFinish());
    tester.advance(1.5);
    EXPECT_EQ(view->getChildByName("sparks"), nullptr);  // removed itself when done

    // The bound selectors answer taps: the button for its two events, the item once.
    tester.tap(Vec2(240, 60));
    tester.tap(Vec2(100, 250));
    EXPECT_EQ(view->calls, (std::vector<std::string>{"confirm:down", "confirm:up", "menu:item"}));
}

TEST_F(NodeKindTest, EveryKindReadAndRunIsFreedWithItsTree) {
    tester.runScene(engine::Scene::create());
    tester.step(1);
    const size_t baseline = engine::Ref::liveCount();
    for (int i = 0; i < 2; ++i) {
        SceneReader reader(library);
        Node* view = reader.readNodeGraph("ccb/Kinds.ccbi");
        ASSERT_NE(view, nullptr);
        tester.runningScene()->addChild(view);
        tester.advance(0.5);
        tester.tap(Vec2(240, 60));
        view->removeFromParent();
    }
    engine::Director::getInstance()->reset();
    emptyCaches();
    EXPECT_EQ(engine::Ref::liveCount(), baseline - 1);  // the scene of the test went with the reset
}

TEST_F(NodeKindTest, BadValuesOfTheKindsAreLoggedAndSkipped) {
    struct Case {
        const char* entry;
        const char* property;
    };
    const Case cases[] = {
        {R"({"class": "Sprite", "properties": {"spriteFrame": {"plist": "img/sheet.plist", "frame": "zz.png"}}})",
         "spriteFrame"},
        {R"({"class": "Sprite", "properties": {"spriteFrame": 3}})", "spriteFrame"},
        {R"({"class": "Label", "properties": {"horizontalAlignment": "justify"}})", "horizontalAlignment"},
        {R"({"class": "Label", "properties": {"fontSize": -1}})", "fontSize"},
        {R"({"class": "LabelAtlas", "properties": {"charMapFile": "img/d.png", "itemWidth": 0}})", "itemWidth"},
        {R"({"class": "LabelAtlas", "properties": {"startCharMap": "01"}})", "startCharMap"},
        {R"({"class": "ControlButton", "properties": {"title": {"pressed": "x"}}})", "title"},
        {R"({"class": "ControlButton", "properties": {"controlSelector": {"name": "a", "events": ["tap"]}}})",
         "controlSelector"},
        {R"({"class": "ControlButton", "properties": {"controlSelector": {"name": "a", "target": "parent"}}})",
         "controlSelector"},
        {R"({"class": "MenuItemImage", "properties": {"menuSelector": 7}})", "menuSelector"},
        {R"({"class": "Scale9Sprite", "properties": {"capInsets": [1, 2, -3, 4]}})", "capInsets"},
        {R"({"class": "ClippingNode", "properties": {"stencil": [[0, 0], [1, 1]]}})", "stencil"},
        {R"({"class": "ClippingNode", "properties": {"alphaThreshold": 2}})", "alphaThreshold"},
        {R"({"class": "DrawNode", "properties": {"polygons": [{"points": [[0, 0], [1, 1], [2, 0]],
            "fillColor": [1, 2, 3]}]}})",
         "polygons"},
        {R"({"class": "ProgressTimer", "properties": {"type": "radial"}})", "type"},
        {R"({"class": "ProgressTimer", "properties": {"percentage": 101}})", "percentage"},
        {R"({"class": "ScrollView", "properties": {"direction": "diagonal"}})", "direction"},
        {R"({"class": "RenderTexture", "properties": {"clearColor": [0, 0, 0]}})", "clearColor"},
        {R"({"class": "ParticleSystem", "properties": {"duration": -2}})", "duration"},
    };
    for (const Case& c : cases) {
        logs.clear();
        writeScene("ccb/Bad.ccbi", std::string(R"({"root": {"class": "Node", "children": [)") + c.entry + "]}}");
        SceneReader reader(library);
        Node* root = reader.readNodeGraph("ccb/Bad.ccbi");
        ASSERT_NE(root, nullptr) << c.entry;
        EXPECT_EQ(root->getChildrenCount(), 1u) << c.entry;
        EXPECT_TRUE(logs.contains(std::string("bad property value, file=ccb/Bad.ccbi, class=")));
        EXPECT_TRUE(logs.contains(std::string("property=") + c.property)) << c.entry;
    }
}

TEST_F(NodeKindTest, OwnerBoundButtonOfARowCallsTheOwner) {
    // The shop's rows: each row's button goes to the popup that reads the rows.
    writeScene("ccb/ShopItem.ccbi", R"({"root": {"class": "Node", "properties": {
        "contentSize": {"width": 100, "height": 100, "unit": "percent"}}, "children": [
      {"class": "ControlButton", "member": "collectBtn", "memberTarget": "owner", "properties": {
          "name": "row button", "preferredSize": [60, 30], "position": {"x": 50, "y": 50, "unit": "percent"},
          "controlSelector": {"name": "collectBtnCallBack", "target": "owner"}}}]}})");
    auto* owner = new TestOwner();
    tester.runScene(engine::Scene::create());
    engine::NodeLoader* rowLoader = library->getNodeLoader("Node");
    Node* row = rowLoader->readNodeGraph(library, "ccb/ShopItem.ccbi", owner, Size(200, 40));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(owner->collect, nullptr);  // the owner binds TestButton members only: of another kind
    tester.runningScene()->addChild(row);
    tester.tap(Vec2(100, 20));
    EXPECT_EQ(owner->pressed, (std::vector<std::string>{"row button"}));
    row->removeFromParent();
    owner->release();
}

}  // namespace
}  // namespace readertest
