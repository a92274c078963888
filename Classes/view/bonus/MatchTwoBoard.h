// What a match-two game's view shows and plays, shared by its three themed scenes:
// the title, each level's description, its tiles appearing one by one and rocking
// while the player waits, each tap's opening (the value's worth or the next-level
// text), the pulses of a completed pair, then the next level or the pay-in and the end.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Label;
class Node;
class Ref;
}  // namespace engine
class MatchTwoBonusScene;

// What the three views differ in.
struct MatchTwoTheme {
    const char* openedImage;
    // A pressed tile shrinks evenly over 0.5 s as it is (the sea); otherwise it
    // stops rocking and turns edge-on over 0.3 s.
    bool shrinkToHide;
    // A completed pair also plays the win chime.
    bool pairChime;
};

class MatchTwoBoard {
public:
    // Seconds between tiles appearing, between shakes, and of a completed pair's pulses.
    static constexpr float kAppearInterval = 0.1f;
    static constexpr float kShakeInterval = 1.5f;

    MatchTwoBoard(MatchTwoBonusScene& scene, const MatchTwoTheme& theme);

    // The loaded step: the title, every tile's index with all tiles disabled, then
    // the first level. levelButtons' entries become the opened tiles' sprites.
    void load(engine::Label* title, engine::Label* desc, std::vector<std::vector<engine::Node*>>& levelButtons);
    // A tile pressed: it opens and shows the next value of the plan.
    void openTile(engine::Ref* sender);
    // Every button of the current level enabled or disabled (opened sprites are skipped).
    void enableButton(bool enabled);
    // The level's description as shown.
    std::string description() const;

private:
    void startLevel();
    void randomAnimShowSymbol(float dt);
    void allSymbolsShowUp();
    void randomShakeSymbol(float dt);
    void openSymbolHideEnd(engine::Node* tile);
    void openSymbolEffectEnd();
    void matchAnimEnd();
    void endLevel();
    std::vector<engine::Node*>& tiles();

    MatchTwoBonusScene& scene_;
    const MatchTwoTheme& theme_;
    engine::Label* descLabel_ = nullptr;
    std::vector<std::vector<engine::Node*>>* levelButtons_ = nullptr;
    std::vector<engine::Node*> showList_;
    size_t showIndex_ = 0;
    std::vector<engine::Node*> shakeList_;
};
