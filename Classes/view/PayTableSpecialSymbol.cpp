/*
 * Fills a page with the names, descriptions and images of three symbols, then writes the scatter's
 * payout lines from the current machine's configuration. The constructor only registers the
 * members by name; onLoaded uses them directly, so they must be bound before it runs. Names and
 * images come first because the payout step can return early.
 */
#include "view/PayTableSpecialSymbol.h"

#include <string>

#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "logic/SlotConfig.h"
#include "view/NodeFactory.h"
#include "view/PayTableSymbols.h"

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

namespace {

// A name sits this far under its symbol's image.
constexpr float kNameGap = 5.0f;
// The scatter's payout lines are a format of three numbers: scatters, free spins
// and the line feed that ends the line.
constexpr int kLineFeed = 10;
constexpr size_t kScatterPayoutMax = 255;

// The symbol's image hung from the top of its holder, and its name moved under it.
void showSymbol(engine::Node* holder, engine::Label* name, int symbolId) {
    // HangFromTop sets the image's scale, so the drawn height is known only after this call. With
    // the holder at y 200 and an 80-point image scaled by 0.5, the name goes to 200 - 40 - 5 =
    // 155.
    engine::Sprite* image = paytable::placeSymbol(holder, symbolId, paytable::SymbolFit::HangFromTop);
    // Without an image there is no height to measure, and the name keeps its present position.
    if (image == nullptr) return;
    name->setPositionY(holder->getPositionY() - image->getContentSize().height * image->getScale() - kNameGap);
}

}  // namespace

void PayTableSpecialSymbol::onLoaded() {
    const kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("paytable.special.title"));
    bonusName->setString(texts->getLocalizedString("paytable.bonus_symbol"));
    scatterName->setString(texts->getLocalizedString("paytable.scatter_symbol"));
    wildName->setString(texts->getLocalizedString("paytable.wild_symbol"));
    bonusDesc->setString(texts->getLocalizedString("paytable.bonus_desc"));
    scatterDesc->setString(texts->getLocalizedString("paytable.scatter_desc"));
    wildDesc->setString(texts->getLocalizedString("paytable.wild_desc"));
    showSymbol(bonusSymbol, bonusName, kSymbolBonus);
    showSymbol(scatterSymbol, scatterName, kSymbolScatter);
    showSymbol(wildSymbol, wildName, kSymbolWild);

    const SlotConfig* slot = paytable::currentMachine();
    // Without a machine, or without a scatter entry in it, the payout label is left as it was;
    // everything above is already filled in.
    if (slot == nullptr) return;
    const auto scatter = slot->symbols.find(kSymbolScatter);
    if (scatter == slot->symbols.end()) return;
    const std::string format = texts->getLocalizedString("paytable.scatter_payout");
    std::string payouts;
    const auto& table = scatter->second.payTable;
    // Walks the table backwards, so the largest scatter count comes first: keys 3, 4 and 5 give
    // lines for 5, 4 and 3.
    for (auto it = table.rbegin(); it != table.rend(); ++it) {
        payouts += kzq::SafeFormat::format(format, {it->first, it->second, kLineFeed});
    }
    // The limit counts bytes and cuts from the end, so the lines for the largest counts survive.
    if (payouts.size() > kScatterPayoutMax) payouts.resize(kScatterPayoutMax);
    scatterPayout->setString(payouts);
}
