// What a node offers to be driven by ProgressFromTo (progress bars implement it).
#pragma once

namespace engine {

class ProgressTarget {
public:
    virtual ~ProgressTarget() = default;
    // Percent from 0 to 100.
    virtual float getPercentage() const = 0;
    virtual void setPercentage(float percent) = 0;
};

}  // namespace engine
