/*
 * Puts the game's singletons into a known state for a test and records the events sent out.
 * resetGameCore clears listeners, queues, progress and configs and installs the stepped clock at
 * 1000; setServerTime reads that clock, so it has to follow the reset. The journals and the time
 * zone guard undo their registration or setting when destroyed.
 */
#include "support/GameFixture.h"

#include <cstdlib>
#include <ctime>

#include "kzq/core/Thread.h"
#include "kzq/core/WEvent.h"
#include "logic/ConfigMan.h"
#include "logic/EventMan.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/PurchaseLedger.h"
#include "logic/TaskMan.h"

namespace testsupport {

namespace {

int64_t gUpTime = 0;

}  // namespace

void SteppedClock::install(int64_t upTime) {
    gUpTime = upTime;
    // The lambda reads gUpTime at each call, so set and advance take effect without installing
    // again.
    Game::setUpTimeSource([] { return gUpTime; });
}

void SteppedClock::set(int64_t upTime) { gUpTime = upTime; }

void SteppedClock::advance(int64_t seconds) { gUpTime += seconds; }

int64_t SteppedClock::upTime() { return gUpTime; }

void resetGameCore() {
    kzq::Thread::recordMainThreadId();
    EventMan::getInstance()->removeAllListeners();
    LogicMan* logic = LogicMan::getInstance();
    // Nothing listens now, so playing the queues only empties them.
    while (!logic->getDelayedEvents().empty() || !logic->getDelayedLevelUpEvents().empty()) {
        logic->checkDelayedEvent();
    }
    Game::getInstance()->resetState();
    TaskMan* tasks = TaskMan::getInstance();
    tasks->resetProgress();
    tasks->taskConfigs.clear();
    NotificationMan* notifications = NotificationMan::getInstance();
    notifications->resetProgress();
    notifications->notificationConfigs.clear();
    notifications->discountPercent = 0;
    notifications->discountConfig = nullptr;
    PurchaseLedger::getInstance()->clear();
    SteppedClock::install(1000);
    logic->initDefaultConfigs();
    logic->initJigsawMap();
}

void setServerTime(int64_t serverTime) {
    Game* game = Game::getInstance();
    game->serverTimeReady = true;
    // With the clock at 1000, a server time of 5000 gives an offset of 4000, which stays the same
    // as the clock advances.
    game->serverTimeOffset = serverTime - SteppedClock::upTime();
}

bool enterMachine(int id) {
    Game* game = Game::getInstance();
    // The id is unlocked before it is selected; the function's result is that of the selection.
    game->unlockedSlots.insert(id);
    return game->setCurSlotId(id);
}

void drawOnly(int machineId, const std::map<int32_t, uint32_t>& weights) {
    ConfigMan* config = ConfigMan::getInstance();
    std::map<int32_t, std::map<int32_t, uint32_t>> group;
    group[machineId] = weights;
    config->setSymbolProbs({group});
    config->symbolProbGroups = {{0, 0}};
    config->flameSymbolProb = 0;
    config->jackpotSymbolProb = 0;
    config->jigsawRequiredSpins = 1000000;
    config->expSymbolProbs = {1};
}

int64_t localTime(int year, int month, int day, int hour, int minute, int second) {
    struct tm parts {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value lets mktime decide from the current time zone whether summer time applies.
    parts.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&parts));
}

EventJournal::EventJournal(const std::vector<std::string>& types) : types_(types) {
    for (const std::string& type : types_) {
        EventMan::getInstance()->addEventListener(type, this, &EventJournal::record);
    }
}

// The listener was registered with this object's address, so it must be removed before the object
// goes.
EventJournal::~EventJournal() { EventMan::getInstance()->removeAllForListener(this); }

void EventJournal::record(kzq::WEvent* event) { names.push_back(event->type); }

TrackJournal::TrackJournal() {
    // The tap captures this, so the journal has to outlive it; the destructor clears the tap.
    kzq::TrackHelper::setEventTap(
        [this](const std::string& name, const kzq::TrackParams& params) { events.emplace_back(name, params); });
}

TrackJournal::~TrackJournal() { kzq::TrackHelper::setEventTap(nullptr); }

std::vector<kzq::TrackParams> TrackJournal::named(const std::string& name) const {
    std::vector<kzq::TrackParams> found;
    for (const auto& event : events) {
        if (event.first == name) found.push_back(event.second);
    }
    return found;
}

ScopedTimeZone::ScopedTimeZone(const char* tz) {
    if (const char* old = std::getenv("TZ")) {
        // Copied, because the setenv below may overwrite the text that getenv points to.
        previous_ = old;
        hadPrevious_ = true;
    }
    setenv("TZ", tz, 1);
    tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
    // An empty TZ is not the same as an unset one, so the flag decides and not the text.
    if (hadPrevious_) {
        setenv("TZ", previous_.c_str(), 1);
    } else {
        unsetenv("TZ");
    }
    tzset();
}

}  // namespace testsupport
