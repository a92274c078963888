// The slot scene's jigsaw panel: the machine's jigsaw picture as the collected
// pieces reveal it, lit over dark, with the count of pieces out of 12 under it.
// Its left tab (or a jigsaw symbol's arrival) slides it 143 points to the left,
// open; its right tab slides it back. Game thread only.
#pragma once

#include <vector>

#include "engine/nodes/Node.h"

namespace engine {
class Label;
class Menu;
class MenuItemImage;
class Sprite;
}  // namespace engine

class JigsawNode : public engine::Node {
public:
    // Pieces of one picture, and how far the panel slides and in how long (points, seconds).
    static constexpr int kPieces = 12;
    static constexpr float kSlideDistance = 143.0f;
    static constexpr float kSlideSeconds = 0.25f;

    // A new panel, closed, showing Game's collected pieces; null on failure.
    static JigsawNode* create();
    bool init() override;

    // Makes the first `count` pieces of Game's jigsaw map visible (-1: Game's
    // collected count); pieces shown before stay. Then the count label.
    void showPieces(int count);
    // The label "count/12" (-1: Game's collected count).
    void showProgress(int count);
    // Slides the panel open or closed; nothing when it already is.
    void show(bool open);
    // Hides every piece and shows Game's collected count.
    void hideAllPieces();
    // The tabs: the click, then open (left) or close (right).
    void leftBtnCallBack();
    void rightBtnCallBack();
    // A slide has ended: the tab of the other way is shown and usable.
    void moveEnd();

    bool isOpen() const { return open_; }

    // Children, kept for the slot scene and tests.
    engine::Label* progressLabel = nullptr;
    engine::MenuItemImage* leftItem = nullptr;
    engine::MenuItemImage* rightItem = nullptr;
    engine::Menu* leftMenu = nullptr;
    engine::Menu* rightMenu = nullptr;
    // Index 0 to 11; they are the clipping stencil of the lit picture.
    std::vector<engine::Sprite*> pieces;

protected:
    template <class T>
    friend T* createNode();
    JigsawNode() = default;

private:
    engine::MenuItemImage* addTab(const char* up, const char* down, void (JigsawNode::*action)(), float x,
                                  engine::Menu*& menu);

    bool open_ = false;
};
