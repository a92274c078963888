/*
 * Binds the shared Chartboost manager to interstitials by giving it the platform number, the cache
 * event to hear and the helper methods that cache and show.
 */
#include "kzq/platform/ChartboostInterstitialMan.h"

#include "kzq/platform/AdPlatform.h"
#include "kzq/platform/ChartboostHelper.h"

namespace kzq {

ChartboostInterstitialMan* ChartboostInterstitialMan::getInstance() {
    static ChartboostInterstitialMan instance;
    return &instance;
}

ChartboostInterstitialMan::ChartboostInterstitialMan()
    : ChartboostMan({AdPlatform::kChartboostInterstitial, kEventTypeChartboostOnFinishCacheInterstitial,
                     &ChartboostHelper::cacheInterstitial, &ChartboostHelper::showInterstitial}) {}

}  // namespace kzq
