// BShark's pay information as its SDK reports it: an error code, an order id
// and the SMS price points offered ("getErrorCode", "getOrderId",
// "getPsmsInfoList").
#pragma once

#include <string>
#include <vector>

#include "kzq/platform/BSPSMSInfo.h"

namespace kzq {

struct BSPayInfo {
    std::string errorCode;
    std::string orderId;
    std::vector<BSPSMSInfo> psmsInfos;
};

}  // namespace kzq
