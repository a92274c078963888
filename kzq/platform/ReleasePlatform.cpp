/*
 * Names the release channels and tells which of them fit a target platform. The two questions are
 * answered separately: names come from a static table searched by NameTable, while validity is a
 * range check against the header's constants and does not consult the table. A change to the
 * channels therefore has to reach both.
 */
#include "kzq/platform/ReleasePlatform.h"

#include "kzq/platform/NameTable.h"
#include "kzq/platform/TargetPlatform.h"

namespace kzq {

const std::string& ReleasePlatform::getReleasePlatformName(int release) {
    // The ids are literals here and run without gaps from 1 to 7 and from 1000 to 1030. A channel
    // added as 1031 needs a row here and a larger kLastAndroid; with the row alone it would have a
    // name but fail the range check.
    static const NameTable::Entries kNames = {{1, "AppStore"},
                                              {2, "91"},
                                              {3, "iTools"},
                                              {4, "PP"},
                                              {5, "TongBuTui"},
                                              {6, "KuaiYong"},
                                              {7, "XY"},
                                              {1000, "GooglePlay"},
                                              {1001, "Amazon"},
                                              {1002, "SamSung"},
                                              {1003, "YingYongBao"},
                                              {1004, "360"},
                                              {1005, "WanDouJia"},
                                              {1006, "MiGu"},
                                              {1007, "MMStore"},
                                              {1008, "WoStore"},
                                              {1009, "PlayCN"},
                                              {1010, "91"},
                                              {1011, "DuoKu"},
                                              {1012, "XiaoMi"},
                                              {1013, "UC"},
                                              {1014, "HuaWei"},
                                              {1015, "Lenovo"},
                                              {1016, "ZhongXin"},
                                              {1017, "KuPai"},
                                              {1018, "AnZhiShiChang"},
                                              {1019, "AnZhuoShiChang"},
                                              {1020, "JiFengShiChang"},
                                              {1021, "DangLe"},
                                              {1022, "NDuo"},
                                              {1023, "YingYongHui"},
                                              {1024, "MeiZu"},
                                              {1025, "EOEmarket"},
                                              {1026, "MuMaYi"},
                                              {1027, "SuoAi"},
                                              {1028, "OppoKeKe"},
                                              {1029, "3G"},
                                              {1030, "FeiLiu"}};
    return NameTable::lookup(kNames, release);
}

// The target picks the range, so 1005 is valid for Android, lying between 1000 and 1030, but not
// for iOS, where it is above 7.
bool ReleasePlatform::isValidReleasePlatform(int target, int release) {
    // Both ends belong to the range: 1000 and 1030 pass, 999 and 1031 do not.
    if (target == TargetPlatform::kAndroid) return release >= kGooglePlay && release <= kLastAndroid;
    if (target == TargetPlatform::kIOS) return release >= kAppStore && release <= kLastIOS;
    return false;
}

}  // namespace kzq
