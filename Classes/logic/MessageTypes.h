// The type ids of the game-server messages. Requests and replies are numbered
// separately: the same number means different messages in the two directions.
#pragma once

// Requests (client to server).
constexpr int kC2SGetServerList = 1;
constexpr int kC2SGetServerInfo = 2;
constexpr int kC2SAppStoreVerifyPurchase = 3;
constexpr int kC2SGooglePlayVerifyPurchase = 4;

// Replies (server to client).
constexpr int kS2CError = 1;
constexpr int kS2CProtoList = 2;
constexpr int kS2CGetServerList = 3;
constexpr int kS2CGetServerInfo = 4;
constexpr int kS2CAppStoreVerifyPurchase = 5;
constexpr int kS2CGooglePlayVerifyPurchase = 6;
constexpr int kS2CAppStoreShopConfig = 7;
constexpr int kS2CGooglePlayShopConfig = 8;
constexpr int kS2CAdLocationConfig = 9;
constexpr int kS2CAmazonAdsInterstitialConfig = 10;
constexpr int kS2CChartboostConfig = 11;
constexpr int kS2CAdLogicConfig = 12;
