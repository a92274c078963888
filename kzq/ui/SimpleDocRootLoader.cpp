/*
 * Reads a scene file with a reader made for that one call over the shared loader library. The four
 * variants differ only in whether a node or a scene comes back and whether a parent size is passed
 * on.
 */
#include "kzq/ui/SimpleDocRootLoader.h"

#include "engine/math/Size.h"
#include "engine/reader/SceneReader.h"
#include "kzq/ui/CustomCCBLibrary.h"

namespace kzq {

engine::Node* SimpleDocRootLoader::loadNode(const char* file, engine::Ref* owner) {
    engine::SceneReader reader(CustomCCBLibrary::getLibrary());
    // A null name becomes an empty string here and in the other variants, so the reader is not
    // handed a null pointer and a missing name goes through its ordinary read path.
    return reader.readNodeGraph(file != nullptr ? file : "", owner);
}

engine::Node* SimpleDocRootLoader::loadNode(const char* file, const engine::Size& parentSize, engine::Ref* owner) {
    engine::SceneReader reader(CustomCCBLibrary::getLibrary());
    return reader.readNodeGraph(file != nullptr ? file : "", owner, parentSize);
}

engine::Scene* SimpleDocRootLoader::loadScene(const char* file, engine::Ref* owner) {
    engine::SceneReader reader(CustomCCBLibrary::getLibrary());
    return reader.readScene(file != nullptr ? file : "", owner);
}

engine::Scene* SimpleDocRootLoader::loadScene(const char* file, const engine::Size& parentSize, engine::Ref* owner) {
    engine::SceneReader reader(CustomCCBLibrary::getLibrary());
    return reader.readScene(file != nullptr ? file : "", owner, parentSize);
}

}  // namespace kzq
