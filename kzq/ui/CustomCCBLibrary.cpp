/*
 * Builds one loader registry on first use, adding the two library loaders to the engine's
 * defaults, and hands out the same pointer afterwards.
 */
#include "kzq/ui/CustomCCBLibrary.h"

#include "engine/reader/NodeLoaderLibrary.h"
#include "kzq/ui/PagedScrollView.h"
#include "kzq/ui/ScrollControlButton.h"

namespace kzq {

CustomCCBLibrary::CustomCCBLibrary() : library_(engine::NodeLoaderLibrary::createDefault()) {
    // Held for the life of the instance; the destructor's release balances it.
    library_->retain();
    library_->registerNodeLoader("ScrollControlButton", ScrollControlButtonLoader::loader());
    library_->registerNodeLoader("PagedScrollView", PagedScrollViewLoader::loader());
}

CustomCCBLibrary::~CustomCCBLibrary() { library_->release(); }

engine::NodeLoaderLibrary* CustomCCBLibrary::getLibrary() {
    static CustomCCBLibrary instance;
    return instance.library_;
}

}  // namespace kzq
