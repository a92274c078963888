#include "view/PayTableJackpot.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

PayTableJackpot::PayTableJackpot() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("labelJackpotDesc", labelJackpotDesc);
    bindMembers("jackpotSymbol", jackpotSymbols, 5);
}

PayTableJackpot* PayTableJackpot::create() { return createNode<PayTableJackpot>(); }

void PayTableJackpot::onLoaded() {
    // TODO(screens): not built yet; the texts and the five letter images fitted into their holders.
}
