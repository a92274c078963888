// The names of the game's events on its bus (EventMan). Queued result events
// come first, in the order a spin queues them.
#pragma once

// The result queue of a spin.
constexpr const char* kEventTypeJackpotComplete = "kEventTypeJackpotComplete";
// Each source file that includes this header gets its own constant, so compare event names by
// their text, not by pointer.
constexpr const char* kEventTypeJackpotSymbol = "kEventTypeJackpotSymbol";
constexpr const char* kEventTypeJigsawCompleted = "kEventTypeJigsawCompleted";
constexpr const char* kEventTypeJigsawSymbol = "kEventTypeJigsawSymbol";
constexpr const char* kEventTypeFlameComplete = "kEventTypeFlameComplete";
constexpr const char* kEventTypeFlameSymbol = "kEventTypeFlameSymbol";
constexpr const char* kEventTypeBigWin = "kEventTypeBigWin";
// The string repeats the constant's name by hand and the compiler does not check it. When adding
// an event by copying a line, change both, or two events share one name.
constexpr const char* kEventTypeShowBetResults = "kEventTypeShowBetResults";
// The level-up queue (a LevelUpEvent).
constexpr const char* kEventTypeLevelUp = "kEventTypeLevelUp";

// Dispatched at once.
constexpr const char* kEventTypeCoinChanged = "kEventTypeCoinChanged";
// Separate from the balance event, as Game keeps the pool in jackpotCoins and the balance in
// coins.
constexpr const char* kEventTypeJackpotCoinChanged = "kEventTypeJackpotCoinChanged";
constexpr const char* kEventTypeBetLevelChanged = "kEventTypeBetLevelChanged";
// The stake is the bet per line times the line count, so either factor can change it.
constexpr const char* kEventTypeBetLineChanged = "kEventTypeBetLineChanged";
// A TotalBetChangedEvent.
constexpr const char* kEventTypeTotalBetChanged = "kEventTypeTotalBetChanged";
constexpr const char* kEventTypeEnterSlot = "kEventTypeEnterSlot";
constexpr const char* kEventTypeFreeSpinStart = "kEventTypeFreeSpinStart";
constexpr const char* kEventTypeFreeSpinEnd = "kEventTypeFreeSpinEnd";
constexpr const char* kEventTypeBonusGameEnd = "kEventTypeBonusGameEnd";
constexpr const char* kEventTypeDoubleWinGameEnd = "kEventTypeDoubleWinGameEnd";
constexpr const char* kEventTypeJigsawBonusGameEnd = "kEventTypeJigsawBonusGameEnd";
constexpr const char* kEventTypeCollectBonus = "kEventTypeCollectBonus";
constexpr const char* kEventTypeUpdateTime = "kEventTypeUpdateTime";
constexpr const char* kEventTypeJackpotExpire = "kEventTypeJackpotExpire";
constexpr const char* kEventTypeFlameExpire = "kEventTypeFlameExpire";
// Not interchangeable with kEventTypeFlameExpire: Game times the meter with flameStartTime and the
// free-spin mode with flameModeStartTime.
constexpr const char* kEventTypeFlameModeExpire = "kEventTypeFlameModeExpire";
constexpr const char* kEventTypeTaskFinished = "kEventTypeTaskFinished";
constexpr const char* kEventTypeGetServerInfo = "kEventTypeGetServerInfo";
constexpr const char* kEventTypeMsgError = "kEventTypeMsgError";
constexpr const char* kEventTypeExpChanged = "kEventTypeExpChanged";
