/*
 * Fills a page with the names, descriptions and images of three symbols. The constructor registers
 * the members by name, and onLoaded, which needs them bound, sets the texts and hands each holder
 * to paytable::placeSymbol.
 */
#include "view/PayTableSpecialSymbol2.h"

#include "engine/nodes/Label.h"
#include "kzq/core/Localization.h"
#include "logic/SymbolConfig.h"
#include "view/NodeFactory.h"
#include "view/PayTableSymbols.h"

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
    const kzq::Localization* texts = kzq::Localization::getInstance();
    // The same title as the first page of special symbols.
    title->setString(texts->getLocalizedString("paytable.special.title"));
    flameName->setString(texts->getLocalizedString("paytable.flame_symbol"));
    jigsawName->setString(texts->getLocalizedString("paytable.jigsaw_symbol"));
    expName->setString(texts->getLocalizedString("paytable.exp_symbol"));
    flameDesc->setString(texts->getLocalizedString("paytable.flame_desc"));
    jigsawDesc->setString(texts->getLocalizedString("paytable.jigsaw_desc"));
    expDesc->setString(texts->getLocalizedString("paytable.exp_desc"));
    // Inside takes the smaller of the two scale ratios, so an image does not spill out of its
    // holder in either direction. The returned sprites are not needed, since the names keep their
    // places here. When there is no machine or image, the holder gains no child and the texts
    // still show.
    paytable::placeSymbol(flameSymbol, kSymbolFlame, paytable::SymbolFit::Inside);
    paytable::placeSymbol(jigsawSymbol, kSymbolJigsaw, paytable::SymbolFit::Inside);
    paytable::placeSymbol(expSymbol, kSymbolExp, paytable::SymbolFit::Inside);
}
