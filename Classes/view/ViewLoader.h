// The loader of every view: one per process, made on first getInstance() and
// registered then in the library under the view's class name; it makes the view when
// the reader meets that class, and reads the view's scene file.
//
//     class VersionUpdatePopupLoader : public ViewLoader<VersionUpdatePopupLoader, VersionUpdatePopup> {};
//     VersionUpdatePopup* popup = VersionUpdatePopupLoader::getInstance()->loadNode(VersionUpdatePopup::kSceneFile,
//     nullptr);
//
// View needs kClassName, create() and the ViewBinder call-ins. Base is the reader's
// layer loader (popups, the bet hint, bonus screens) or its node loader (pages, rows).
// A file that cannot be read, whose root is another class, or that lacks one of the
// view's members gives null and an "error:" line: an opener shows nothing then.
#pragma once

#include "engine/Log.h"
#include "engine/math/Size.h"
#include "engine/nodes/Scene.h"
#include "engine/reader/LayerLoader.h"
#include "engine/reader/NodeLoader.h"
#include "engine/reader/NodeLoaderLibrary.h"
#include "kzq/ui/CustomCCBLibrary.h"

template <class Self, class View, class Base = engine::LayerLoader>
class ViewLoader : public Base {
public:
    using ViewType = View;

    // The one loader; the first call makes and registers it.
    static Self* getInstance() {
        static Self* const instance = new Self();  // held for the process, like the library
        return instance;
    }

    // The view of the file, autoreleased and in no scene graph, its members bound to
    // itself (the owner binds what the file names for it); null as above.
    View* loadNode(const char* file, engine::Ref* owner) {
        return checked(this->readNodeGraph(kzq::CustomCCBLibrary::getLibrary(), nameOf(file), owner), file);
    }
    // The same, the file's relative positions and sizes taken against `parentSize`.
    View* loadNode(const char* file, const engine::Size& parentSize, engine::Ref* owner) {
        return checked(this->readNodeGraph(kzq::CustomCCBLibrary::getLibrary(), nameOf(file), owner, parentSize), file);
    }
    // The view in a new scene (autoreleased), or null.
    engine::Scene* loadScene(const char* file, engine::Ref* owner) {
        View* view = loadNode(file, owner);
        if (view == nullptr) return nullptr;
        engine::Scene* scene = engine::Scene::create();
        if (scene != nullptr) scene->addChild(view);
        return scene;
    }

    // The reader's node factory: a new view.
    engine::Node* createNode(engine::Node*, engine::SceneReader*) override { return View::create(); }

protected:
    ViewLoader() { kzq::CustomCCBLibrary::getLibrary()->registerNodeLoader(View::kClassName, this); }

private:
    static const char* nameOf(const char* file) { return file != nullptr ? file : ""; }

    static View* checked(engine::Node* root, const char* file) {
        if (root == nullptr) return nullptr;
        View* view = dynamic_cast<View*>(root);
        if (view == nullptr) {
            engine::log("error:%sLoader::loadNode, root of another class, file=%s", View::kClassName, nameOf(file));
            return nullptr;
        }
        if (const char* missing = view->missingMember()) {
            engine::log("error:%sLoader::loadNode, member missing, file=%s, member=%s", View::kClassName, nameOf(file),
                        missing);
            return nullptr;
        }
        return view;
    }
};
