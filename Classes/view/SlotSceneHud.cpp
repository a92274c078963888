// The slot scene's heads-up display: the top and bottom bars with their
// buttons and labels, the tabs, the pay-line pictures and number buttons, and
// what enables them.
#include <string>

#include "engine/AudioEngine.h"
#include "engine/base/Color3B.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/LabelAtlas.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/Localization.h"
#include "kzq/core/SafeFormat.h"
#include "logic/BetConfig.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/SchemeConfig.h"
#include "logic/SlotConfig.h"
#include "logic/TotalBetChangedEvent.h"
#include "view/AdjustBetHintPopup.h"
#include "view/CoinNode.h"
#include "view/ExpNode.h"
#include "view/JigsawNode.h"
#include "view/MenuPopup.h"
#include "view/ShowUtils.h"
#include "view/SlotGeometry.h"
#include "view/SlotScene.h"

namespace {

constexpr const char* kFont = "Helvetica";
constexpr const char* kBoldFont = "Helvetica-Bold";
// Sizes of the value labels (line count, bet, total bet, win) and the jackpot amount.
constexpr float kValueTextSize = 14.0f;
constexpr float kJackpotTextSize = 12.0f;
constexpr float kCaptionTextSize = 10.0f;
constexpr float kButtonTextSize = 12.0f;
// Widths the labels are fitted to.
constexpr float kLineCountWidth = 44.0f;
// The widths from here on are limits for adjustFontSize, which is given the matching text size
// along with them; a longer amount has to fit the box drawn in the bar's picture.
constexpr float kBetWidth = 44.0f;
constexpr float kTotalBetWidth = 66.0f;
constexpr float kWinWidth = 66.0f;
constexpr float kJackpotWidth = 85.0f;
// The line count label holds at most this many characters.
constexpr size_t kLineCountChars = 14;
// The total bet caption is a format that may take the number of lines it counts by.
constexpr int kTotalBetCaptionArg = 10;
constexpr size_t kTotalBetCaptionBuffer = 32;
// Where the tabs rest (their bottom edge, under the top bar) and how far out they show.
constexpr float kTabRestY = 286.0f;
constexpr const char* kSoundClick = "audio/btn_click.mp3";

std::string text(const char* key) { return kzq::Localization::getInstance()->getLocalizedString(key); }

// The label is centred on its position unless the caller changes the anchor, which is why the
// label is returned even where it is not kept in hud_.
engine::Label* addLabel(engine::Node* parent, const std::string& value, const char* font, float size,
                        const engine::Vec2& at) {
    engine::Label* label = engine::Label::createWithSystemFont(value, font, size);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// Returns null and adds nothing when the picture does not load. Position and anchor are in the
// parent's coordinates.
engine::Sprite* addSprite(engine::Node* parent, const std::string& image, const engine::Vec2& at,
                          const engine::Vec2& anchor = engine::Vec2(0.5f, 0.5f)) {
    engine::Sprite* sprite = engine::Sprite::create(image);
    if (sprite == nullptr) return nullptr;
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// An image button ("<stem>_up.png", "_down.png", "_dis.png") in a menu of its own at `at`.
engine::MenuItemImage* addButton(engine::Node* parent, const std::string& stem, bool withDisabled,
                                 const engine::Vec2& at, const std::function<void()>& action) {
    // The item keeps its own copy of the action. Without a disabled picture the third name is
    // empty, as for the menu button.
    engine::MenuItemImage* item =
        engine::MenuItemImage::create(stem + "_up.png", stem + "_down.png", withDisabled ? stem + "_dis.png" : "",
                                      [action](engine::Ref*) { action(); });
    // The position goes to the menu and the item stays at the menu's origin, so a caller can shift
    // the button by changing the item's anchor alone.
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setPosition(at);
    parent->addChild(menu);
    return item;
}

void setEnabled(engine::MenuItemImage* button, bool enabled) {
    if (button != nullptr) button->setEnabled(enabled);
}

}  // namespace

std::string SlotScene::coinText(int64_t amount, bool forceCents) {
    return ShowUtils::showCoin(amount, "", forceCents, 0);
}

// ---- layout -----------------------------------------------------------------------------------

void SlotScene::initUI() {
    // The background goes into bgLayer_ first. The flame effect is added to the same layer later
    // and so draws over it.
    engine::Sprite* bg = engine::Sprite::create(slot_->getBg());
    if (bg != nullptr) {
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        bg->setPosition(win.width / 2, win.height / 2);
        bgLayer_->addChild(bg);
    }
    initTopBar();
    initBottomBar();
    initTabs();
}

void SlotScene::initTopBar() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addSprite(topBarLayer_, "img/ui/slots/top_bg.png", engine::Vec2(win.width / 2, win.height), engine::Vec2(0.5f, 1));
    hud_.menuBtn =
        addButton(topBarLayer_, "img/ui/slots/menu_btn", false, engine::Vec2(5, 291), [this] { menuBtnCallBack(); });
    // Puts the button's lower left corner, not its centre, at (5, 291).
    hud_.menuBtn->setAnchorPoint(engine::Vec2::ZERO);
    addLabel(topBarLayer_, text("MENU"), kBoldFont, 12, engine::Vec2(30, 303));
    hud_.coinNode = CoinNode::create();
    // The flying coins of the jackpot end at (71, 301), 13 to the right of this point and 11 above
    // it. If the node moves, kCoinToX and kCoinToY have to move with it.
    hud_.coinNode->setPosition(58, 290);
    topBarLayer_->addChild(hud_.coinNode);
    engine::Sprite* frame =
        addSprite(topBarLayer_, "img/ui/slots/jackpot_bg.png", engine::Vec2(211, 279), engine::Vec2::ZERO);
    engine::Node* onFrame = frame != nullptr ? static_cast<engine::Node*>(frame) : topBarLayer_;
    // Coordinates inside the frame, whose lower left corner is at (211, 279). The amount therefore
    // sits at (211 + 45, 279 + 17) = (256, 296) on the bar, which is where the jackpot's coins
    // start their flight; kCoinFromX and kCoinFromY repeat that spot.
    hud_.jackpotLabel = addLabel(onFrame, "$0", kBoldFont, kJackpotTextSize, engine::Vec2(45, 17));
    // The word for offline stays until the server time is known, because showJackpotTime returns
    // early before that. The flame clock in the bottom bar starts the same way.
    hud_.jackpotTimeLabel = addLabel(onFrame, text("offline"), kBoldFont, 10, engine::Vec2(57, 6));
    addSprite(topBarLayer_, "img/ui/slots/jackpot_text.png", engine::Vec2(256, 307));
    addSprite(topBarLayer_, "img/ui/slots/jackpot_clock_icon.png", engine::Vec2(240, 285));
    const auto& bulbs = SlotGeometry::get().bulbs;
    for (int i = 0; i < SlotGeometry::kJackpotLetters; ++i) {
        engine::Sprite* lit = addSprite(topBarLayer_, "img/ui/slots/bulb" + std::to_string(i + 1) + ".png",
                                        bulbs[static_cast<size_t>(i)]);
        // The row starts dark: lit bulbs hidden, unlit ones visible, until showJackpotBulb changes
        // a pair.
        lit->setVisible(false);
        // The index has to match the place in bulbsOn and bulbsOff; bulbFadeOutEndCallBack uses it
        // to find the unlit twin.
        lit->setUserInt(i);
        hud_.bulbsOn.push_back(lit);
    }
    // A second loop puts the unlit bulbs after the lit ones in the same layer, so they draw on
    // top. That is why showJackpotBulb has to hide the unlit twin when it lights a bulb.
    for (int i = 0; i < SlotGeometry::kJackpotLetters; ++i) {
        const engine::Vec2& at = bulbs[static_cast<size_t>(i)];
        engine::Sprite* unlit = addSprite(topBarLayer_, "img/ui/slots/bulb_off.png", engine::Vec2(at.x, at.y - 1.5f));
        unlit->setUserInt(i);
        hud_.bulbsOff.push_back(unlit);
    }
    hud_.expNode = ExpNode::create();
    hud_.expNode->setPosition(384, 291);
    topBarLayer_->addChild(hud_.expNode);
}

void SlotScene::initBottomBar() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* bar =
        addSprite(bottomBarLayer_, "img/ui/slots/bottom_bg.png", engine::Vec2(win.width / 2, 0), engine::Vec2(0.5f, 0));
    addSprite(bottomBarLayer_, "img/ui/slots/bet_bg.png", engine::Vec2(48, 42));
    // Anchored at the left edge, so a longer translation grows to the right and does not run off
    // the screen's left side.
    addLabel(bottomBarLayer_, text("LINE"), kFont, kCaptionTextSize, engine::Vec2(11, 42))
        ->setAnchorPoint(engine::Vec2(0, 0.5f));
    hud_.lineCountLabel = addLabel(bottomBarLayer_, "0", kBoldFont, kValueTextSize, engine::Vec2(66, 42));
    hud_.decLineBtn = addButton(bottomBarLayer_, "img/ui/slots/minus_btn", true, engine::Vec2(27, 15),
                                [this] { decLineBtnCallBack(); });
    hud_.incLineBtn = addButton(bottomBarLayer_, "img/ui/slots/plus_btn", true, engine::Vec2(69, 15),
                                [this] { incLineBtnCallBack(); });
    // The sign is a picture of its own, added after the button and so drawn over it.
    addSprite(bottomBarLayer_, "img/ui/slots/minus.png", engine::Vec2(27, 14));
    addSprite(bottomBarLayer_, "img/ui/slots/plus.png", engine::Vec2(69, 15));

    addSprite(bottomBarLayer_, "img/ui/slots/bet_bg.png", engine::Vec2(143, 42));
    addLabel(bottomBarLayer_, text("BET"), kFont, kCaptionTextSize, engine::Vec2(106, 42))
        ->setAnchorPoint(engine::Vec2(0, 0.5f));
    hud_.betLabel = addLabel(bottomBarLayer_, "0", kBoldFont, kValueTextSize, engine::Vec2(153, 42));
    hud_.decBetBtn = addButton(bottomBarLayer_, "img/ui/slots/minus_btn", true, engine::Vec2(122, 15),
                               [this] { decBetBtnCallBack(); });
    hud_.incBetBtn = addButton(bottomBarLayer_, "img/ui/slots/plus_btn", true, engine::Vec2(164, 15),
                               [this] { incBetBtnCallBack(); });
    addSprite(bottomBarLayer_, "img/ui/slots/minus.png", engine::Vec2(122, 14));
    addSprite(bottomBarLayer_, "img/ui/slots/plus.png", engine::Vec2(164, 15));

    addSprite(bottomBarLayer_, "img/ui/slots/win_bg.png", engine::Vec2(295, 42));
    // The caption is a translator's text used as a format: only the one number it may take.
    const std::string caption =
        kzq::SafeFormat::format(text("TOTAL BET"), {kTotalBetCaptionArg}, kTotalBetCaptionBuffer);
    hud_.totalBetCaption = addLabel(bottomBarLayer_, caption, kFont, kCaptionTextSize, engine::Vec2(220, 42));
    hud_.totalBetLabel = addLabel(bottomBarLayer_, "0", kBoldFont, kValueTextSize, engine::Vec2(261, 42));
    addLabel(bottomBarLayer_, text("WIN"), kFont, kCaptionTextSize, engine::Vec2(314, 42));
    hud_.winLabel = addLabel(bottomBarLayer_, "0", kBoldFont, kValueTextSize, engine::Vec2(362, 42));
    hud_.winLabel->setColor(engine::Color3B(255, 255, 0));

    hud_.maxlineBtn = addButton(bottomBarLayer_, "img/ui/slots/maxline_btn", true, engine::Vec2(243, 15),
                                [this] { maxlineBtnCallBack(); });
    addLabel(bottomBarLayer_, text("MAXLINE"), kBoldFont, kButtonTextSize, engine::Vec2(243, 15));
    hud_.doubleWinGameBtn = addButton(bottomBarLayer_, "img/ui/slots/dbg_btn", true, engine::Vec2(346, 15),
                                      [this] { doubleWinGameBtnCallBack(); });
    // Stays off until enableSpin finds a last win above zero.
    hud_.doubleWinGameBtn->setEnabled(false);
    addLabel(bottomBarLayer_, text("DOUBLEGAME"), kBoldFont, kButtonTextSize, engine::Vec2(362, 15));
    // The click is played here and not in spinBtnCallBack; the other buttons play it inside their
    // own callbacks.
    hud_.spinBtn = addButton(bottomBarLayer_, "img/ui/slots/spin_btn", true, engine::Vec2(438, 29), [this] {
        playEffect(kSoundClick);
        spinBtnCallBack();
    });

    engine::Sprite* meterFrame =
        addSprite(bottomBarLayer_, "img/ui/slots/flame_progress_bg.png", engine::Vec2(6, 56), engine::Vec2::ZERO);
    engine::Sprite* meterImage = engine::Sprite::create("img/ui/slots/flame_progress.png");
    hud_.flameMeter = engine::ProgressTimer::create(meterImage);
    hud_.flameMeter->setType(engine::ProgressTimer::Type::BAR);
    // With the midpoint on the left edge and a change rate in x alone, the bar grows from left to
    // right at full height: 50 percent shows the left half.
    hud_.flameMeter->setMidpoint(engine::Vec2(0, 0.5f));
    hud_.flameMeter->setBarChangeRate(engine::Vec2(1, 0));
    hud_.flameMeter->setAnchorPoint(engine::Vec2::ZERO);
    hud_.flameMeter->setPosition(40, 59);
    bottomBarLayer_->addChild(hud_.flameMeter);
    hud_.flameTimeLabel = addLabel(bottomBarLayer_, text("offline"), kBoldFont, 11, engine::Vec2(240, 63));
    (void)meterFrame;
    // The height of the bottom bar and the meter's picture together. A picture that did not load
    // counts as 0.
    fountainStartHeight_ = (bar != nullptr ? bar->getContentSize().height : 0.0f) +
                           (meterImage != nullptr ? meterImage->getContentSize().height : 0.0f);
}

void SlotScene::initTabs() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Builds a tab at its resting place and hands its number label back through the reference, so
    // the caller's hud_ field is filled by the same call that returns the tab.
    auto makeTab = [this, &win](const char* caption, engine::Label*& count) {
        engine::Sprite* tab = addSprite(tabLayer_, "img/ui/slots/freespin_bg.png",
                                        engine::Vec2(win.width / 2, kTabRestY), engine::Vec2(0.5f, 0));
        // Five below the tab's middle: in a tab 40 high the texts are centred at 15.
        const float middle = tab->getContentSize().height / 2 - 5;
        addLabel(tab, text(caption), kBoldFont, 15, engine::Vec2(12, middle))->setAnchorPoint(engine::Vec2(0, 0.5f));
        count = addLabel(tab, "0", kBoldFont, 20, engine::Vec2(104, middle));
        return tab;
    };
    hud_.freeSpinTab = makeTab("freespin.left", hud_.freeSpinLabel);
    hud_.flameTab = makeTab("flamefreespin.left", hud_.flameTabLabel);
    hud_.jigsawNode = JigsawNode::create();
    // The node may be missing, and the jigsaw sequences check for that before they use it. It
    // lives in overlay_, the layer the symbol flights use too.
    if (hud_.jigsawNode != nullptr) {
        hud_.jigsawNode->setPosition(win.width - 21, 70);
        overlay_->addChild(hud_.jigsawNode);
    }
}

// ---- pay lines --------------------------------------------------------------------------------

void SlotScene::initLines() {
    // One picture per pay line, all hidden at first. The index in lineImages_ is the line's index
    // in the scheme, and toggleLine and changeBetLineCount rely on that.
    const SchemeConfig& scheme = *slot_->scheme;
    const float scale = engine::Director::getInstance()->getContentScaleFactor();
    for (size_t i = 0; i < scheme.lines.size(); ++i) {
        engine::Sprite* image = engine::Sprite::create(scheme.getLineImage(static_cast<int>(i)));
        const LineConfig& line = scheme.lines[i];
        image->setAnchorPoint(engine::Vec2(line.anchor.x, line.anchor.y));
        // A line's picture hangs at the position of its first number button, with the anchor from
        // the line's own config. A line without number positions keeps the sprite's default
        // position.
        if (i < scheme.lineNumbers.size() && !scheme.lineNumbers[i].positions.empty()) {
            const Point2& first = scheme.lineNumbers[i].positions.front();
            image->setPosition(first.x, first.y);
        }
        image->setScale(scale);
        image->setVisible(false);
        lineLayer_->addChild(image);
        lineImages_.push_back(image);
    }
}

void SlotScene::initLineNumbers() {
    const SchemeConfig& scheme = *slot_->scheme;
    const int lineCount = static_cast<int>(scheme.lines.size());
    // Both lists get an entry for each pay line, even one without number buttons, because
    // toggleLineNumber indexes them by line without a check.
    lineNumberButtons_.assign(static_cast<size_t>(lineCount), {});
    lineNumberMenus_.assign(static_cast<size_t>(lineCount), {});
    for (int line = 0; line < lineCount && line < static_cast<int>(scheme.lineNumbers.size()); ++line) {
        const LineNumberConfig& numbers = scheme.lineNumbers[static_cast<size_t>(line)];
        for (size_t k = 0; k < numbers.positions.size(); ++k) {
            // A right aligned number has its right edge at the position, the others their left
            // edge.
            const bool left = k < numbers.rightAligned.size() && numbers.rightAligned[k];
            // Two buttons per position in a fixed order, first the one for a played line, then the
            // one for an unplayed line. Each shows the other state's picture while pressed.
            // toggleLineNumber depends on this order.
            for (bool onFirst : {true, false}) {
                engine::MenuItemImage* item = engine::MenuItemImage::create(
                    scheme.getNumberImage(line, onFirst), scheme.getNumberImage(line, !onFirst),
                    [this](engine::Ref* sender) { lineNumberBtnCallBack(sender); });
                // The line's index, counted from 0; lineNumberBtnCallBack adds 1 to turn it into a
                // line count.
                item->setUserInt(line);
                item->setAnchorPoint(engine::Vec2(left ? 1.0f : 0.0f, 0.5f));
                engine::Menu* menu = engine::Menu::createWithItem(item);
                menu->setPosition(numbers.positions[k].x, numbers.positions[k].y);
                lineNumberLayer_->addChild(menu);
                lineNumberButtons_[static_cast<size_t>(line)].push_back(item);
                lineNumberMenus_[static_cast<size_t>(line)].push_back(menu);
            }
        }
        toggleLineNumber(line, line < Game::getInstance()->betLineCount);
    }
}

void SlotScene::toggleLine(int line, bool visible) {
    if (line >= 0 && line < static_cast<int>(lineImages_.size()))
        lineImages_[static_cast<size_t>(line)]->setVisible(visible);
}

void SlotScene::toggleLineNumber(int line, bool on) {
    // The line must lie within the scheme and initLineNumbers must have run, since the index is
    // not checked. toggleLine, in contrast, ignores a line out of range.
    const std::vector<engine::Menu*>& menus = lineNumberMenus_[static_cast<size_t>(line)];
    // Steps over the pairs, showing one menu of each and hiding the other. A line with two number
    // positions has four menus: 0 and 2 for played, 1 and 3 for unplayed. A line without numbers
    // does nothing.
    for (size_t i = 0; i + 1 < menus.size(); i += 2) {
        menus[i]->setVisible(on);
        menus[i + 1]->setVisible(!on);
    }
}

// Shows the pictures and numbers of the first lines and hides the rest. The labels read
// betLineCount from Game and not the argument, so Game has to hold the new count before this is
// called.
void SlotScene::changeBetLineCount(int lines) {
    for (size_t i = 0; i < lineImages_.size(); ++i) {
        const bool played = static_cast<int>(i) < lines;
        // Stopped first, or an action still running on the picture could change the visibility set
        // below.
        lineImages_[i]->stopAllActions();
        toggleLineNumber(static_cast<int>(i), played);
        lineImages_[i]->setVisible(played);
    }
    showBetLineCount();
    showTotalBet();
}

void SlotScene::hideAllLines() {
    for (engine::Sprite* image : lineImages_) {
        image->stopAllActions();
        image->setVisible(false);
    }
}

// ---- labels -----------------------------------------------------------------------------------

void SlotScene::showBetLineCount() {
    std::string count = std::to_string(Game::getInstance()->betLineCount);
    if (count.size() > kLineCountChars) count.resize(kLineCountChars);
    hud_.lineCountLabel->setString(count);
    // Fitted after the text is set, and always from the full text size, so a label that was shrunk
    // for a long value can return to normal for a short one.
    kzq::ClientUtils::adjustFontSize(hud_.lineCountLabel, kLineCountWidth, kValueTextSize);
}

void SlotScene::showBet() {
    hud_.betLabel->setString(coinText(BetConfig::getBet(Game::getInstance()->betLevel), false));
    kzq::ClientUtils::adjustFontSize(hud_.betLabel, kBetWidth, kValueTextSize);
}

void SlotScene::showTotalBet() {
    const Game* game = Game::getInstance();
    // Widened before the multiplication: a bet of 100,000,000 on 30 lines is 3,000,000,000, more
    // than a 32 bit int holds.
    const int64_t total = static_cast<int64_t>(BetConfig::getBet(game->betLevel)) * game->betLineCount;
    hud_.totalBetLabel->setString(coinText(total, false));
    kzq::ClientUtils::adjustFontSize(hud_.totalBetLabel, kTotalBetWidth, kValueTextSize);
}

void SlotScene::onTickShowWin(kzq::WEvent*) {
    // Draws the counter's current value, not the final win, so the label follows the count. Cents
    // are forced here, unlike in the bet and jackpot labels.
    hud_.winLabel->setString(coinText(winCounter_.value, true));
    kzq::ClientUtils::adjustFontSize(hud_.winLabel, kWinWidth, kValueTextSize);
}

void SlotScene::onTickShowJackpot(kzq::WEvent*) {
    hud_.jackpotLabel->setString("$" + coinText(jackpotCounter_.value, false));
    kzq::ClientUtils::adjustFontSize(hud_.jackpotLabel, kJackpotWidth, kJackpotTextSize);
}

void SlotScene::showCoin(bool animate, int64_t coins) { hud_.coinNode->showCoin(animate, coins); }

void SlotScene::showLevelExp(bool animate) { hud_.expNode->showLevelExp(animate); }

// ---- enabling ---------------------------------------------------------------------------------

void SlotScene::enableSpin(bool enable) {
    // Remembered apart from the buttons, because flameEffectStop uses it to tell an idle scene
    // from one where a sequence is still playing.
    spinEnabled_ = enable;
    for (engine::MenuItemImage* button :
         {hud_.decLineBtn, hud_.incLineBtn, hud_.maxlineBtn, hud_.decBetBtn, hud_.incBetBtn, hud_.spinBtn}) {
        setEnabled(button, enable);
    }
    // Needs a last win to stake as well, so enabling the rest can still leave this button off.
    setEnabled(hud_.doubleWinGameBtn, enable && Game::getInstance()->lastWinCoins > 0);
    for (const auto& buttons : lineNumberButtons_) {
        for (engine::MenuItemImage* button : buttons) button->setEnabled(enable);
    }
}

void SlotScene::enableSpinButtonOnly() {
    // Must come first: it clears spinEnabled_ along with the buttons. Flame mode locks the bet
    // this way but leaves spin open, and with the flag set again flameEffectStop knows it may give
    // back the other controls.
    enableSpin(false);
    spinEnabled_ = true;
    setEnabled(hud_.spinBtn, true);
}

// ---- buttons ----------------------------------------------------------------------------------

void SlotScene::menuBtnCallBack() {
    playEffect(kSoundClick);
    addPopup(MenuPopupLoader::getInstance()->loadNode(MenuPopup::kSceneFile, nullptr));
}

void SlotScene::decLineBtnCallBack() {
    playEffect(kSoundClick);
    // The callbacks for lines and bet pass the wish to LogicMan and leave the labels alone; the
    // onBet handlers below redraw them from Game.
    LogicMan::getInstance()->changeBetLineCount(Game::getInstance()->betLineCount - 1);
}

void SlotScene::incLineBtnCallBack() {
    playEffect(kSoundClick);
    LogicMan::getInstance()->changeBetLineCount(Game::getInstance()->betLineCount + 1);
}

void SlotScene::decBetBtnCallBack() {
    playEffect(kSoundClick);
    LogicMan::getInstance()->changeBetLevel(false);
}

void SlotScene::incBetBtnCallBack() {
    playEffect(kSoundClick);
    LogicMan::getInstance()->changeBetLevel(true);
}

void SlotScene::maxlineBtnCallBack() {
    playEffect(kSoundClick);
    // Asks for as many lines as the scheme has, so the same button works for each slot.
    LogicMan::getInstance()->changeBetLineCount(static_cast<int>(slot_->scheme->lines.size()));
}

void SlotScene::doubleWinGameBtnCallBack() {
    playEffect(kSoundClick);
    LogicMan::getInstance()->startDoubleWinGame();
}

void SlotScene::lineNumberBtnCallBack(engine::Ref* sender) {
    playEffect(kSoundClick);
    const auto* item = dynamic_cast<engine::Node*>(sender);
    if (item != nullptr) LogicMan::getInstance()->changeBetLineCount(item->getUserInt() + 1);
}

// ---- the bet's events -------------------------------------------------------------------------

void SlotScene::onBetLevelChanged(kzq::WEvent*) {
    showBet();
    showTotalBet();
}

// The new count is read from Game, which keeps the pictures and the labels in changeBetLineCount
// in step.
void SlotScene::onBetLineChanged(kzq::WEvent*) { changeBetLineCount(Game::getInstance()->betLineCount); }

void SlotScene::onTotalBetChanged(kzq::WEvent* event) {
    // One hint at a time: while one shows it follows the bet by itself.
    const auto* change = dynamic_cast<const TotalBetChangedEvent*>(event);
    // An event of another type shows no hint, but the digits below are still refreshed.
    if (change != nullptr && getChildByTag(kBetHintTag) == nullptr) {
        AdjustBetHintPopup* hint =
            AdjustBetHintPopupLoader::getInstance()->loadNode(AdjustBetHintPopup::kSceneFile, nullptr);
        if (hint != nullptr) {
            // Added to the scene itself under its tag, because the check above looks for it among
            // the scene's direct children.
            addChild(hint, kPopupZOrder, kBetHintTag);
            hint->showInc(change->increased);
        }
    }
    // The experience digits on the reels follow the bet.
    for (int col = 0; col < reels_; ++col) {
        for (int row = 0; row < rows_; ++row) {
            const ActiveSymbol& entry = getActiveSymbol(row, col);
            // Cells that hold the experience symbol but have no sprite are passed over; there is
            // no label to update on them.
            if (gridAt(row, col) == kSymbolExp && entry.sprite != nullptr) updateExpLabel(entry.sprite);
        }
    }
}
