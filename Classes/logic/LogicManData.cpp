// The save file: the player's record with the task and notification progress,
// in the enciphered envelope, written atomically.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <utility>

#include "engine/Log.h"
#include "kzq/BuildSettings.h"
#include "kzq/core/BackgroundSaver.h"
#include "kzq/core/ClientUtils.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/StringFormat.h"
#include "kzq/core/Time.h"
#include "logic/Game.h"
#include "logic/LogicMan.h"
#include "logic/NotificationMan.h"
#include "logic/PurchaseLedger.h"
#include "logic/TaskMan.h"
#include "logic/Track.h"

namespace {

using kzq::CommonUtils;
namespace settings = kzq::settings;

// A free name next to path for a file that cannot be read: path + ".bad-" +
// the wall-clock second, with a counter when that name is taken.
std::string asideName(const std::string& path) {
    const std::string stem = path + ".bad-" + std::to_string(kzq::Time::getTimeInSeconds());
    std::string name = stem;
    for (int n = 1; CommonUtils::isFileExist(name); ++n) name = stem + "-" + std::to_string(n);
    return name;
}

// The save file's envelope.
kzq::BackgroundSaver::Envelope saveEnvelope() {
    kzq::BackgroundSaver::Envelope envelope;
    envelope.key = settings::kSaveFileKey;
    envelope.offset = settings::kSaveFileOffset;
    envelope.mask = settings::kSaveFileMask;
    envelope.compress = false;
    return envelope;
}

// The save record's keyed bytes (Game with the task and notification
// progress); false when the record cannot be encoded.
bool encodeSaveRecord(std::string& bytes) {
    kzq::KeyedStream stream;
    try {
        stream.push(*Game::getInstance());
    } catch (const std::exception&) {
        return false;
    }
    bytes = stream.data();
    return true;
}

}  // namespace

kzq::BackgroundSaver& LogicMan::saver() {
    if (saver_ == nullptr) saver_ = std::make_unique<kzq::BackgroundSaver>();
    return *saver_;
}

const std::string& LogicMan::getDataPath() {
    if (dataPath_.empty()) {
        const std::string& dir = kzq::ClientUtils::getInternalDocumentDirectory();
        if (!dir.empty()) dataPath_ = dir + "/" + kSaveFileName;
    }
    return dataPath_;
}

void LogicMan::setDataPath(const std::string& path) {
    waitForSaves();  // what was handed over still goes to the old path
    dataPath_ = path;
    saveBlocked_ = false;
}

void LogicMan::initData() {
    Game::getInstance()->setCoins(Game::kNewPlayerCoins);
    Track::signUp(2, kzq::ClientUtils::getUDID());
}

bool LogicMan::loadData() {
    saveFileUnreadable_ = false;
    const std::string& path = getDataPath();
    if (path.empty()) {
        engine::log("error:LogicMan::loadData, no documents directory; starting as a new player");
        initData();
        return false;
    }
    // Temporary files of saves that were killed: never read, only in the way.
    CommonUtils::removeStaleTempFiles(path);
    if (!CommonUtils::isFileExist(path)) {
        initData();
        return true;
    }
    Game* game = Game::getInstance();
    if (CommonUtils::loadObjectFromFile(path, *game, settings::kSaveFileKey, settings::kSaveFileOffset,
                                        settings::kSaveFileMask, false)) {
        return true;
    }
    // Never write over a player's file that cannot be read: keep it aside.
    saveFileUnreadable_ = true;
    const std::string aside = asideName(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        engine::log("error:LogicMan::loadData, save file %s cannot be read; moved to %s, starting as a new player",
                    path.c_str(), aside.c_str());
    } else {
        saveBlocked_ = true;
        engine::log(
            "error:LogicMan::loadData, save file %s cannot be read nor moved aside (%s); starting as a new "
            "player and not saving over it",
            path.c_str(), std::strerror(errno));
    }
    // A record that failed part-way may have left fields behind.
    game->resetState();
    TaskMan::getInstance()->resetProgress();
    NotificationMan::getInstance()->resetProgress();
    PurchaseLedger::getInstance()->clear();
    initData();
    return false;
}

bool LogicMan::saveData() {
    const std::string& path = getDataPath();
    if (path.empty() || saveBlocked_) return false;
    std::string bytes;
    if (!encodeSaveRecord(bytes)) {
        engine::log("error:LogicMan::saveData, the record cannot be encoded; not saved");
        return false;
    }
    if (!saver().saveNow(path, bytes, saveEnvelope())) {
        engine::log("error:LogicMan::saveData, save failed, path=%s", path.c_str());
        return false;
    }
    return true;
}

void LogicMan::periodSaveData(float dt) {
    (void)dt;
    const std::string& path = getDataPath();
    if (path.empty() || saveBlocked_) return;
    std::string bytes;
    if (!encodeSaveRecord(bytes)) return;
    saver().post(path, std::move(bytes), saveEnvelope());
}

void LogicMan::waitForSaves() {
    if (saver_ != nullptr) saver_->flush();
}
