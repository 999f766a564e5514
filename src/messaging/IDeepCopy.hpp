#pragma once

namespace palq {

/// A record that can make an independent copy of itself.
template <class T>
class IDeepCopy {
public:
    virtual ~IDeepCopy() = default;
    virtual T Clone() const = 0;
};

} // namespace palq
