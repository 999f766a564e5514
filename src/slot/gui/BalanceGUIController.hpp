#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/ui/Label.hpp"
#include "toolkit/tween/TweenValue.hpp"

namespace palq::slot {

/// Shows the wallet's balance, counting up to a larger one and dropping to a smaller one at once.
class BalanceGUIController : public Component {
public:
    /// Set by the scene.
    Ref<ui::Label> balanceAmountText;
    std::string coinsFormat = "0,0";

    void Refresh() const;
    void ChangeBalanceHandler(std::int64_t balance);
    void LoadBalanceHandler(std::int64_t balance) const;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Connect();
    void Show(std::int64_t balance) const;

    std::optional<toolkit::TweenLongValue> balanceTween;
};

} // namespace palq::slot
