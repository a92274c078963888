// A menu item shown by three nodes: the normal picture, the one while selected and
// the one while disabled (each may be null but the normal one; a missing one shows
// the normal picture). The pictures are the item's children, anchored at (0, 0) in
// the item; the item's content size is the normal picture's.
#pragma once

#include "engine/ui/MenuItem.h"

namespace engine {

class MenuItemSprite : public MenuItem {
public:
    // Null (logged) without a normal picture. Autoreleased.
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    // Replaces a picture (the old one is removed); null removes it (the normal one
    // cannot be removed).
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite() = default;

private:
    void replace(Node*& slot, Node* image);
    void showState();

    Node* normal_ = nullptr;  // children
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

}  // namespace engine
