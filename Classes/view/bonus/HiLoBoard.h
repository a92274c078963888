// What a hi-lo game's view shows and plays, shared by its two themed scenes: the
// rule and the win table for the bet, the rolling digit of 25 steps that settles
// on each next digit, the rows lit by right guesses, the music, and the end 3 s
// after the pay-in.
#pragma once

#include <vector>

namespace engine {
class ControlButton;
class Label;
class LabelAtlas;
class Sprite;
}  // namespace engine
class HiLoBonusScene;

// What the two views differ in.
struct HiLoTheme {
    // The rolling digit's height (design points).
    float digitY;
    const char* music;
};

// The view's bound members.
struct HiLoMembers {
    engine::Label* descLabel = nullptr;
    engine::Label* winTableLabel = nullptr;
    engine::Label* higherLabel = nullptr;
    engine::Label* lowerLabel = nullptr;
    std::vector<engine::Label*> coinLabels;
    std::vector<engine::Sprite*> coinIcons;
    engine::Sprite* highlight = nullptr;
    engine::ControlButton* higherButton = nullptr;
    engine::ControlButton* lowerButton = nullptr;
};

class HiLoBoard {
public:
    // Steps of one roll, and seconds from the pay-in to the end.
    static constexpr int kRollSteps = 25;
    static constexpr float kEndDelay = 3.0f;

    HiLoBoard(HiLoBonusScene& scene, const HiLoTheme& theme);

    // The loaded step: texts, the win table at opacity 120, both buttons disabled.
    void load(const HiLoMembers& members);
    // The entering transition is over: the first roll and the music.
    void start();
    // The scene leaves: the music stops.
    void stop();
    // A guess from a button: plays the click, then the guess and its roll;
    // nothing while a roll runs or once the game is over.
    void guess(bool higher);
    // Both buttons enabled or disabled.
    void enableChoose(bool enabled);
    // The rolling digit (null before the first roll) and whether a roll runs.
    const engine::LabelAtlas* digitLabel() const { return digitLabel_; }
    bool rolling() const { return rolling_; }

private:
    void digitMoveRound();
    void createDigit(int value);
    void digitAnimationEnd();
    void coinFadeEnd();
    void delayEndGame();

    HiLoBonusScene& scene_;
    const HiLoTheme& theme_;
    HiLoMembers members_;
    engine::LabelAtlas* digitLabel_ = nullptr;
    int rollStep_ = 0;
    bool guessedHigher_ = true;
    bool rolling_ = false;
};
