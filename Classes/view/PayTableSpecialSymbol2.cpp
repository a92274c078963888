#include "view/PayTableSpecialSymbol2.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

PayTableSpecialSymbol2::PayTableSpecialSymbol2() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("flameName", flameName);
    bindMember("jigsawName", jigsawName);
    bindMember("expName", expName);
    bindMember("flameDesc", flameDesc);
    bindMember("jigsawDesc", jigsawDesc);
    bindMember("expDesc", expDesc);
    bindMember("flameSymbol", flameSymbol);
    bindMember("jigsawSymbol", jigsawSymbol);
    bindMember("expSymbol", expSymbol);
}

PayTableSpecialSymbol2* PayTableSpecialSymbol2::create() { return createNode<PayTableSpecialSymbol2>(); }

void PayTableSpecialSymbol2::onLoaded() {
    // TODO(screens): not built yet; the texts and the three symbol images fitted into their holders.
}
