/*
 * Builds the double-up screen and plays each round as a chain of timed card flips, where the
 * callback ending one stage starts the next. initRound() deals and shows the faces,
 * shufflePokers() turns the guess cards down and moves them, and initRoundReady() swaps the
 * sprites for pressable buttons. A guess opens the chosen card, then the remaining ones, and ends
 * in animEnd(), which leaves after a loss or enables take and double after a win. DoubleUpGame
 * holds the cards and the stake; canLeave_ and left_ decide when the two buttons may act.
 */
#include "view/bonus/DoubleWinScene.h"

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Color3B.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/StringFormat.h"
#include "logic/LogicMan.h"
#include "view/NodeFactory.h"
#include "view/ShowUtils.h"
#include "view/ViewBinder.h"
#include "view/bonus/BonusText.h"

namespace {

constexpr const char* kBackground = "img/ui/dbg/bg.jpg";
constexpr const char* kCardBack = "img/ui/dbg/poker_back.png";
constexpr const char* kCardFace = "img/ui/dbg/%d.png";
constexpr const char* kWinBackground = "img/ui/dbg/win_bg.png";
constexpr const char* kMusic = "audio/dbg_bg.mp3";
constexpr const char* kWinSound = "audio/bonusgame_win.wav";
constexpr const char* kLoseSound = "audio/bonusgame_lose.mp3";
constexpr const char* kCaptionFont = "Helvetica";
constexpr float kCaptionFontSize = 16.0f;
constexpr float kHintFontSize = 14.0f;
constexpr float kWinLabelWidth = 120.0f;
constexpr size_t kHintBuffer = 256;
constexpr float kCardScale = 0.8f;
// Stored as the dealer sprite's user int. It lies outside the guess cards' indices, which start at
// 0, so one flip callback can serve both kinds of card.
constexpr int kDealer = -1;
const engine::Vec2 kDealerPos(59, 160);
// The guess cards gather at their row's middle in the shuffle show.
constexpr float kRowMiddleX = 286.5f;
// Half of a card turn. The texture is swapped between the two halves, while the card is edge-on,
// so a whole turn takes 0.5 s.
constexpr float kHalfFlip = 0.25f;
constexpr float kColumnDelay = 0.25f;
constexpr float kShowFaces = 2.0f;
constexpr float kShuffleStep = 0.25f;
constexpr float kRevealDelay = 1.0f;
constexpr float kLossDelay = 2.0f;
constexpr int64_t kCountMs = 1000;

void playEffect(const char* path) { engine::AudioEngine::getInstance()->playEffect(path); }

engine::Label* caption(const char* key, const engine::Vec2& at) {
    engine::Label* label = engine::Label::createWithSystemFont(BonusText::get(key), kCaptionFont, kCaptionFontSize);
    label->setPosition(at);
    return label;
}

}  // namespace

engine::Scene* DoubleWinScene::scene() { return sceneHolding(create()); }

DoubleWinScene* DoubleWinScene::create() { return createNode<DoubleWinScene>(); }

// Unhooks the counter's listeners, which point at this object, before the members are destroyed.
DoubleWinScene::~DoubleWinScene() { winDigit_.removeAllForListener(this); }

bool DoubleWinScene::init() {
    if (!engine::Layer::init()) return false;
    initUI();
    setTouchEnabled(true);
    return true;
}

void DoubleWinScene::onEnterTransitionDidFinish() {
    engine::Layer::onEnterTransitionDidFinish();
    engine::AudioEngine::getInstance()->playBackgroundMusic(kMusic, true);
}

void DoubleWinScene::onExit() {
    engine::AudioEngine::getInstance()->stopBackgroundMusic(false);
    engine::Layer::onExit();
}

bool DoubleWinScene::onTouchBegan(engine::Touch*, engine::Event*) { return true; }

// Index 5 gives column 1 and row 1, so (241, 228). Sprites, menus and the shuffle's return move
// share this one formula, which keeps a button exactly over its sprite.
engine::Vec2 DoubleWinScene::getGuessPokerPos(int index) const {
    const int column = index % DoubleUpGame::kRowCards;
    const int row = index / DoubleUpGame::kRowCards;
    return engine::Vec2(150.0f + 91.0f * static_cast<float>(column), 95.0f + 133.0f * static_cast<float>(row));
}

void DoubleWinScene::initUI() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* background = engine::Sprite::create(kBackground);
    background->setPosition(engine::Vec2(window.width / 2, window.height / 2));
    addChild(background);

    takeButton = engine::MenuItemImage::create("img/ui/misc/blue_mid_btn_up.png", "img/ui/misc/blue_mid_btn_down.png",
                                               "img/ui/misc/mid_btn_dis.png",
                                               [this](engine::Ref* sender) { takeBtnCallBack(sender); });
    takeButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Menu* takeMenu = engine::Menu::createWithItem(takeButton);
    takeMenu->setPosition(engine::Vec2(78, 25));
    addChild(takeMenu);
    addChild(caption("dbg.takein", engine::Vec2(78, 26)));

    engine::Sprite* winBackground = engine::Sprite::create(kWinBackground);
    winBackground->setPosition(engine::Vec2(240, 25));
    addChild(winBackground);
    addChild(caption("dbg.win", engine::Vec2(180, 25)));

    winLabel = engine::Label::createWithSystemFont("", "Helvetica-Bold", winLabelFontSize_);
    winLabel->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    winLabel->setPosition(engine::Vec2(320, 25));
    winLabel->setColor(engine::Color3B(255, 255, 0));
    addChild(winLabel);

    doubleButton = engine::MenuItemImage::create("img/ui/misc/red_mid_btn_up.png", "img/ui/misc/red_mid_btn_down.png",
                                                 "img/ui/misc/mid_btn_dis.png",
                                                 [this](engine::Ref* sender) { doubleBtnCallBack(sender); });
    doubleButton->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    engine::Menu* doubleMenu = engine::Menu::createWithItem(doubleButton);
    doubleMenu->setPosition(engine::Vec2(400, 25));
    addChild(doubleMenu);
    addChild(caption("dbg.continue", engine::Vec2(400, 26)));

    const engine::Size hintBox(360, 200);
    // Each hint is centred just above the row it describes: 295 is 67 above the upper row's 228,
    // and 161 is 66 above the lower row's 95.
    doubleHintLabel = engine::Label::createWithSystemFont(
        "", "Helvetica-Bold", kHintFontSize, hintBox, engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    doubleHintLabel->setPosition(engine::Vec2(285, 295));
    addChild(doubleHintLabel);
    quadHintLabel = engine::Label::createWithSystemFont("", "Helvetica-Bold", kHintFontSize, hintBox,
                                                        engine::TextHAlignment::CENTER, engine::TextVAlignment::CENTER);
    quadHintLabel->setPosition(engine::Vec2(285, 161));
    addChild(quadHintLabel);

    dealerSprite = engine::Sprite::create();
    dealerSprite->setPosition(kDealerPos);
    dealerSprite->setUserInt(kDealer);
    addChild(dealerSprite);

    // Each guess card is a pair at the same place and scale: a sprite that does the flips and a
    // menu button that takes the press. Both carry the index i, which must match their position in
    // the vectors, because callbacks look cards up by it.
    for (int i = 0; i < DoubleUpGame::kCards; ++i) {
        const engine::Vec2 at = getGuessPokerPos(i);
        engine::Sprite* card = engine::Sprite::create();
        card->setPosition(at);
        card->setScale(kCardScale);
        card->setUserInt(i);
        addChild(card);
        engine::MenuItemImage* button = engine::MenuItemImage::create(
            kCardBack, kCardBack, [this](engine::Ref* sender) { guessBtnCallBack(sender); });
        button->setScale(kCardScale);
        button->setUserInt(i);
        engine::Menu* menu = engine::Menu::createWithItem(button);
        menu->setPosition(at);
        addChild(menu);
        cardSprites.push_back(card);
        cardButtons.push_back(button);
        cardMenus.push_back(menu);
    }

    // The listeners are added before the first stop(), so an event it raises already reaches
    // winLabel, whose text is set nowhere but in onTickShowCoin().
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitProgress, this, &DoubleWinScene::onTickShowCoin);
    winDigit_.addEventListener(kzq::TickDigit::kEventTypeTickDigitEnd, this, &DoubleWinScene::onTickShowCoin);
    winDigit_.stop(DoubleUpGame::stake());
    initRound();
}

void DoubleWinScene::onTickShowCoin(kzq::WEvent*) {
    winLabel->setString(ShowUtils::showCoin(winDigit_.value, "$", true, 0));
    // Fitted after the text is set, since the new amount decides the width. Passing the base size
    // each time lets the font grow back when a shorter amount follows a long one.
    kzq::ClientUtils::adjustFontSize(winLabel, kWinLabelWidth, winLabelFontSize_);
}

// The hints show what a win would pay from the current stake, so they are rebuilt every round: a
// stake of 500 shows 1000 here and 2000 in the quad hint.
void DoubleWinScene::showDoubleHint() {
    doubleHintLabel->setString(
        BonusText::format("dbg.double", {ShowUtils::showCoin(2 * DoubleUpGame::stake(), "$", false, 0)}, kHintBuffer));
}

void DoubleWinScene::showQuadHint() {
    quadHintLabel->setString(
        BonusText::format("dbg.quad", {ShowUtils::showCoin(4 * DoubleUpGame::stake(), "$", false, 0)}, kHintBuffer));
}

void DoubleWinScene::enableButton(bool enabled) {
    takeButton->setEnabled(enabled);
    doubleButton->setEnabled(enabled);
}

// Exactly one half of each pair is visible. Sprites are needed for any animation, and the menus
// are shown only while a guess is awaited.
void DoubleWinScene::showGuessPokers(bool sprites) {
    for (engine::Sprite* card : cardSprites) card->setVisible(sprites);
    for (engine::Menu* menu : cardMenus) menu->setVisible(!sprites);
}

void DoubleWinScene::showWinCoin(bool animate) {
    const int64_t stake = DoubleUpGame::stake();
    // Counts up only when the stake has not dropped below the last target: from 100 to 200 it runs
    // for a second, while a fall from 100 to 0 is shown at once.
    if (animate && stake >= winDigit_.target) {
        winDigit_.start(stake, kCountMs);
    } else {
        winDigit_.stop(stake);
    }
}

engine::Sprite* DoubleWinScene::createPokerSprite(int value, engine::Sprite* sprite) {
    if (sprite == nullptr) sprite = engine::Sprite::create();
    sprite->setTexture(kzq::stringFormat(kCardFace, value));
    return sprite;
}

// The dealer has to be tested first, as -1 cast to size_t would index far outside cardValues().
int DoubleWinScene::valueOf(const engine::Node* card) const {
    const int index = card->getUserInt();
    return index == kDealer ? game_.dealerCard() : game_.cardValues()[static_cast<size_t>(index)];
}

// Half the card's drawn width. The guess cards use the dealer's unscaled width times their scale,
// so a dealer card 100 wide gives 50 for itself and 40 for them.
float DoubleWinScene::radiusOf(const engine::Node* card) const {
    const float dealer = dealerSprite->getContentSize().width / 2;
    return card->getUserInt() == kDealer ? dealer : dealer * kCardScale;
}

namespace {

// A card turning edge-on (flip-out) or back to flat (flip-in) about its vertical axis.
engine::OrbitCamera* flipOut(float radius) { return engine::OrbitCamera::create(kHalfFlip, radius, 0, 0, 90, 0, 0); }
// Starts at -90 and turns by 90 to end flat at 0. Starting from the 90 where flipOut() stopped
// would end at 180, with the face mirrored.
engine::OrbitCamera* flipIn(float radius) { return engine::OrbitCamera::create(kHalfFlip, radius, 0, -90, 90, 0, 0); }

}  // namespace

// Starts a round, both at first build and after each double. canLeave_ is cleared first, so take
// and double do nothing until animEnd() allows them again.
void DoubleWinScene::initRound() {
    canLeave_ = false;
    showDoubleHint();
    showQuadHint();
    enableButton(false);
    showGuessPokers(true);
    // The deal comes before the flips, because their callbacks read the card values when each card
    // is edge-on.
    game_.dealRound();
    dealerSprite->setTexture(kCardBack);
    dealerSprite->runAction(
        engine::Sequence::create(flipOut(radiusOf(dealerSprite)),
                                 engine::CallFuncN::create([this](engine::Node* n) { initOpenFlipOutEnd(n); })));
    for (int i = 0; i < DoubleUpGame::kCards; ++i) {
        engine::Sprite* card = cardSprites[static_cast<size_t>(i)];
        card->setTexture(kCardBack);
        // Columns open one after another: columns 0 to 3 wait 0.25, 0.5, 0.75 and 1 s, and both
        // rows open together.
        const float delay = static_cast<float>(i % DoubleUpGame::kRowCards + 1) * kColumnDelay;
        card->runAction(
            engine::Sequence::create(engine::DelayTime::create(delay), flipOut(radiusOf(card)),
                                     engine::CallFuncN::create([this](engine::Node* n) { initOpenFlipOutEnd(n); })));
    }
}

void DoubleWinScene::initOpenFlipOutEnd(engine::Node* card) {
    auto* sprite = static_cast<engine::Sprite*>(card);
    createPokerSprite(valueOf(card), sprite);
    // The last card sits in the last column, so no other card is still turning when its own turn
    // ends. It alone carries the next step: 1 s delay, 0.5 s turn and 2 s of open faces put the
    // shuffle 3.5 s after the deal.
    if (card->getUserInt() == DoubleUpGame::kCards - 1) {
        card->runAction(engine::Sequence::create(flipIn(radiusOf(card)), engine::DelayTime::create(kShowFaces),
                                                 engine::CallFunc::create([this] { shufflePokers(); })));
    } else {
        card->runAction(flipIn(radiusOf(card)));
    }
}

void DoubleWinScene::shufflePokers() {
    for (engine::Sprite* card : cardSprites) {
        card->runAction(engine::Sequence::create(
            flipOut(radiusOf(card)), engine::CallFuncN::create([this](engine::Node* n) { initCloseFlipOutEnd(n); })));
    }
}

// Turns the card face down, then slides it to its row's middle and back. The y is kept, so the
// rows never mix, and every sprite ends at the home its button occupies.
void DoubleWinScene::initCloseFlipOutEnd(engine::Node* card) {
    static_cast<engine::Sprite*>(card)->setTexture(kCardBack);
    const int index = card->getUserInt();
    const engine::Vec2 home = getGuessPokerPos(index);
    std::vector<engine::FiniteTimeAction*> steps = {
        flipIn(radiusOf(card)), engine::DelayTime::create(kShuffleStep),
        engine::MoveTo::create(kShuffleStep, engine::Vec2(kRowMiddleX, home.y)),
        engine::DelayTime::create(kShuffleStep), engine::MoveTo::create(kShuffleStep, home)};
    // All cards run the same 1.25 s of steps, five of 0.25 s, so a single callback on one card is
    // enough to mark the end for all.
    if (index == DoubleUpGame::kCards - 1) steps.push_back(engine::CallFunc::create([this] { initRoundReady(); }));
    card->runAction(engine::Sequence::create(steps));
}

void DoubleWinScene::initRoundReady() {
    // From here the buttons cover the places of the face-down sprites and a guess can be made;
    // until now their menus were hidden.
    showGuessPokers(false);
    game_.hideCards();
}

void DoubleWinScene::guessBtnCallBack(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    const int index = button->getUserInt();
    // One guess a round: the cards stay face-down buttons only until then.
    if (game_.guess(index) < 0) return;
    // The music stays paused through the reveal. It resumes when the player doubles, or is stopped
    // in onExit().
    engine::AudioEngine::getInstance()->pauseBackgroundMusic();
    playEffect(kButtonClickSound);
    // The sprites must be back before the flip starts, as the buttons are not animated. Hiding the
    // menus also ends the choosing.
    showGuessPokers(true);
    // Kept for the reveal, which has to skip this card and pick another one as its last.
    chosenIndex_ = index;
    engine::Sprite* card = cardSprites[static_cast<size_t>(index)];
    card->runAction(engine::Sequence::create(
        flipOut(radiusOf(card)), engine::CallFuncN::create([this](engine::Node* n) { guessOpenFlipOutEnd(n); })));
}

void DoubleWinScene::guessOpenFlipOutEnd(engine::Node* card) {
    createPokerSprite(valueOf(card), static_cast<engine::Sprite*>(card));
    card->runAction(engine::Sequence::create(
        flipIn(radiusOf(card)), engine::CallFuncN::create([this](engine::Node* n) { guessOpenFlipInEnd(n); })));
}

void DoubleWinScene::guessOpenFlipInEnd(engine::Node*) {
    // The stake already changed when the guess was made, but the counter and the sound wait until
    // the chosen card is open, so they do not give the result away early.
    showWinCoin(true);
    playEffect(game_.multiplier() >= 1 ? kWinSound : kLoseSound);
    for (engine::Sprite* card : cardSprites) {
        // The chosen card is already face up; turning it again would also run allOpenFlipOutEnd()
        // for it.
        if (card->getUserInt() == chosenIndex_) continue;
        card->runAction(
            engine::Sequence::create(engine::DelayTime::create(kRevealDelay), flipOut(radiusOf(card)),
                                     engine::CallFuncN::create([this](engine::Node* n) { allOpenFlipOutEnd(n); })));
    }
}

void DoubleWinScene::allOpenFlipOutEnd(engine::Node* card) {
    createPokerSprite(valueOf(card), static_cast<engine::Sprite*>(card));
    // The card that ends the reveal must be one that turns. If card 7 was chosen, card 6 takes the
    // role; otherwise it is card 7. Without this, choosing card 7 would leave animEnd() uncalled
    // and the screen stuck.
    const int last = chosenIndex_ == DoubleUpGame::kCards - 1 ? DoubleUpGame::kCards - 2 : DoubleUpGame::kCards - 1;
    if (card->getUserInt() == last) {
        card->runAction(
            engine::Sequence::create(flipIn(radiusOf(card)), engine::CallFunc::create([this] { animEnd(); })));
    } else {
        card->runAction(flipIn(radiusOf(card)));
    }
}

void DoubleWinScene::animEnd() {
    // After a loss both buttons stay disabled and the screen leaves by itself after 2 s. A
    // multiplier of 1 or more counts as a win, the same test that chose the sound.
    if (game_.multiplier() < 1) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kLossDelay),
                                           engine::CallFunc::create([this] { gameEnd(); })));
        return;
    }
    canLeave_ = true;
    enableButton(true);
}

void DoubleWinScene::takeBtnCallBack(engine::Ref*) {
    // Requires a finished, won round and a screen that has not left yet; a press during the
    // animations is dropped without a sound.
    if (!canLeave_ || left_) return;
    playEffect(kButtonClickSound);
    leave();
}

void DoubleWinScene::gameEnd() { leave(); }

void DoubleWinScene::leave() {
    // Once: a second press before the scene has changed pays and ends nothing.
    if (left_) return;
    // Set before the game core is called, so a repeated call during that work returns at the check
    // above.
    left_ = true;
    enableButton(false);
    LogicMan::getInstance()->endDoubleWinGame(game_.rounds(), game_.startStake());
}

void DoubleWinScene::doubleBtnCallBack(engine::Ref*) {
    // The left_ test keeps a new round from being dealt once the stake has been taken.
    if (!canLeave_ || left_) return;
    playEffect(kButtonClickSound);
    engine::AudioEngine::getInstance()->resumeBackgroundMusic();
    initRound();
}
