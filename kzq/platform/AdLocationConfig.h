// Where an interstitial may appear and which ad networks serve that place: the
// game server's record for one ad location.
#pragma once

#include <map>
#include <string>

#include "kzq/core/JsonStreamObj.h"

namespace kzq {

class AdLocationConfig : public JsonStreamObj {
public:
    // The location this record configures.
    int adLocation = 0;
    // How a network is chosen: 1 by priority, 2 by weight; other values choose none.
    int adChooseAlgo = 0;
    // Ad platform id -> its priority (algorithm 1) or weight (algorithm 2).
    std::map<int, int> algoParams;
    // Ad platform id -> the JSON text of that network's parameter record.
    std::map<int, std::string> adParams;

    // Keys "adLocation", "adChooseAlgo", "algoParams", "adParams"; the maps are
    // objects with decimal platform ids (an array is read by index), and
    // decoding adds to what they hold.
    void encode(JsonStream& stream) const override;
    void decode(const JsonStream& stream) override;
};

}  // namespace kzq
