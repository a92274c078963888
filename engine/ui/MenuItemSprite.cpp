/*
 * Keeps up to three pictures as children and makes one of them visible. Both a new picture
 * (through replace) and a change of the selected or enabled flag end in showState, which picks the
 * picture again from the flags.
 */
#include "engine/ui/MenuItemSprite.h"

#include "engine/Log.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, const Callback& callback) {
    return create(normal, selected, nullptr, callback);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (!item->initWithNormalSprite(normal, selected, disabled, callback)) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

// The normal picture is required because it gives the item its size and stands in for the other
// two.
bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    if (!normal) {
        log("error:MenuItemSprite::initWithNormalSprite, no normal picture");
        return false;
    }
    if (!MenuItem::init()) return false;
    setCallback(callback);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The slot is a reference to one of the three members, so assigning it updates the item itself.
// The same node again is left alone, as removing it with cleanup first could destroy it.
void MenuItemSprite::replace(Node*& slot, Node* image) {
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        addChild(image);
    }
    showState();
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (!image) return;
    replace(normal_, image);
    // The size is copied at this moment and does not follow later changes of the picture. Passing
    // the same picture again still refreshes it.
    setContentSize(image->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replace(selected_, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replace(disabled_, image); }

void MenuItemSprite::showState() {
    Node* shown = normal_;
    // Disabled wins over selected: an item disabled while the finger is on it shows the disabled
    // picture, or the normal one if there is none.
    if (!isEnabled() && disabled_) shown = disabled_;
    if (isEnabled() && isSelected() && selected_) shown = selected_;
    for (Node* image : {normal_, selected_, disabled_}) {
        if (image) image->setVisible(image == shown);
    }
}

void MenuItemSprite::selected() {
    // The base call has to come first, because showState reads the flag it sets.
    MenuItem::selected();
    showState();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    showState();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    showState();
}

}  // namespace engine
