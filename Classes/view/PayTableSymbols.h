// What the pay-table pages share: the machine they describe, a symbol's image
// placed in a holder node of a page, and a symbol's payout text.
#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace engine {
class Node;
class Sprite;
}  // namespace engine
struct SlotConfig;

namespace paytable {

// How an image sits in its holder.
enum class SymbolFit {
    // Scaled to the holder's width, hanging from its top edge.
    HangFromTop,
    // Scaled to fit inside the holder, centred.
    Inside,
    // Scaled to the holder's width, centred.
    Width,
};

// The machine the player is in (or last entered); null before any.
const SlotConfig* currentMachine();
// The image of the current machine's symbol as the holder's child; null (nothing
// added) without a machine or image.
engine::Sprite* placeSymbol(engine::Node* holder, int symbolId, SymbolFit fit);
// One line "run-multiplier" per run length, the longest run first, each ended by a
// line feed; at most kPayoutTextMax characters.
std::string payoutText(const std::map<int32_t, int32_t>& payTable);
constexpr size_t kPayoutTextMax = 254;

}  // namespace paytable
