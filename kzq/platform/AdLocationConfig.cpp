#include "kzq/platform/AdLocationConfig.h"

#include "kzq/core/JsonStream.h"

namespace kzq {

void AdLocationConfig::encode(JsonStream& stream) const {
    stream.push("adLocation", adLocation)
        .push("adChooseAlgo", adChooseAlgo)
        .push("algoParams", algoParams)
        .push("adParams", adParams);
}

void AdLocationConfig::decode(const JsonStream& stream) {
    stream.pop("adLocation", adLocation)
        .pop("adChooseAlgo", adChooseAlgo)
        .pop("algoParams", algoParams)
        .pop("adParams", adParams);
}

}  // namespace kzq
