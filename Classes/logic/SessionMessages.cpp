// The registrations of the game server's replies and of their processors, by
// type id. Nothing else references this file, so MsgMan links it.
#include "kzq/net/ProcessorRegister.h"
#include "kzq/net/ProtocolRegister.h"
#include "kzq/net/RegistrationUnit.h"
#include "logic/MessageTypes.h"
#include "logic/S2CAdLocationConfig.h"
#include "logic/S2CAdLocationConfigProcessor.h"
#include "logic/S2CAdLogicConfig.h"
#include "logic/S2CAdLogicConfigProcessor.h"
#include "logic/S2CAdPlatformConfigProcessor.h"
#include "logic/S2CAmazonAdsInterstitialConfig.h"
#include "logic/S2CAppStoreShopConfig.h"
#include "logic/S2CAppStoreVerifyPurchase.h"
#include "logic/S2CChartboostConfig.h"
#include "logic/S2CError.h"
#include "logic/S2CErrorProcessor.h"
#include "logic/S2CGetServerInfo.h"
#include "logic/S2CGetServerInfoProcessor.h"
#include "logic/S2CGetServerList.h"
#include "logic/S2CGetServerListProcessor.h"
#include "logic/S2CGooglePlayShopConfig.h"
#include "logic/S2CGooglePlayVerifyPurchase.h"
#include "logic/S2CProtoList.h"
#include "logic/S2CProtoListProcessor.h"
#include "logic/S2CShopConfigProcessor.h"
#include "logic/S2CVerifyPurchaseProcessor.h"

// The id here must be the one the class's constructor passes to kzq::Protocol, as S2CError does
// with kS2CError.
KZQ_REGISTER_PROTOCOL(S2CError, kS2CError);
// Registered like the other replies, so a list can appear inside a list.
KZQ_REGISTER_PROTOCOL(S2CProtoList, kS2CProtoList);
KZQ_REGISTER_PROTOCOL(S2CGetServerList, kS2CGetServerList);
KZQ_REGISTER_PROTOCOL(S2CGetServerInfo, kS2CGetServerInfo);
// The verdicts have one class per store because their records differ; both decode through
// S2CVerifyPurchase.
KZQ_REGISTER_PROTOCOL(S2CAppStoreVerifyPurchase, kS2CAppStoreVerifyPurchase);
KZQ_REGISTER_PROTOCOL(S2CGooglePlayVerifyPurchase, kS2CGooglePlayVerifyPurchase);
KZQ_REGISTER_PROTOCOL(S2CAppStoreShopConfig, kS2CAppStoreShopConfig);
KZQ_REGISTER_PROTOCOL(S2CGooglePlayShopConfig, kS2CGooglePlayShopConfig);
KZQ_REGISTER_PROTOCOL(S2CAdLocationConfig, kS2CAdLocationConfig);
KZQ_REGISTER_PROTOCOL(S2CAmazonAdsInterstitialConfig, kS2CAmazonAdsInterstitialConfig);
KZQ_REGISTER_PROTOCOL(S2CChartboostConfig, kS2CChartboostConfig);
KZQ_REGISTER_PROTOCOL(S2CAdLogicConfig, kS2CAdLogicConfig);

// A reply needs a processor as well as a protocol: inside a list, a type without one is logged and
// skipped.
KZQ_REGISTER_PROCESSOR(S2CErrorProcessor, kS2CError);
KZQ_REGISTER_PROCESSOR(S2CProtoListProcessor, kS2CProtoList);
KZQ_REGISTER_PROCESSOR(S2CGetServerListProcessor, kS2CGetServerList);
KZQ_REGISTER_PROCESSOR(S2CGetServerInfoProcessor, kS2CGetServerInfo);
// One processor serves both ids because it works through S2CVerifyPurchase. It casts without a
// check, so a type added here must derive from that class.
KZQ_REGISTER_PROCESSOR(S2CVerifyPurchaseProcessor, kS2CAppStoreVerifyPurchase, kS2CGooglePlayVerifyPurchase);
// A further shop id here also needs a case in purchasePlatformOf, or it maps to kNone.
KZQ_REGISTER_PROCESSOR(S2CShopConfigProcessor, kS2CAppStoreShopConfig, kS2CGooglePlayShopConfig);
KZQ_REGISTER_PROCESSOR(S2CAdLocationConfigProcessor, kS2CAdLocationConfig);
// Both messages derive from S2CAdPlatformConfig, and the record's adPlatform tells the networks
// apart.
KZQ_REGISTER_PROCESSOR(S2CAdPlatformConfigProcessor, kS2CAmazonAdsInterstitialConfig, kS2CChartboostConfig);
KZQ_REGISTER_PROCESSOR(S2CAdLogicConfigProcessor, kS2CAdLogicConfig);

// Gives the unit a name that other code can refer to. A linker may leave an unreferenced object
// out of a static library, and then none of the registrations above would run.
KZQ_REGISTRATION_UNIT(SessionMessages);
