/*
 * Records init, config, load and show requests as text notes, in its own list and, when one was
 * given, in a journal that several networks can share. Load results go back through
 * kzq::AdMan::onFinishLoadAd, either from finishLoad or from inside loadAd. The parameter record's
 * constructor and destructor keep one process-wide count.
 */
#include "support/FakeAdNetwork.h"

#include "kzq/core/JsonStream.h"

namespace testsupport {
namespace {

int& liveParams() {
    static int count = 0;
    return count;
}

}  // namespace

FakeAdParam::FakeAdParam() { ++liveParams(); }

FakeAdParam::~FakeAdParam() { --liveParams(); }

void FakeAdParam::encode(kzq::JsonStream& stream) const { stream.push("unit", unit); }

void FakeAdParam::decode(const kzq::JsonStream& stream) { stream.pop("unit", unit); }

int FakeAdParam::live() { return liveParams(); }

FakeAdNetwork::FakeAdNetwork(int platform, std::vector<std::string>* journal)
    : platform_(platform), journal_(journal) {}

void FakeAdNetwork::init() { note("init"); }

void FakeAdNetwork::setAdPlatformConfig(const kzq::AdPlatformConfig* config) {
    lastConfig = config;
    note("config");
}

std::unique_ptr<kzq::AdParam> FakeAdNetwork::createAdParam() const { return std::make_unique<FakeAdParam>(); }

void FakeAdNetwork::loadAd(int location, const kzq::AdParam* param) {
    // A null param or one of another type gives null here, and the note then ends in "?".
    const auto* fake = dynamic_cast<const FakeAdParam*>(param);
    note("load " + std::to_string(location) + " " + (fake != nullptr ? fake->unit : "?"));
    // Comes after the note, so whatever the result sets off is noted later than the load itself.
    if (immediate_ >= 0) finishLoad(immediate_ == 1, location);
}

void FakeAdNetwork::showAd(int location, const kzq::AdParam* param) {
    const auto* fake = dynamic_cast<const FakeAdParam*>(param);
    note("show " + std::to_string(location) + " " + (fake != nullptr ? fake->unit : "?"));
}

void FakeAdNetwork::finishLoad(bool success, int location) { kzq::AdMan::onFinishLoadAd(success, location, this); }

void FakeAdNetwork::answerAtOnce(bool success) { immediate_ = success ? 1 : 0; }

void FakeAdNetwork::note(const std::string& what) {
    notes.push_back(what);
    if (journal_ != nullptr) journal_->push_back(std::to_string(platform_) + " " + what);
}

}  // namespace testsupport
