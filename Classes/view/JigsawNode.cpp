/*
 * Builds the jigsaw panel and keeps its picture, count and tabs in step with Game. The dark
 * picture lies at the back; the lit one is drawn over it through a clipping node whose stencil is
 * the piece sprites, so revealing a piece only means making its sprite visible. Both tabs lead to
 * show(), which flips open_, blocks the pressed tab and slides the panel; moveEnd() then swaps the
 * tabs according to open_.
 */
#include "view/JigsawNode.h"

#include <string>

#include "engine/AudioEngine.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/nodes/ClippingNode.h"
#include "engine/nodes/Label.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "kzq/core/StringFormat.h"
#include "logic/Game.h"
#include "logic/SlotConfig.h"
#include "view/NodeFactory.h"
#include "view/ViewBinder.h"

namespace {

// Where each piece sits in the panel (points); piece i uses entry i.
constexpr float kPiecePositions[JigsawNode::kPieces][2] = {
    {59, 178.5f}, {96.5f, 179}, {130.5f, 173.5f}, {59.5f, 143},   {92, 142.5f}, {126, 138.5f},
    {54, 93},     {92, 99},     {131, 97.5f},     {59.5f, 51.5f}, {93, 55.5f},  {126.5f, 53},
};
constexpr float kLabelX = 94.0f;
constexpr float kLabelY = 16.0f;
constexpr float kLabelSize = 18.0f;
constexpr float kLeftTabX = 12.0f;
constexpr float kRightTabX = 15.0f;
constexpr float kTabY = 108.0f;
// A tab takes touches over four times its picture's width and twice its height.
constexpr float kTabTouchWidth = 4.0f;
constexpr float kTabTouchHeight = 2.0f;
constexpr float kDarkX = 93.0f;
constexpr float kLightX = 94.0f;
constexpr float kPictureY = 115.0f;
// Only stencil pixels with more alpha than this let the lit picture through, so the transparent
// surroundings of a piece image stay cut out.
constexpr float kPieceAlphaThreshold = 0.01f;

}  // namespace

JigsawNode* JigsawNode::create() { return createNode<JigsawNode>(); }

// Returns the button and hands its menu back through `menu`, because both are needed later: show()
// and moveEnd() enable or disable the item but show or hide the menu.
engine::MenuItemImage* JigsawNode::addTab(const char* up, const char* down, void (JigsawNode::*action)(), float x,
                                          engine::Menu*& menu) {
    engine::MenuItemImage* item =
        engine::MenuItemImage::create(up, down, [this, action](engine::Ref*) { (this->*action)(); });
    // A copy, taken before the item grows, as the centring below needs the old size. A 20 by 30
    // picture gives an 80 by 60 touch area and an image offset of (30, 15).
    const engine::Size picture = item->getContentSize();
    item->setContentSize(engine::Size(picture.width * kTabTouchWidth, picture.height * kTabTouchHeight));
    item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Vec2 centred((item->getContentSize().width - picture.width) / 2,
                               (item->getContentSize().height - picture.height) / 2);
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
        if (image != nullptr) image->setPosition(centred);
    }
    menu = engine::Menu::createWithItem(item);
    menu->setPosition(x, kTabY);
    addChild(menu);
    return item;
}

bool JigsawNode::init() {
    if (!Node::init()) return false;
    engine::Sprite* bg = engine::Sprite::create("img/ui/jigsaw/jigsaw_popup_bg.png");
    if (bg == nullptr) return false;
    bg->setAnchorPoint(engine::Vec2::ZERO);
    addChild(bg);
    progressLabel = engine::Label::createWithSystemFont("", "Helvetica-Bold", kLabelSize);
    progressLabel->setPosition(kLabelX, kLabelY);
    addChild(progressLabel);
    leftItem = addTab("img/ui/jigsaw/jigsaw_left_btn_up.png", "img/ui/jigsaw/jigsaw_left_btn_down.png",
                      &JigsawNode::leftBtnCallBack, kLeftTabX, leftMenu);
    rightItem = addTab("img/ui/jigsaw/jigsaw_right_btn_up.png", "img/ui/jigsaw/jigsaw_right_btn_down.png",
                       &JigsawNode::rightBtnCallBack, kRightTabX, rightMenu);
    // The panel starts closed, so only the opening tab shows.
    rightMenu->setVisible(false);

    const SlotConfig* slot = Game::getInstance()->curSlotConfig;
    const std::string root = slot != nullptr ? slot->getSlotRoot() : std::string();
    engine::Sprite* dark = engine::Sprite::create(root + "jigsaw_pic_dark.jpg");
    // The dark and lit pictures are optional: without them the panel is still built.
    if (dark != nullptr) {
        dark->setPosition(kDarkX, kPictureY);
        addChild(dark);
    }
    // The pieces are the stencil: the lit picture shows where visible pieces are.
    engine::Node* stencil = engine::Node::create();
    for (int i = 0; i < kPieces; ++i) {
        engine::Sprite* piece = engine::Sprite::create(kzq::stringFormat("img/ui/jigsaw/jigsaw_%d.png", i + 1));
        // Here a missing image fails the whole panel. showPieces() indexes the vector by piece
        // number, so it must hold all 12 sprites in order.
        if (piece == nullptr) return false;
        piece->setPosition(kPiecePositions[i][0], kPiecePositions[i][1]);
        // A hidden stencil child cuts no opening, so the dark picture stays in view there.
        piece->setVisible(false);
        stencil->addChild(piece);
        pieces.push_back(piece);
    }
    engine::ClippingNode* clipping = engine::ClippingNode::create(stencil);
    clipping->setAlphaThreshold(kPieceAlphaThreshold);
    engine::Sprite* light = engine::Sprite::create(root + "jigsaw_pic_light.jpg");
    if (light != nullptr) {
        light->setPosition(kLightX, kPictureY);
        clipping->addChild(light);
    }
    addChild(clipping);
    showPieces(-1);
    return true;
}

void JigsawNode::showPieces(int count) {
    const Game* game = Game::getInstance();
    if (count < 0) count = game->jigsawPieces;
    // The map gives the order in which pieces appear: if it starts 4, 0, 7, a count of 2 shows
    // pieces 4 and 0. The loop ends at the smallest of count, 12 and the map's size, and entries
    // outside 0 to 11 are skipped.
    for (int i = 0; i < count && i < kPieces && i < static_cast<int>(game->jigsawMap.size()); ++i) {
        const int piece = game->jigsawMap[static_cast<size_t>(i)];
        if (piece >= 0 && piece < kPieces) pieces[static_cast<size_t>(piece)]->setVisible(true);
    }
    showProgress(count);
}

void JigsawNode::showProgress(int count) {
    if (count < 0) count = Game::getInstance()->jigsawPieces;
    progressLabel->setString(kzq::stringFormat("%d/%d", count, kPieces));
}

void JigsawNode::hideAllPieces() {
    for (engine::Sprite* piece : pieces) piece->setVisible(false);
    // The label still tells the collected count, although no piece is visible now.
    showProgress(-1);
}

void JigsawNode::show(bool open) {
    if (open == open_) return;
    // Changed at the start of the slide, so isOpen() tells where the panel is heading and a
    // repeated call for the same side returns above.
    open_ = open;
    (open ? leftItem : rightItem)->setEnabled(false);
    // The move is relative, -143 points to open and +143 to close, so it works wherever the scene
    // has placed the panel.
    runAction(engine::Sequence::create(
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(open ? -kSlideDistance : kSlideDistance, 0)),
        engine::CallFunc::create([this] { moveEnd(); })));
}

void JigsawNode::moveEnd() {
    // Goes by open_ as it stands now, not by which slide has just ended.
    leftMenu->setVisible(!open_);
    rightMenu->setVisible(open_);
    (open_ ? rightItem : leftItem)->setEnabled(true);
}

void JigsawNode::leftBtnCallBack() {
    engine::AudioEngine::getInstance()->playEffect(kButtonClickSound);
    show(true);
}

void JigsawNode::rightBtnCallBack() {
    engine::AudioEngine::getInstance()->playEffect(kButtonClickSound);
    show(false);
}
