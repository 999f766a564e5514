#pragma once

#include <string>

#include "engine/scene/Component.hpp"

namespace palq::slot {

/// Pays the slot's one-time bonus for logging in to the social network.
class FbEvents : public Component {
private:
    void OnStart() override;
    void OnDestroy() override;
    void LoginHandler(bool logined, const std::string& message) const;
};

} // namespace palq::slot
