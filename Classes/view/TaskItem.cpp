#include "view/TaskItem.h"

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "view/NodeFactory.h"

TaskItem::TaskItem() : ViewBinder(this, kClassName) {
    bindMember("iconActive", iconActive);
    bindMember("iconInactive", iconInactive);
    bindMember("labelDesc", labelDesc);
    bindMember("iconCoin", iconCoin);
    bindMember("labelCoin", labelCoin);
    bindMember("iconDiamond", iconDiamond);
    bindMember("labelDiamond", labelDiamond);
    bindMember("labelStatus", labelStatus);
    bindMember("collectBtn", collectBtn);
    bindMember("labelCollect", labelCollect);
}

TaskItem* TaskItem::create() { return createNode<TaskItem>(); }
