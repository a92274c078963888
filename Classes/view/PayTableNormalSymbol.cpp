#include "view/PayTableNormalSymbol.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

PayTableNormalSymbol::PayTableNormalSymbol() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMembers("labelPayout", payoutLabels, 8);
    bindMembers("symbol", symbolHolders, 8);
}

PayTableNormalSymbol* PayTableNormalSymbol::create() { return createNode<PayTableNormalSymbol>(); }
