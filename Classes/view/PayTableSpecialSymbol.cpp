#include "view/PayTableSpecialSymbol.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

PayTableSpecialSymbol::PayTableSpecialSymbol() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("bonusName", bonusName);
    bindMember("scatterName", scatterName);
    bindMember("wildName", wildName);
    bindMember("bonusDesc", bonusDesc);
    bindMember("scatterDesc", scatterDesc);
    bindMember("wildDesc", wildDesc);
    bindMember("scatterPayout", scatterPayout);
    bindMember("bonusSymbol", bonusSymbol);
    bindMember("scatterSymbol", scatterSymbol);
    bindMember("wildSymbol", wildSymbol);
}

PayTableSpecialSymbol* PayTableSpecialSymbol::create() { return createNode<PayTableSpecialSymbol>(); }

void PayTableSpecialSymbol::onLoaded() {
    // TODO(screens): not built yet; the texts, the three symbol images hung in their holders, the names moved under
    // them and the scatter's payouts.
}
