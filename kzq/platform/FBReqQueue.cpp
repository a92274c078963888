/*
 * Keeps at most one Facebook request current and moves the rest through pending_ in order.
 * submitNext() pulls requests forward until one accepts submit(), and an answer ends the current
 * one and calls submitNext() again. Public entry points hold a Busy while they work, so an answer
 * arriving inside them goes to answers_ and a scheduler timer applies it later. Wherever a request
 * ends, it is first moved out of current_ and only then told its outcome, because a listener may
 * call back into the queue.
 */
#include "kzq/platform/FBReqQueue.h"

#include <utility>

#include "engine/Log.h"
#include "engine/base/Director.h"
#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "kzq/platform/FBReq.h"

namespace kzq {
namespace {

constexpr const char* kApplyAnswersKey = "FBReqQueue.applyAnswers";

// The scheduler's handle on the queue's next-frame timer: the scheduler keys
// timers by a Ref, and the queue is not one. Lives for the process.
class AnswerTimer : public engine::Ref {
public:
    static AnswerTimer* getInstance() {
        static AnswerTimer* timer = new AnswerTimer();
        return timer;
    }

private:
    AnswerTimer() = default;
    ~AnswerTimer() override = default;
};

}  // namespace

// A count and not a flag, because entry points nest: a listener that pushes a request from within
// failed() takes busy_ from 1 to 2 and back to 1, and the outer call still counts as busy.
FBReqQueue::Busy::Busy(FBReqQueue& queue) : queue_(queue) { ++queue_.busy_; }

FBReqQueue::Busy::~Busy() { --queue_.busy_; }

FBReqQueue* FBReqQueue::getInstance() {
    static FBReqQueue instance;
    return &instance;
}

void FBReqQueue::pushReq(FBReq* req) {
    if (req == nullptr) return;
    const Busy busy(*this);
    pending_.emplace_back(req);
    // During a clear the request just stays in pending_, where the loop in clear() picks it up and
    // fails it.
    if (!current_ && !clearing_) submitNext();
}

void FBReqQueue::shiftReq(FBReq* req) {
    if (req == nullptr) return;
    const Busy busy(*this);
    std::unique_ptr<FBReq> owned(req);
    // A request waiting for its answer keeps its place: the answer is its own.
    if (clearing_ || (current_ && current_->isSubmitted())) {
        pending_.push_front(std::move(owned));
        return;
    }
    // The unsent current request goes back to the front, so it keeps its turn: with A current and
    // B pending, shifting C gives C current, then A, then B.
    if (current_) pending_.push_front(std::move(current_));
    current_ = std::move(owned);
    submitNext();
}

void FBReqQueue::submitReq() {
    const Busy busy(*this);
    submitNext();
}

void FBReqQueue::submitNext() {
    if (current_) {
        // A request already waiting for its answer is left alone, so calling this again never
        // submits it twice.
        if (current_->isSubmitted() || current_->submit()) return;
        const std::unique_ptr<FBReq> refused = std::move(current_);
        refused->failed(refused->failsAsCancelled());
    }
    // current_ is tested again on each pass because a listener run by failed() may have placed a
    // request that is already under way.
    while (!current_ && !pending_.empty()) {
        current_ = std::move(pending_.front());
        pending_.pop_front();
        if (current_->submit()) return;
        const std::unique_ptr<FBReq> refused = std::move(current_);
        refused->failed(refused->failsAsCancelled());
    }
}

void FBReqQueue::reqResponseSuccess(const char* json) {
    // A std::string must not be built from a null pointer, so null becomes empty text.
    const std::string text = json != nullptr ? json : "";
    if (deferred(AnswerKind::kSuccess, text, false)) return;
    const Busy busy(*this);
    respondSuccess(text);
}

void FBReqQueue::reqResponseFailed() {
    if (deferred(AnswerKind::kFailed, std::string(), false)) return;
    const Busy busy(*this);
    respondFailed();
}

void FBReqQueue::reqCancel(bool clearAll) {
    if (deferred(AnswerKind::kCancel, std::string(), clearAll)) return;
    const Busy busy(*this);
    cancel(clearAll);
}

void FBReqQueue::clearReqs(bool cancelled) {
    const Busy busy(*this);
    clear(cancelled);
}

bool FBReqQueue::deferred(AnswerKind kind, const std::string& json, bool clearAll) {
    if (busy_ == 0) return false;
    answers_.push_back(Answer{kind, json, clearAll, current_ ? current_->getSerial() : 0});
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    AnswerTimer* timer = AnswerTimer::getInstance();
    // One timer serves any number of kept answers, since applyDeferred() empties the whole list.
    if (!scheduler->isScheduled(kApplyAnswersKey, timer)) {
        scheduler->schedule([this](float) { applyDeferred(); }, timer, kApplyAnswersKey, 0.0f, 0, 0.0f, false);
    }
    return true;
}

void FBReqQueue::applyDeferred() {
    while (!answers_.empty()) {
        const Answer answer = answers_.front();
        answers_.pop_front();
        // The answered request may have ended meanwhile (cleared, cancelled).
        if (!current_ || current_->getSerial() != answer.serial) {
            engine::log("error:FBReqQueue, an answer for a request no longer current is dropped");
            continue;
        }
        const Busy busy(*this);
        apply(answer);
    }
}

void FBReqQueue::apply(const Answer& answer) {
    switch (answer.kind) {
        case AnswerKind::kSuccess: respondSuccess(answer.json); break;
        case AnswerKind::kFailed: respondFailed(); break;
        case AnswerKind::kCancel: cancel(answer.clearAll); break;
    }
}

void FBReqQueue::respondSuccess(const std::string& json) {
    // With nothing submitted there is no request to end, yet submitNext() below still gets the
    // queue moving.
    if (current_ && current_->isSubmitted()) {
        const std::unique_ptr<FBReq> answered = std::move(current_);
        if (answered->onResponse(json.c_str())) {
            answered->succeed();
        } else {
            answered->failed(false);
        }
    }
    submitNext();
}

void FBReqQueue::respondFailed() {
    if (current_ && current_->isSubmitted()) {
        const std::unique_ptr<FBReq> answered = std::move(current_);
        answered->failed(false);
    }
    submitNext();
}

void FBReqQueue::cancel(bool clearAll) {
    // Unlike the two responses, a cancel also ends a current request that has not been submitted
    // yet.
    if (current_) {
        const std::unique_ptr<FBReq> cancelled = std::move(current_);
        cancelled->failed(true);
    }
    if (clearAll) {
        clear(true);
    } else {
        submitNext();
    }
}

void FBReqQueue::clear(bool cancelled) {
    // Only the outermost clear lowers the flag. A nested one, started by a listener, would
    // otherwise let new requests be sent while the outer loop is still failing them.
    const bool outer = !clearing_;
    clearing_ = true;
    while (current_ || !pending_.empty()) {
        std::unique_ptr<FBReq> req;
        if (current_) {
            req = std::move(current_);
        } else {
            req = std::move(pending_.front());
            pending_.pop_front();
        }
        req->failed(cancelled);
    }
    if (outer) clearing_ = false;
}

}  // namespace kzq
