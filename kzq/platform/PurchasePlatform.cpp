/*
 * Maps a payment provider's id to its name through a static table that is built on the first call
 * and searched by NameTable. Id 0 and an unknown id both give an empty name, so the name alone
 * cannot tell them apart.
 */
#include "kzq/platform/PurchasePlatform.h"

#include "kzq/platform/NameTable.h"

namespace kzq {

const std::string& PurchasePlatform::getPurchasePlatformName(int platform) {
    static const NameTable::Entries kNames = {{kNone, ""},
                                              {kAppStore, "AppStore"},
                                              {kGooglePlay, "GooglePlay"},
                                              {kMOLPointsWallet, "MOLPointsWallet"},
                                              {kMOLPointsCard, "MOLPointsCard"},
                                              {kMyCard, "MyCard"},
                                              {kFortumo, "Fortumo"},
                                              {kBShark, "BShark"},
                                              {kCMGC, "CMGC"}};
    return NameTable::lookup(kNames, platform);
}

}  // namespace kzq
