#pragma once

#include <string>

namespace palq {

/// The random id of this installation, which lasts as long as its preferences do.
class UserIdentifier {
public:
    static std::string GetPseudoDeviceId();
    static void SetDeviceId(const std::string& uuid);
};

} // namespace palq
