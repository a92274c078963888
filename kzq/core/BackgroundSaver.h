// Saves enveloped files off the calling thread: one writer thread writes the
// newest payload handed to it; a payload not yet written is replaced by a newer one.
// Writes go through CommonUtils::saveDataToFile, so each stays atomic: a crash
// or kill at any moment leaves the old file or the new one whole.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace kzq {

class BackgroundSaver {
public:
    // How a payload is stored: the envelope's key, offset, mask and compression.
    struct Envelope {
        std::string key;
        unsigned char offset = 0;
        unsigned char mask = 0;
        bool compress = false;
    };

    BackgroundSaver();
    // Writes what is still pending, then ends the writer thread.
    ~BackgroundSaver();
    BackgroundSaver(const BackgroundSaver&) = delete;
    BackgroundSaver& operator=(const BackgroundSaver&) = delete;

    // Hands payload over for writing to path and returns at once; it replaces
    // a payload handed over before that is not being written yet. The writer
    // thread starts on the first call.
    void post(const std::string& path, std::string payload, const Envelope& envelope);
    // Writes payload to path on the calling thread and returns the write's
    // result: after a write in progress has ended, and dropping a pending
    // payload, which is older, so no older state can land after this one.
    bool saveNow(const std::string& path, const std::string& payload, const Envelope& envelope);
    // Blocks until nothing is pending and no write is in progress.
    void flush();
    // Background writes that failed since the start (each logs an "error:" line).
    uint64_t failedWrites();

private:
    void run();

    std::mutex mutex_;                 // guards the fields below
    std::condition_variable changed_;  // a payload came, a write ended, or the end
    std::mutex writing_;               // held for each write, so writes never overlap
    std::thread thread_;
    bool pending_ = false;
    bool busy_ = false;
    bool stopping_ = false;
    std::string path_;
    std::string payload_;
    Envelope envelope_;
    uint64_t failed_ = 0;
};

}  // namespace kzq
