#include "kzq/platform/AccountType.h"

#include "kzq/platform/NameTable.h"

namespace kzq {

const std::string& AccountType::getAccountTypeName(int type) {
    static const NameTable::Entries kNames = {
        {kNone, ""}, {kIOS, "IOS"},       {kAndroid, "Android"},    {kFacebook, "Facebook"},
        {kQQ, "QQ"}, {kWeiXin, "WeiXin"}, {kSinaWeiBo, "SinaWeiBo"}};
    return NameTable::lookup(kNames, type);
}

}  // namespace kzq
