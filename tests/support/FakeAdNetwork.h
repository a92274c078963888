// An ad network of a given platform for tests of the ad registry and the
// scheduler: it notes every request in order, and the test reports its load
// results. Its parameter record ("unit") counts its live instances.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kzq/platform/AdMan.h"
#include "kzq/platform/AdParam.h"

namespace testsupport {

// {"unit": "..."}: the parameters of a FakeAdNetwork.
class FakeAdParam final : public kzq::AdParam {
public:
    FakeAdParam();
    ~FakeAdParam() override;
    FakeAdParam(const FakeAdParam&) = delete;
    FakeAdParam& operator=(const FakeAdParam&) = delete;

    using kzq::AdParam::decode;
    using kzq::AdParam::encode;
    void encode(kzq::JsonStream& stream) const override;
    void decode(const kzq::JsonStream& stream) override;

    // FakeAdParams alive in the process.
    static int live();

    std::string unit;
};

class FakeAdNetwork final : public kzq::AdMan {
public:
    // journal, when given, also receives every note, so that the order across
    // networks shows.
    explicit FakeAdNetwork(int platform, std::vector<std::string>* journal = nullptr);

    // Notes "<platform> init".
    void init() override;
    int getAdPlatform() const override { return platform_; }
    // Notes "<platform> config".
    void setAdPlatformConfig(const kzq::AdPlatformConfig* config) override;
    std::unique_ptr<kzq::AdParam> createAdParam() const override;
    // Note "<platform> load <location> <unit>" and "<platform> show <location> <unit>".
    void loadAd(int location, const kzq::AdParam* param) override;
    void showAd(int location, const kzq::AdParam* param) override;

    // Reports the end of a load at the location, as a network's bridge would.
    void finishLoad(bool success, int location);
    // Makes loadAd report its result at once, inside the call.
    void answerAtOnce(bool success);

    std::vector<std::string> notes;
    const kzq::AdPlatformConfig* lastConfig = nullptr;

private:
    void note(const std::string& what);

    int platform_;
    std::vector<std::string>* journal_;
    int immediate_ = -1;  // -1: the test reports; 0 or 1: the result loadAd reports
};

}  // namespace testsupport
