/*
 * Binds the shared ChartboostMan to the more-apps page; the platform number, event type, cache
 * call and show call must all be of that kind.
 */
#include "kzq/platform/ChartboostMoreAppsMan.h"

#include "kzq/platform/AdPlatform.h"
#include "kzq/platform/ChartboostHelper.h"

namespace kzq {

ChartboostMoreAppsMan::ChartboostMoreAppsMan()
    : ChartboostMan({AdPlatform::kChartboostMoreApps, kEventTypeChartboostOnFinishCacheMoreApps,
                     &ChartboostHelper::cacheMoreApps, &ChartboostHelper::showMoreApps}) {}

}  // namespace kzq
