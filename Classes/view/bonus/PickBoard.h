// What a pick game's view shows and plays, shared by its three themed scenes: the
// rule and the running win, the closed symbols that rock while the player waits,
// each tap's opening (flip, prize or end mark, the floating amount, the count), and
// at the second end mark the rest of the list on the symbols left, then the end.
#pragma once

#include <cstdint>
#include <vector>

#include "kzq/ui/TickDigit.h"

namespace engine {
class ControlButton;
class Label;
class Node;
class Ref;
class Sprite;
}  // namespace engine
namespace kzq {
class WEvent;
}
class ChooseBonusScene;

// What the three views differ in.
struct PickTheme {
    const char* closedImage;
    const char* openedImage;
    const char* endMarkImage;
    // The localized name of the end mark in the rule.
    const char* endMarkTextKey;
    // Prize texts in black; otherwise the label's own colour.
    bool blackPrizeText;
    // Played after every shake; null for none.
    const char* shakeSound;
};

class PickBoard {
public:
    // Seconds between shakes, and from the last opening to the end.
    static constexpr float kShakeInterval = 1.5f;
    static constexpr float kEndDelay = 4.0f;

    PickBoard(ChooseBonusScene& scene, const PickTheme& theme);
    ~PickBoard();
    PickBoard(const PickBoard&) = delete;
    PickBoard& operator=(const PickBoard&) = delete;

    // The view's loaded step with its bound members: the rule, "$0", the symbols'
    // indices, the counter's listener and the shake timer. symbolButtons entries
    // become null as their symbols open.
    void load(engine::Label* title, engine::Label* win, std::vector<engine::ControlButton*>& symbolButtons,
              const std::vector<engine::Sprite*>& markSprites);
    // A tap on a closed symbol: reveals the next entry of the list there.
    void openSymbol(engine::Ref* sender);
    // Every symbol still on the board enabled or disabled.
    void enableChoose(bool enabled);
    // The symbols not tapped yet, in board order.
    const std::vector<engine::ControlButton*>& closedSymbols() const { return closed_; }
    // The counter of the win shown.
    const kzq::TickDigit& winDigit() const { return winDigit_; }

private:
    void playSymbolAnim(int index, int64_t prize, bool chosen);
    void symbolFlipOutEnd(engine::Node* cover);
    void symbolFlipInEnd(engine::Node* face);
    void symbolScaleEnd(engine::Node* node);
    void markMoveEnd(engine::Node* node);
    void digitMoveEnd(engine::Node* node);
    void openSymbolEnd();
    void randomShakeSymbol(float dt);
    void onTickShowWin(kzq::WEvent* event);
    engine::Label* prizeLabel(int64_t prize, const char* prefix) const;

    ChooseBonusScene& scene_;
    const PickTheme& theme_;
    engine::Label* winLabel_ = nullptr;
    std::vector<engine::ControlButton*>* symbolButtons_ = nullptr;
    std::vector<engine::Sprite*> markSprites_;
    std::vector<engine::ControlButton*> closed_;
    kzq::TickDigit winDigit_;
};
