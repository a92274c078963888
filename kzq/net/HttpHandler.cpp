#include "kzq/net/HttpHandler.h"

namespace kzq {

void HttpHandler::onRequestStart(const HttpReq& /*request*/) {}

}  // namespace kzq
