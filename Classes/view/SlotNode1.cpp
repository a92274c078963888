/*
 * Supplies the first page's fixed ids, positions and strip width to SlotNode, which does the
 * building, and adds one gate leading a page forward.
 */
#include "view/SlotNode1.h"

#include <iterator>

#include "view/NodeFactory.h"

namespace {

constexpr int kStartSlotId = 1;
constexpr float kContainerWidth = 1650.0f;
constexpr engine::Vec2 kNextGate(1570.0f, 125.0f);
// The length of this table is the machine count, so another entry also claims the next id, here 7.
constexpr engine::Vec2 kTiles[] = {{113, 125}, {311, 125}, {509, 125}, {777, 125}, {1045, 125}, {1313, 125}};
// Runs of 5, 5, 10, 10, 10 and 10 diamonds follow the six tiles. The order is the level order, and
// a missing entry would be zero-filled and land at the strip's origin.
constexpr engine::Vec2 kStars[SlotNode::kStarCount] = {
    {182, 130},  {196, 120},  {210, 110},  {224, 120},  {238, 130},  {380, 110},  {394, 120},  {408, 130},  {422, 120},
    {436, 110},  {578, 115},  {592, 101},  {606, 89},   {620, 101},  {634, 113},  {648, 125},  {662, 135},  {676, 147},
    {690, 135},  {704, 125},  {846, 135},  {860, 122},  {874, 110},  {888, 99},   {902, 88},   {916, 99},   {930, 110},
    {944, 120},  {958, 130},  {972, 140},  {1114, 88},  {1128, 102}, {1142, 115}, {1156, 128}, {1170, 138}, {1184, 148},
    {1198, 138}, {1212, 128}, {1226, 115}, {1240, 102}, {1382, 125}, {1396, 135}, {1410, 147}, {1424, 135}, {1438, 125},
    {1452, 113}, {1466, 101}, {1480, 89},  {1494, 101}, {1508, 115}};

}  // namespace

SlotNode1* SlotNode1::create() { return createNode<SlotNode1>(); }

void SlotNode1::initUI() {
    SlotNode::initUI();
    addGate(kNextGate, "nextGate", [this] { nextGateBtnCallBack(); });
}

int SlotNode1::getStartSlotId() const { return kStartSlotId; }

int SlotNode1::getSlotCount() const { return static_cast<int>(std::size(kTiles)); }

// The index is not checked; it must lie in 0 to getSlotCount() - 1.
engine::Vec2 SlotNode1::getSlotIconPos(int index) const { return kTiles[index]; }

int SlotNode1::getStarCount() const { return kStarCount; }

engine::Vec2 SlotNode1::getStarPos(int index) const { return kStars[index]; }

float SlotNode1::getContainerWidth() const { return kContainerWidth; }

void SlotNode1::nextGateBtnCallBack() { changeLobbyPage(+1); }
