// Support for tests of the game core: a stepped game clock, a fresh offline
// player on the built-in tuning, and journals of the game's events and of the
// analytics events.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kzq/platform/TrackHelper.h"

namespace kzq {
class WEvent;
}

namespace testsupport {

// The device up-time the game clock reads, stepped by hand (seconds).
class SteppedClock {
public:
    // Installs the clock into Game at upTime.
    static void install(int64_t upTime);
    static void set(int64_t upTime);
    static void advance(int64_t seconds);
    static int64_t upTime();
};

// Everything of the game core back to a new player before the new-player
// balance, offline (no server time), on the built-in tuning, with the stepped
// clock at up-time 1000, no listeners on the game bus and empty queues.
void resetGameCore();
// The server time is known and the game clock reads serverTime now.
void setServerTime(int64_t serverTime);
// Unlocks and enters a machine (Game::setCurSlotId); false when that fails.
bool enterMachine(int id);
// From now on machine id draws only from these weights (one probability
// group for every balance) and no special symbol is planted.
void drawOnly(int machineId, const std::map<int32_t, uint32_t>& weights);
// Seconds since the epoch of a local calendar time (mktime).
int64_t localTime(int year, int month, int day, int hour, int minute, int second);

// Names of the game's events as they are dispatched on EventMan.
class EventJournal {
public:
    explicit EventJournal(const std::vector<std::string>& types);
    ~EventJournal();
    EventJournal(const EventJournal&) = delete;
    EventJournal& operator=(const EventJournal&) = delete;

    std::vector<std::string> names;

private:
    void record(kzq::WEvent* event);
    std::vector<std::string> types_;
};

// Every generic analytics event the game sends, with its parameters.
class TrackJournal {
public:
    TrackJournal();
    ~TrackJournal();
    TrackJournal(const TrackJournal&) = delete;
    TrackJournal& operator=(const TrackJournal&) = delete;

    // The events of that name, oldest first.
    std::vector<kzq::TrackParams> named(const std::string& name) const;

    std::vector<std::pair<std::string, kzq::TrackParams>> events;
};

// TZ set for the object's life (tzset), then restored.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz);
    ~ScopedTimeZone();
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::string previous_;
    bool hadPrevious_ = false;
};

}  // namespace testsupport
