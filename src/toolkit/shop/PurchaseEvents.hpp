#pragma once

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace palq::toolkit {

/// Tells the player how each of the Purchaser's purchases went, through the GuiController if there is one.
class PurchaseEvents : public Component {
public:
    /// Message windows that need no caption. Without them the usual one is shown.
    Template goodMessageTemplate;
    Template failedMessageTemplate;
    bool showGoodMessage = true;
    bool showFailedMessage = true;

    /// These wait for a button.
    void GoodPurchaseMessage(const std::string& prodId, const std::string& prodName) const;
    void FailedPurchaseMessage(const std::string& prodId, const std::string& prodName) const;
    /// These close by themselves.
    void GoodPurchaseMessage(const std::string& message) const;
    void FailedPurchaseMessage(const std::string& message) const;

protected:
    void OnStart() override;
};

} // namespace palq::toolkit
