/*
 * Makes a Menu and puts one switch of its own, enabled, after the names from LayerLoader. Handling
 * runs the other way round: this class looks first, then passes the rest to LayerLoader, which
 * passes on to NodeLoader.
 */
#include "engine/reader/MenuLoader.h"

#include <new>

#include "engine/reader/SceneProperty.h"
#include "engine/ui/Menu.h"

namespace engine {

MenuLoader* MenuLoader::loader() { return autoreleased(new (std::nothrow) MenuLoader()); }

Node* MenuLoader::createNode(Node*, SceneReader*) { return Menu::create(); }

void MenuLoader::getPropertyNames(std::vector<std::string>& names) const {
    LayerLoader::getPropertyNames(names);
    names.push_back("enabled");
}

bool MenuLoader::onHandleProperty(Node* node, const std::string& name, const Value& value, SceneReader* reader) {
    auto* menu = dynamic_cast<Menu*>(node);
    // On a node that is no Menu, enabled goes up the chain too and ends as false, since neither
    // base knows the name.
    if (!menu || name != "enabled") return LayerLoader::onHandleProperty(node, name, value, reader);
    bool enabled = true;
    if (!SceneProperty::toBool(value, enabled)) return false;
    menu->setEnabled(enabled);
    return true;
}

}  // namespace engine
