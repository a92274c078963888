// One SMS price point of BShark's pay information, each field read from the
// Java object's getter of its name ("getAmount" ... "getShortCode").
#pragma once

#include <string>

namespace kzq {

struct BSPSMSInfo {
    std::string amount;
    std::string coinUnit;
    std::string currency;
    std::string price;
    std::string keyWord;
    std::string psmsConfId;
    std::string shortCode;

    bool operator==(const BSPSMSInfo& other) const {
        return amount == other.amount && coinUnit == other.coinUnit && currency == other.currency &&
               price == other.price && keyWord == other.keyWord && psmsConfId == other.psmsConfId &&
               shortCode == other.shortCode;
    }
};

}  // namespace kzq
