// The double-up card game, built in code: each round one open dealer card and
// eight face-down guess cards; the upper row wins on the dealer's colour (the
// stake doubles), the lower on its suit (it quadruples), a wrong card loses it.
// The stake is Game's lastWinCoins and the coins change at every guess.
#pragma once

#include <memory>
#include <vector>

#include "engine/nodes/Layer.h"
#include "kzq/ui/TickDigit.h"
#include "view/bonus/logic/DoubleUpGame.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Node;
class Ref;
class Scene;
class Sprite;
}  // namespace engine
namespace kzq {
class WEvent;
}

class DoubleWinScene : public engine::Layer {
public:
    // A new autoreleased scene holding the game; the scene alone when it cannot be built.
    static engine::Scene* scene();
    // A new autoreleased game; null when it cannot be built.
    static DoubleWinScene* create();
    ~DoubleWinScene() override;

    // The layer's initialisation, the screen and the first deal, touch input on;
    // false when the layer's fails.
    bool init() override;
    // The entering transition is over: the music, looping.
    void onEnterTransitionDidFinish() override;
    // The music stops (its data kept), then the layer leaves.
    void onExit() override;
    // Claims every touch that reaches the layer; the buttons work through their menus.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The buttons: leave with the stake, play the next round with it, guess a card.
    void takeBtnCallBack(engine::Ref* sender);
    void doubleBtnCallBack(engine::Ref* sender);
    void guessBtnCallBack(engine::Ref* sender);
    // Take and double enabled or disabled.
    void enableButton(bool enabled);
    // Guess card i's place (design points): (150 + 91 (i mod 4), 95 + 133 (i div 4)).
    engine::Vec2 getGuessPokerPos(int index) const;

    // Read by tests.
    const DoubleUpGame& game() const { return game_; }
    engine::MenuItemImage* takeButton = nullptr;
    engine::MenuItemImage* doubleButton = nullptr;
    engine::Label* winLabel = nullptr;
    engine::Label* doubleHintLabel = nullptr;
    engine::Label* quadHintLabel = nullptr;
    engine::Sprite* dealerSprite = nullptr;
    std::vector<engine::Sprite*> cardSprites;
    std::vector<engine::MenuItemImage*> cardButtons;
    std::vector<engine::Menu*> cardMenus;

    // Members null; create() builds it.
    DoubleWinScene() = default;

private:
    void initUI();
    void initRound();
    void showDoubleHint();
    void showQuadHint();
    // Sprites shown and buttons hidden, or the reverse.
    void showGuessPokers(bool sprites);
    void showWinCoin(bool animate);
    engine::Sprite* createPokerSprite(int value, engine::Sprite* sprite);
    void onTickShowCoin(kzq::WEvent* event);
    void initOpenFlipOutEnd(engine::Node* card);
    void shufflePokers();
    void initCloseFlipOutEnd(engine::Node* card);
    void initRoundReady();
    void guessOpenFlipOutEnd(engine::Node* card);
    void guessOpenFlipInEnd(engine::Node* card);
    void allOpenFlipOutEnd(engine::Node* card);
    void animEnd();
    void gameEnd();
    // Leaves through the game core, once.
    void leave();
    int valueOf(const engine::Node* card) const;
    float radiusOf(const engine::Node* card) const;

    DoubleUpGame game_;
    // 18: winLabel's font size and its largest when fitted.
    float winLabelFontSize_ = 18.0f;
    int chosenIndex_ = 0;
    kzq::TickDigit winDigit_;
    bool canLeave_ = false;
    bool left_ = false;
};
