#include "kzq/net/ResLoader.h"

#include "kzq/core/CommonUtils.h"
#include "kzq/net/URLLoadEvent.h"

namespace kzq {

ResLoader* ResLoader::newInstance() { return new ResLoader(); }

ResLoader::ResLoader() = default;
ResLoader::~ResLoader() = default;

void ResLoader::onResponseSuccess(const HttpReq& request, const std::string& reply) {
    if (saveToFile && (savePath.empty() || !CommonUtils::writeFile(savePath, reply))) {
        URLLoadEvent event(kEventTypeResSaveFailed, this);
        dispatchEvent(&event);
        return;
    }
    URLLoader::onResponseSuccess(request, reply);
}

}  // namespace kzq
