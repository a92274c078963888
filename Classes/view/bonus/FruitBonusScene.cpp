/*
 * Plays a bonus game of successive rows, with one cover opened per row. moveRowIn() dresses the
 * covers for the current row and slides them in, and onRowMoveInEnd() opens the choosing. A tap
 * runs openSymbolCallBack(), which makes the choice and reveals it; chooseSymbolOpenEnd() then
 * opens the other covers, and allSymbolOpenEnd() brings the next row or ends the game. choosing_
 * is true only between a row's arrival and the tap, so each row takes one choice.
 */
#include "view/bonus/FruitBonusScene.h"

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/EaseBackOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color3B.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/StringFormat.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"
#include "view/bonus/BonusShake.h"
#include "view/bonus/BonusText.h"
#include "view/bonus/logic/BonusDraws.h"
#include "view/bonus/logic/MultiRowGame.h"

namespace {

constexpr const char* kCoverImage = "img/fruit/bonusgame_fruit%d_light.png";
constexpr const char* kPlaceImage = "img/fruit/bonusgame_fruit%d_dark.png";
constexpr const char* kBombImage = "img/fruit/bonusgame_bomb.png";
constexpr const char* kCoinImage = "img/ui/misc/coin.png";
constexpr const char* kOpenSound = "audio/bonusgame_open.mp3";
constexpr const char* kAddCoinSound = "audio/add_coin.mp3";
constexpr const char* kLoseSound = "audio/bonusgame_lose.mp3";
constexpr float kMoveIn = 0.8f;
constexpr float kShakeInterval = 1.5f;
constexpr float kPlaceFade = 0.5f;
constexpr float kContentFade = 0.8f;
constexpr float kNextRowDelay = 2.0f;
constexpr int64_t kCountMs = 1000;
constexpr const char* kShakeKey = "multiRowShake";
constexpr const char* kNextKey = "multiRowNext";
// The cover image is set for each of these states, so a cover does not change its look when it is
// disabled during the slide or after a choice.
const engine::Control::State kCoverStates[] = {engine::Control::State::NORMAL, engine::Control::State::HIGH_LIGHTED,
                                               engine::Control::State::DISABLED, engine::Control::State::SELECTED};

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

}  // namespace

FruitBonusScene::FruitBonusScene() : ViewBinder(this, kClassName) {
    bindMember("title", titleLabel);
    bindMember("winCoin", winLabel);
    // Covers and places are paired by index, and the reveal loops up to MultiRowGame::kCovers, so
    // that constant must not exceed the five bound here.
    bindMembers("lightSymbol", lightButtons, 5);
    bindMembers("darkSymbol", darkSprites, 5);
    bindSelector("openSymbolCallBack", &FruitBonusScene::openSymbolCallBack);
}

FruitBonusScene* FruitBonusScene::create() { return createNode<FruitBonusScene>(); }

engine::Layer* FruitBonusScene::createScene() {
    return FruitBonusSceneLoader::getInstance()->loadNode(kSceneFile, nullptr);
}

// Removes the listeners added in onLoaded(), which point at this object.
FruitBonusScene::~FruitBonusScene() { winDigit_.removeAllForListener(this); }

void FruitBonusScene::onLoaded() {
    titleLabel->setString(BonusText::get("multirow.title"));
    winLabel->setString("$0");
    places_.clear();
    for (size_t i = 0; i < lightButtons.size(); ++i) {
        lightButtons[i]->setUserInt(static_cast<int>(i));
        lightButtons[i]->setVisible(false);
        darkSprites[i]->setVisible(false);
        // Remembers the position from the scene file, because moveRowIn() moves the covers away
        // from it for every row.
        places_.push_back(lightButtons[i]->getPosition());
    }
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitProgress, this, &FruitBonusScene::onTickShowWin);
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitEnd, this, &FruitBonusScene::onTickShowWin);
}

void FruitBonusScene::onEnterTransitionDidFinish() {
    MultiRowBonusScene::onEnterTransitionDidFinish();
    if (!isLoaded()) return;
    moveRowIn();
}

void FruitBonusScene::moveRowIn() {
    // Image numbers start one above the row: row 0 uses bonusgame_fruit1_light.png and
    // bonusgame_fruit1_dark.png.
    const int n = game().row() + 1;
    const std::string coverImage = kzq::stringFormat(kCoverImage, n);
    const std::string placeImage = kzq::stringFormat(kPlaceImage, n);
    // This sprite is made only to read the image's size, which the covers then take as their
    // preferred size.
    const engine::Size size = engine::Sprite::create(coverImage)->getContentSize();
    for (size_t i = 0; i < lightButtons.size(); ++i) {
        engine::ControlButton* cover = lightButtons[i];
        for (const engine::Control::State state : kCoverStates) {
            cover->setBackgroundSpriteForState(engine::Scale9Sprite::create(coverImage), state);
        }
        cover->setPreferredSize(size);
        engine::Sprite* place = darkSprites[i];
        place->setTexture(placeImage);
        place->setVisible(false);
        // Drops the coin and amount, or the bomb, that playSymbolAnim() added for the previous
        // row; otherwise they would pile up under the new ones.
        place->removeAllChildren();
        cover->setVisible(true);
        cover->setEnabled(false);
        const engine::Vec2 at = places_[i];
        // Starts the cover just below the bottom edge: with a centred anchor, a height of 80 gives
        // y = -40. The size must be set before this, as the height is read here.
        cover->setPosition(engine::Vec2(at.x, -cover->getContentSize().height / 2));
        engine::FiniteTimeAction* move = engine::EaseBackOut::create(engine::MoveTo::create(kMoveIn, at));
        // Every cover moves for the same 0.8 s, so only the last one reports the end and the
        // choosing opens once.
        if (i + 1 == lightButtons.size()) {
            cover->runAction(engine::Sequence::create(move, engine::CallFunc::create([this] { onRowMoveInEnd(); })));
        } else {
            cover->runAction(move);
        }
    }
}

void FruitBonusScene::onRowMoveInEnd() {
    shakeList_ = lightButtons;
    enableChoose(true);
    choosing_ = true;
    schedule([this](float dt) { randomShakeSymbol(dt); }, kShakeInterval, kShakeKey);
}

void FruitBonusScene::enableChoose(bool enabled) {
    for (engine::ControlButton* cover : lightButtons) cover->setEnabled(enabled);
}

void FruitBonusScene::randomShakeSymbol(float) {
    // enableChoose() switches all covers together, so the first one speaks for the row. The empty
    // test also keeps the draw below from getting an upper bound of -1.
    if (shakeList_.empty() || !shakeList_.front()->isEnabled()) return;
    BonusShake::rock(
        shakeList_[static_cast<size_t>(BonusDraws::uniform(0, static_cast<int64_t>(shakeList_.size()) - 1))]);
}

void FruitBonusScene::openSymbolCallBack(engine::Ref* sender, engine::Control::EventType) {
    // A view read without all its members never plays.
    if (!isLoaded()) return;
    auto* cover = dynamic_cast<engine::ControlButton*>(sender);
    if (cover == nullptr || !choosing_ || game().gameOver()) return;
    // Closed before anything else, so a second tap cannot choose again in this row.
    choosing_ = false;
    unschedule(kShakeKey);
    enableChoose(false);
    const int index = cover->getUserInt();
    const long long prize = choose(index);
    // The new total is passed on at the tap, while the label starts counting only after the chosen
    // cover has opened.
    if (prize != MultiRowGame::kBomb) setWinCoin(game().totalWin());
    playSymbolAnim(
        index, [this] { chooseSymbolOpenEnd(); }, true);
    playEffect(kOpenSound);
}

// Replaces a cover with its place and fades in what it hid. The prize is read from the row by
// index, so this works for chosen and unchosen covers alike; an empty callback means nothing
// follows.
void FruitBonusScene::playSymbolAnim(int index, const std::function<void()>& then, bool chosen) {
    const size_t at = static_cast<size_t>(index);
    lightButtons[at]->setVisible(false);
    engine::Sprite* place = darkSprites[at];
    place->setVisible(true);
    place->setOpacity(0);
    if (then) {
        // The callback fires when the place has faded in, after 0.5 s. The contents take 0.8 s, so
        // the next step begins 0.3 s before they are fully visible.
        place->runAction(
            engine::Sequence::create(engine::FadeTo::create(kPlaceFade, 255), engine::CallFunc::create(then)));
    } else {
        place->runAction(engine::FadeTo::create(kPlaceFade, 255));
    }
    const engine::Size size = place->getContentSize();
    const int64_t prize = game().rowPrizes()[at];
    std::vector<engine::Node*> contents;
    if (prize == MultiRowGame::kBomb) {
        engine::Sprite* bomb = engine::Sprite::create(kBombImage);
        bomb->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        contents.push_back(bomb);
    } else {
        engine::Sprite* coin = engine::Sprite::create(kCoinImage);
        // Contents are children of the place, so positions count from its own corner: in a 60 by
        // 60 place the coin is at (30, 42) and the amount at (30, 18).
        coin->setPosition(engine::Vec2(size.width / 2, size.height / 2 + 12));
        contents.push_back(coin);
        const std::string text = ShowUtils::showCoin(prize, "$", false, 0);
        // The player's own prize stands out in larger, bold yellow; the others only show what was
        // missed.
        engine::Label* label = chosen ? engine::Label::createWithSystemFont(text, "Helvetica-Bold", 18.0f)
                                      : engine::Label::createWithSystemFont(text, "Helvetica", 15.0f);
        if (chosen) label->setColor(engine::Color3B(255, 255, 0));
        label->setPosition(engine::Vec2(size.width / 2, size.height / 2 - 12));
        contents.push_back(label);
    }
    for (engine::Node* child : contents) {
        child->setOpacity(0);
        place->addChild(child);
        child->runAction(engine::FadeTo::create(kContentFade, 255));
    }
}

void FruitBonusScene::chooseSymbolOpenEnd() {
    const int chosen = game().chosenIndex();
    if (game().rowPrizes()[static_cast<size_t>(chosen)] != MultiRowGame::kBomb) {
        winDigit_.start(game().totalWin(), kCountMs);
        playEffect(kAddCoinSound);
    } else {
        playEffect(kLoseSound);
    }
    // The chosen place is not opened again, so the closing callback must go to another one: with
    // five covers, choosing 4 makes 3 the last, and any other choice makes it 4.
    const int last = chosen == MultiRowGame::kCovers - 1 ? MultiRowGame::kCovers - 2 : MultiRowGame::kCovers - 1;
    for (int i = 0; i < MultiRowGame::kCovers; ++i) {
        if (i == chosen) continue;
        // One cover alone gets the callback, so the wait for the next row is started once.
        playSymbolAnim(i, i == last ? std::function<void()>([this] { allSymbolOpenEnd(); }) : std::function<void()>(),
                       false);
    }
}

void FruitBonusScene::allSymbolOpenEnd() {
    // Leaves the open row on view for 2 s. Whether the game is over is asked when the delay ends,
    // and choosing_ stays false meanwhile.
    scheduleOnce(
        [this](float) {
            if (game().gameOver()) {
                gameEnd();
            } else {
                moveRowIn();
            }
        },
        kNextRowDelay, kNextKey);
}

void FruitBonusScene::onTickShowWin(kzq::WEvent*) {
    winLabel->setString(ShowUtils::showCoin(winDigit_.value, "$", false, 0));
}
