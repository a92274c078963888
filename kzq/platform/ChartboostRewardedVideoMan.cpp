/*
 * Sets up the shared ChartboostMan for rewarded videos; the base takes the four values in the
 * order of its Kind struct.
 */
#include "kzq/platform/ChartboostRewardedVideoMan.h"

#include "kzq/platform/AdPlatform.h"
#include "kzq/platform/ChartboostHelper.h"

namespace kzq {

ChartboostRewardedVideoMan::ChartboostRewardedVideoMan()
    : ChartboostMan({AdPlatform::kChartboostRewardedVideo, kEventTypeChartboostOnFinishCacheRewardedVideo,
                     &ChartboostHelper::cacheRewardedVideo, &ChartboostHelper::showRewardedVideo}) {}

}  // namespace kzq
