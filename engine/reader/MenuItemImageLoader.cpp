/*
 * Makes a MenuItemImage; property handling is inherited from MenuItemSpriteLoader, which sets the
 * pictures only on a node that casts to MenuItemSprite.
 */
#include "engine/reader/MenuItemImageLoader.h"

#include <new>

#include "engine/ui/MenuItemImage.h"

namespace engine {

MenuItemImageLoader* MenuItemImageLoader::loader() { return autoreleased(new (std::nothrow) MenuItemImageLoader()); }

Node* MenuItemImageLoader::createNode(Node*, SceneReader*) { return MenuItemImage::create(); }

}  // namespace engine
