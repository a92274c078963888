// The handler of the ad networks' account values (Amazon Ads and Chartboost).
#pragma once

#include "kzq/net/Processor.h"

class S2CAdPlatformConfigProcessor : public kzq::Processor {
public:
    // Hands the record to the registered manager of its "adPlatform".
    void process(const void* protocol) const override;
};
