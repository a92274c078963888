/*
 * Fills a page with the title, the description and a picture for each jackpot letter, all set once
 * when the scene file has loaded.
 */
#include "view/PayTableJackpot.h"

#include "engine/nodes/Label.h"
#include "kzq/core/Localization.h"
#include "logic/SymbolConfig.h"
#include "view/NodeFactory.h"
#include "view/PayTableSymbols.h"

PayTableJackpot::PayTableJackpot() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("labelJackpotDesc", labelJackpotDesc);
    bindMembers("jackpotSymbol", jackpotSymbols, 5);
}

PayTableJackpot* PayTableJackpot::create() { return createNode<PayTableJackpot>(); }

void PayTableJackpot::onLoaded() {
    const kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("paytable.jackpot.title"));
    labelJackpotDesc->setString(texts->getLocalizedString("paytable.jackpot.desc"));
    // Letter 1 in "jackpotSymbol1", and so on to letter 5.
    for (size_t i = 0; i < jackpotSymbols.size(); ++i) {
        // Relies on the five jackpot symbol ids being consecutive: index 0 takes kSymbolJackpot1
        // itself and index 4 the id four above it.
        paytable::placeSymbol(jackpotSymbols[i], kSymbolJackpot1 + static_cast<int>(i), paytable::SymbolFit::Inside);
    }
}
