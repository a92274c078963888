// Amazon Ads' parameters for one ad location: none, the network serves every
// location alike; any JSON text reads as this record.
#pragma once

#include "kzq/platform/AdParam.h"

namespace kzq {

class AmazonAdsInterstitialParam : public AdParam {};

}  // namespace kzq
