/*
 * Shows a slice of the machine's symbols with their payouts. Loading sets only the title; the
 * owner passes the ids through setSymbols afterwards.
 */
#include "view/PayTableNormalSymbol.h"

#include <algorithm>

#include "engine/nodes/Label.h"
#include "kzq/core/Localization.h"
#include "logic/SlotConfig.h"
#include "view/NodeFactory.h"
#include "view/PayTableSymbols.h"

PayTableNormalSymbol::PayTableNormalSymbol() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMembers("labelPayout", payoutLabels, 8);
    bindMembers("symbol", symbolHolders, 8);
}

PayTableNormalSymbol* PayTableNormalSymbol::create() { return createNode<PayTableNormalSymbol>(); }

void PayTableNormalSymbol::onLoaded() {
    title->setString(kzq::Localization::getInstance()->getLocalizedString("paytable.normal.title"));
}

void PayTableNormalSymbol::setSymbols(const std::vector<int>& symbols) {
    const SlotConfig* slot = paytable::currentMachine();
    if (slot == nullptr) return;
    // Bounded by the shortest list: three ids fill three places, and ids beyond the eighth are
    // ignored.
    const size_t count = std::min({symbols.size(), symbolHolders.size(), payoutLabels.size()});
    for (size_t i = 0; i < count; ++i) {
        const auto symbol = slot->symbols.find(symbols[i]);
        // An id the machine does not know leaves its own place untouched; later symbols keep their
        // positions.
        if (symbol == slot->symbols.end()) continue;
        payoutLabels[i]->setString(paytable::payoutText(symbol->second.payTable));
        paytable::placeSymbol(symbolHolders[i], symbols[i], paytable::SymbolFit::Width);
    }
}
