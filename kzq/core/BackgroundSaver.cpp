/*
 * Keeps one waiting payload in a slot guarded by mutex_: post fills it, the writer thread in run
 * empties it, and saveNow cancels it and writes by itself. writing_ is held across each file write
 * but mutex_ only for short field changes, so post does not wait for the disk. Where both are
 * needed, writing_ is taken first.
 */
#include "kzq/core/BackgroundSaver.h"

#include <utility>

#include "engine/Log.h"
#include "kzq/core/CommonUtils.h"

namespace kzq {

BackgroundSaver::BackgroundSaver() = default;

BackgroundSaver::~BackgroundSaver() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the lock so the writer cannot test its condition, miss the change and then
        // sleep through the notify.
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void BackgroundSaver::post(const std::string& path, std::string payload, const Envelope& envelope) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Path, payload and envelope are replaced as one set, so a post for another path also
        // displaces the waiting one.
        path_ = path;
        payload_.swap(payload);
        envelope_ = envelope;
        pending_ = true;
        if (!thread_.joinable()) thread_ = std::thread(&BackgroundSaver::run, this);
    }
    changed_.notify_all();
    // The replaced payload is freed here, outside the lock.
}

bool BackgroundSaver::saveNow(const std::string& path, const std::string& payload, const Envelope& envelope) {
    std::lock_guard<std::mutex> write(writing_);
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // A post that arrives after this point is newer; its write waits for writing_ and so lands
        // after this one.
        pending_ = false;
    }
    changed_.notify_all();
    return CommonUtils::saveDataToFile(path, payload, envelope.key, envelope.offset, envelope.mask, envelope.compress);
}

void BackgroundSaver::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return !pending_ && !busy_; });
}

uint64_t BackgroundSaver::failedWrites() {
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

void BackgroundSaver::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) return;  // stopping with nothing left to write
        // The payload is taken only while writes are held off, so a
        // synchronous save either drops it first or waits for its write.
        lock.unlock();
        // mutex_ is released before this wait because saveNow locks writing_ and then mutex_;
        // holding it here could leave the two threads waiting for each other.
        const std::lock_guard<std::mutex> write(writing_);
        lock.lock();
        if (!pending_) continue;  // a synchronous save came first
        const std::string path = std::move(path_);
        const std::string payload = std::move(payload_);
        const Envelope envelope = envelope_;
        // Changed together with busy_ in one locked step, so flush cannot see both false before
        // the write has begun.
        pending_ = false;
        busy_ = true;
        lock.unlock();
        const bool ok =
            CommonUtils::saveDataToFile(path, payload, envelope.key, envelope.offset, envelope.mask, envelope.compress);
        if (!ok) engine::log("error:BackgroundSaver::run, save failed, path=%s", path.c_str());
        lock.lock();
        busy_ = false;
        if (!ok) ++failed_;
        changed_.notify_all();
    }
}

}  // namespace kzq
