#include "toolkit/shop/PurchaseEvents.hpp"

#include "toolkit/shop/Purchaser.hpp"
#include "toolkit/windows/GuiController.hpp"

namespace palq::toolkit {
namespace {

constexpr const char* kGoodCaption = "Succesfull!!!";
constexpr const char* kFailedCaption = "Sorry.";

void ShowUntilConfirmed(const Template& ownWindow, const char* caption, const std::string& message) {
    if (const Ref<GuiController> gui = GuiController::Instance) {
        gui->ShowMessageWithYesNoCloseButton(ownWindow ? ownWindow : gui->MessageWindowTemplate,
                                             ownWindow ? "" : caption, message, [] {}, {}, {});
    }
}

void ShowBriefly(const char* caption, const std::string& message) {
    constexpr float kShowSeconds = 3;
    if (GuiController::Instance) {
        GuiController::Instance->ShowMessage(caption, message, kShowSeconds, {});
    }
}

} // namespace

void PurchaseEvents::GoodPurchaseMessage(const std::string& /*prodId*/, const std::string& prodName) const {
    ShowUntilConfirmed(goodMessageTemplate, kGoodCaption, prodName + " purchased successfull.");
}

void PurchaseEvents::FailedPurchaseMessage(const std::string& /*prodId*/, const std::string& prodName) const {
    ShowUntilConfirmed(failedMessageTemplate, kFailedCaption, prodName + " - purchase failed.");
}

void PurchaseEvents::GoodPurchaseMessage(const std::string& message) const {
    ShowBriefly(kGoodCaption, message);
}

void PurchaseEvents::FailedPurchaseMessage(const std::string& message) const {
    ShowBriefly(kFailedCaption, message);
}

void PurchaseEvents::OnStart() {
    using Handler = void (PurchaseEvents::*)(const std::string&, const std::string&) const;
    const Ref<Purchaser> purchaser = Purchaser::Instance;
    if (purchaser && showGoodMessage) {
        purchaser->GoodPurchaseEvent.Add({this, static_cast<Handler>(&PurchaseEvents::GoodPurchaseMessage)});
    }
    if (purchaser && showFailedMessage) {
        purchaser->FailedPurchaseEvent.Add({this, static_cast<Handler>(&PurchaseEvents::FailedPurchaseMessage)});
    }
}

} // namespace palq::toolkit
