/*
 * Fills in one lobby page for its base class SlotNode by handing out constants: the overrides
 * return the first machine id, the positions and the width from the tables below. initUI runs the
 * base's initUI first and then adds what this page alone has, two gates and a sign. Only the back
 * gate reacts to a press, which goes through prevGateBtnCallBack to changeLobbyPage(-1).
 */
#include "view/SlotNode2.h"

#include <iterator>

#include "engine/nodes/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "view/NodeFactory.h"

namespace {

constexpr int kStartSlotId = 7;
constexpr float kContainerWidth = 1670.0f;
constexpr engine::Vec2 kBackGate(75.0f, 125.0f);
constexpr engine::Vec2 kClosedGate(1590.0f, 125.0f);
constexpr engine::Vec2 kComingSoon(1590.0f, 135.0f);
constexpr engine::Vec2 kTiles[] = {{263, 125}, {531, 125}, {799, 125}, {1065, 125}, {1333, 125}};
// Five runs of ten points, each run filling the gap to the right of one tile. Indexes 0 to 9 span
// x 332 to 458, between the tiles at 263 and 531; the last run leads from the tile at 1333 to the
// closed gate at 1590. Moving a tile means moving its run too.
constexpr engine::Vec2 kStars[SlotNode::kStarCount] = {
    {332, 94},   {342, 112},  {354, 124},  {368, 134},  {384, 142},  {402, 147},  {418, 138},  {432, 124},  {446, 114},
    {458, 104},  {600, 135},  {614, 122},  {628, 110},  {642, 99},   {656, 88},   {670, 99},   {684, 110},  {698, 120},
    {712, 130},  {726, 140},  {868, 88},   {882, 102},  {896, 115},  {910, 128},  {924, 138},  {938, 148},  {952, 138},
    {966, 128},  {978, 115},  {992, 102},  {1134, 125}, {1148, 135}, {1162, 147}, {1176, 135}, {1190, 125}, {1204, 113},
    {1218, 101}, {1232, 89},  {1246, 101}, {1260, 115}, {1402, 115}, {1416, 101}, {1430, 89},  {1444, 101}, {1458, 113},
    {1472, 125}, {1486, 135}, {1500, 147}, {1514, 135}, {1528, 125}};

void addSprite(engine::Node* parent, const char* image, const char* name, const engine::Vec2& point) {
    // An image that cannot be created is left out and the rest of the page still builds.
    if (engine::Sprite* sprite = engine::Sprite::create(image)) {
        sprite->setName(name);
        sprite->setPosition(point);
        parent->addChild(sprite);
    }
}

}  // namespace

SlotNode2* SlotNode2::create() { return createNode<SlotNode2>(); }

void SlotNode2::initUI() {
    SlotNode::initUI();
    addGate(kBackGate, "prevGate", [this] { prevGateBtnCallBack(); });
    // Machines to come: a closed gate without a button.
    addSprite(getScrollView(), "img/ui/lobby/gate_inactive.png", "closedGate", kClosedGate);
    addSprite(getScrollView(), "img/ui/lobby/coming-soon.png", "comingSoon", kComingSoon);
}

int SlotNode2::getStartSlotId() const { return kStartSlotId; }

// Counted from the table, so a sixth tile raises the count by itself; five tiles from id 7 give
// machines 7 to 11.
int SlotNode2::getSlotCount() const { return static_cast<int>(std::size(kTiles)); }

// The index is not checked: it must lie in 0 to getSlotCount() - 1.
engine::Vec2 SlotNode2::getSlotIconPos(int index) const { return kTiles[index]; }

int SlotNode2::getStarCount() const { return kStarCount; }

engine::Vec2 SlotNode2::getStarPos(int index) const { return kStars[index]; }

float SlotNode2::getContainerWidth() const { return kContainerWidth; }

void SlotNode2::prevGateBtnCallBack() { changeLobbyPage(-1); }
