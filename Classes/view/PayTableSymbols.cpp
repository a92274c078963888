/*
 * Looks up the current machine through the game singleton, places scaled symbol images into holder
 * nodes and turns a pay table into text. The machine is read anew on each placement, so an image
 * follows whichever machine is current at that moment.
 */
#include "view/PayTableSymbols.h"

#include <algorithm>
#include <cstdio>

#include "engine/nodes/Sprite.h"
#include "logic/Game.h"
#include "logic/SlotConfig.h"

namespace paytable {

const SlotConfig* currentMachine() { return Game::getInstance()->curSlotConfig; }

engine::Sprite* placeSymbol(engine::Node* holder, int symbolId, SymbolFit fit) {
    const SlotConfig* slot = currentMachine();
    if (holder == nullptr || slot == nullptr) return nullptr;
    engine::Sprite* image = engine::Sprite::create(slot->getSymbolImage(symbolId));
    if (image == nullptr) return nullptr;
    const engine::Size box = holder->getContentSize();
    const engine::Size size = image->getContentSize();
    // An image without width or height would divide by zero, so that ratio falls back to 1.
    const float byWidth = size.width > 0 ? box.width / size.width : 1.0f;
    const float byHeight = size.height > 0 ? box.height / size.height : 1.0f;
    switch (fit) {
        case SymbolFit::HangFromTop:
            image->setScale(byWidth);
            image->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
            image->setPosition(engine::Vec2(box.width / 2, box.height));
            break;
        case SymbolFit::Inside:
            // A 100 by 50 holder and a 200 by 200 image give ratios 0.5 and 0.25; 0.25 wins and
            // the image becomes 50 by 50.
            image->setScale(std::min(byWidth, byHeight));
            image->setPosition(engine::Vec2(box.width / 2, box.height / 2));
            break;
        case SymbolFit::Width:
            image->setScale(byWidth);
            image->setPosition(engine::Vec2(box.width / 2, box.height / 2));
            break;
    }
    holder->addChild(image);
    return image;
}

std::string payoutText(const std::map<int32_t, int32_t>& payTable) {
    std::string text;
    // Reverse key order: {3: 5, 4: 20} becomes "4-20", then "3-5".
    for (auto it = payTable.rbegin(); it != payTable.rend(); ++it) {
        char line[32];
        std::snprintf(line, sizeof(line), "%d-%d%c", it->first, it->second, '\n');
        text += line;
    }
    if (text.size() > kPayoutTextMax) text.resize(kPayoutTextMax);
    return text;
}

}  // namespace paytable
