// Calls every Java bridge of the device utilities, mail, quit dialog, billing, the ad
// networks, analytics, rating, Facebook, sharing, notifications, photo and the offer
// wall and tells which did not give its fallback, for tests run without the app's Java
// side.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

// The names of the bridge functions whose answer was not the fallback ("",
// false, 0, start and size untouched); empty when every one fell back.
std::vector<std::string> bridgesNotAtFallback();

}  // namespace testsupport
