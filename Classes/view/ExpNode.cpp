/*
 * Draws a level badge with an experience bar and moves it as the player gains experience.
 * shownLevel_ and shownExp_ hold what was last asked for, and showLevelExp compares against them
 * to ignore stale values and to find where an animation starts. EventMan drives the node between
 * the end of the enter transition and onExit. A level-up event also runs the game core's level-up
 * and opens a popup over the running scene.
 */
#include "view/ExpNode.h"

#include <cstdio>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Director.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "kzq/core/ClientUtils.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/GameEvents.h"
#include "logic/LevelUpEvent.h"
#include "logic/LogicMan.h"
#include "view/LevelUpPopup.h"
#include "view/NodeFactory.h"

namespace {

constexpr float kFull = 100.0f;
constexpr float kLevelLabelSize = 16.0f;
constexpr int kPopupZOrder = 999;

// The experience that completes `level` (0 or less reads as a full bar), the last
// entry beyond the table.
int64_t requirementOf(const std::vector<int64_t>& table, int level) {
    if (table.empty()) return 0;
    if (level < 0) level = 0;
    // A level past the table uses the last entry, so a table of 50 entries answers level 60 with
    // entry 49. percentOf differs: it reports such a level as full.
    const size_t index = static_cast<size_t>(level) < table.size() ? static_cast<size_t>(level) : table.size() - 1;
    return table[index];
}

float share(int64_t exp, int64_t requirement) {
    // A server table may hold 0: the level then counts as complete.
    if (requirement <= 0) return kFull;
    return static_cast<float>(exp) / static_cast<float>(requirement) * kFull;
}

}  // namespace

ExpNode* ExpNode::create() { return createNode<ExpNode>(); }

bool ExpNode::init() {
    if (!engine::Node::init()) return false;
    // Children are added from back to front: background, bar, badge, then the number on top of the
    // badge.
    engine::Sprite* background = engine::Sprite::create("img/ui/lobby/exp_bg.png");
    background->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(background);
    progressBar = engine::ProgressTimer::create(engine::Sprite::create("img/ui/lobby/exp_progress.png"));
    progressBar->setType(engine::ProgressTimer::Type::BAR);
    // A midpoint at the left edge and a change rate on x alone make the bar grow from left to
    // right at full height.
    progressBar->setMidpoint(engine::Vec2(0.0f, 0.5f));
    progressBar->setBarChangeRate(engine::Vec2(1.0f, 0.0f));
    progressBar->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    progressBar->setPosition(25.5f, 4.25f);
    progressBar->setPercentage(0.0f);
    addChild(progressBar);
    engine::Sprite* badge = engine::Sprite::create("img/ui/lobby/exp.png");
    badge->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    addChild(badge);
    levelLabel = engine::Label::createWithSystemFont("0", "Helvetica-Bold", fontSize);
    levelLabel->setAnchorPoint(engine::Vec2::ANCHOR_MIDDLE);
    levelLabel->setPosition(16.0f, 13.0f);
    addChild(levelLabel);
    return true;
}

float ExpNode::percentOf(int level, int64_t exp) {
    const std::vector<int64_t>& table = ConfigMan::getInstance()->levelExps;
    // The level is the index into the table, so a level equal to the table's size is already
    // beyond the top and reads as 100.
    if (level < 0 || static_cast<size_t>(level) >= table.size()) return kFull;
    return share(exp, table[static_cast<size_t>(level)]);
}

void ExpNode::showLevelExp(bool animate) {
    const Game* game = Game::getInstance();
    showLevelExp(game->level, game->exp, animate);
}

void ExpNode::showLevelExp(int level, int64_t exp, bool animate) {
    // The initial state is level 0 with 0 experience, which is what init draws, so asking for (0,
    // 0) changes nothing.
    if (level < shownLevel_ || (level == shownLevel_ && exp <= shownExp_)) return;
    const std::vector<int64_t>& table = ConfigMan::getInstance()->levelExps;
    const float target = percentOf(level, exp);
    // Needs the old shown values, so it has to come before they are overwritten below.
    const float from = share(shownExp_, requirementOf(table, shownLevel_));
    const bool newLevel = level != shownLevel_;
    progressBar->stopAllActions();
    bool labelInSequence = false;
    if (!animate) {
        progressBar->setPercentage(target);
    } else if (newLevel && static_cast<size_t>(level) < table.size()) {
        // From level 3 with 50 of 200 to level 4 with 30 of 300, the bar runs from 25 to 100 in
        // half a second, the number changes, then the bar runs from 0 to 10 in one second.
        progressBar->runAction(engine::Sequence::create(engine::ProgressFromTo::create(kFillToEndSeconds, from, kFull),
                                                        engine::CallFunc::create([this] { showLevel(); }),
                                                        engine::ProgressFromTo::create(kFillSeconds, 0.0f, target)));
        labelInSequence = true;
    } else {
        // Also taken by a new level beyond the table: the bar goes straight to full, and the
        // number changes at once below.
        progressBar->runAction(engine::ProgressFromTo::create(kFillSeconds, from, target));
    }
    // Recorded right away, not when the bar arrives. The callback in the sequence fires later and
    // reads shownLevel_, so it finds the new level there.
    shownLevel_ = level;
    shownExp_ = exp;
    if (newLevel && !labelInSequence) showLevel();
}

void ExpNode::showLevel() {
    // Sixteen bytes hold any 32-bit int with its sign and terminator, 12 at most.
    char text[16];
    std::snprintf(text, sizeof text, "%d", shownLevel_);
    levelLabel->setString(text);
    kzq::ClientUtils::adjustFontSize(levelLabel, kLevelLabelSize, kLevelLabelSize);
}

void ExpNode::onEnterTransitionDidFinish() {
    engine::Node::onEnterTransitionDidFinish();
    EventMan* events = EventMan::getInstance();
    // Both listeners are registered with this node as target, so onExit has to remove them before
    // the node can go away.
    events->addEventListener(kEventTypeLevelUp, this, &ExpNode::onLevelUp);
    events->addEventListener(kEventTypeExpChanged, this, &ExpNode::onExpChanged);
}

void ExpNode::onExit() {
    EventMan::getInstance()->removeAllForListener(this);
    engine::Node::onExit();
}

void ExpNode::onLevelUp(kzq::WEvent* event) {
    auto* levelUp = dynamic_cast<LevelUpEvent*>(event);
    if (levelUp == nullptr) return;
    // Runs before the popup is loaded, so the level-up takes effect in the game core even if no
    // popup or scene is available.
    LogicMan::getInstance()->onLevelUp();
    LevelUpPopup* popup = LevelUpPopupLoader::getInstance()->loadNode(LevelUpPopup::kSceneFile, nullptr);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (popup == nullptr || scene == nullptr) return;
    popup->setParam(levelUp->slotUnlocked, levelUp->oldLevel, levelUp->newLevel);
    // The popup is added to the scene and not to this node, so it covers the whole screen and not
    // just the top bar.
    scene->addChild(popup, kPopupZOrder);
}

void ExpNode::onExpChanged(kzq::WEvent*) { showLevelExp(true); }
