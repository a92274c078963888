// The serial queue of Facebook requests: one request at a time is current and
// handed to the Java side; its answer ends it (outcome event, then deletion)
// and the next pending request goes. Game thread only: the Java side's answers
// reach it through FBConnectHelper's hand-over.
//
// The queue owns every request placed in it. An answer that arrives while the
// queue is busy (the Java side answering inside the call that submitted, on the
// game thread) is kept and applied on the next frame, and only when the request
// it answers is still current: so a request's outcome never comes before the
// call that placed it has returned it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace kzq {

class FBReq;

class FBReqQueue {
public:
    // The process-wide queue, empty at first use.
    static FBReqQueue* getInstance();

    // Appends req (owned from now on); submits it when the queue is idle.
    void pushReq(FBReq* req);
    // Puts req (owned from now on) ahead of every request not yet handed to
    // Java: it becomes current at once unless the current request is waiting
    // for its answer, which it then follows.
    void shiftReq(FBReq* req);
    // Submits the current request if it has not gone yet, else the pending ones
    // in order until one is under way; those that cannot go fail and are deleted.
    void submitReq();
    // The Java side's answers to the current request: success with its JSON
    // text, failure, cancel (clearAll cancels every other request too).
    void reqResponseSuccess(const char* json);
    void reqResponseFailed();
    void reqCancel(bool clearAll);
    // Fails (cancelled or not) and deletes the current request, then every
    // pending one from the front; the queue ends empty and idle.
    void clearReqs(bool cancelled);

    // The current request; null when idle.
    const FBReq* getCurrentReq() const { return current_.get(); }
    // The number of requests waiting behind the current one.
    size_t getPendingCount() const { return pending_.size(); }

    FBReqQueue(const FBReqQueue&) = delete;
    FBReqQueue& operator=(const FBReqQueue&) = delete;

private:
    enum class AnswerKind { kSuccess, kFailed, kCancel };
    struct Answer {
        AnswerKind kind;
        std::string json;
        bool clearAll;
        uint64_t serial;  // of the request it answers
    };
    // Marks the queue busy for the life of the object.
    class Busy {
    public:
        explicit Busy(FBReqQueue& queue);
        ~Busy();
        Busy(const Busy&) = delete;
        Busy& operator=(const Busy&) = delete;

    private:
        FBReqQueue& queue_;
    };

    FBReqQueue() = default;
    // Keeps the answer (for the next frame) when busy; false when it is to be applied now.
    bool deferred(AnswerKind kind, const std::string& json, bool clearAll);
    // The next frame's timer: applies the kept answers.
    void applyDeferred();
    void apply(const Answer& answer);
    void respondSuccess(const std::string& json);
    void respondFailed();
    void cancel(bool clearAll);
    void clear(bool cancelled);
    void submitNext();

    std::unique_ptr<FBReq> current_;
    std::deque<std::unique_ptr<FBReq>> pending_;
    int busy_ = 0;
    // While clearing, requests placed by the outcome listeners are not sent:
    // the clearing cancels them too.
    bool clearing_ = false;
    std::deque<Answer> answers_;
};

}  // namespace kzq
