#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.hpp"
#include "game/core/tables/TableRows.hpp"
#include "game/economy/LuckyWheelPrize.hpp"
#include "messaging/Events.hpp"
#include "wheel/WheelController.hpp"

namespace palq {

class GameSettings;

PALQ_ENUM(LuckyWheelSpinState, Start, Prepare, Spinning, End, Blocked);

/// The rules of the lucky wheel: what its sectors hold, which spins are on offer, and what a spin pays. It lives for
/// one visit to the screen.
class LuckyWheelViewModel : public Component {
public:
    float CameraSize = 6;
    Ref<StringVariable> SpinResultText;
    Ref<StringVariable> SpinResultImage;
    Ref<StringVariable> SpinResultCountText;
    /// The countdown; empty while a free spin is available.
    Ref<StringVariable> SpinFreeStatus;
    /// The offer to double the prize is open.
    Ref<BoolVariable> SpinResultAd;
    Ref<BoolVariable> VisibleSpinGold;
    Ref<BoolVariable> VisibleSpinFree;
    Ref<BoolVariable> VisibleSpinAd;
    /// The name of a LuckyWheelSpinState. After a prize it stays "Spinning" until the next StartCommand.
    Ref<StringVariable> SpinState;
    Ref<BoolVariable> Visibility;
    Ref<GameEvent> StartCommand;
    Ref<GameEvent> EndCommand;
    Ref<GameEvent> SpinFreeCommand;
    Ref<GameEvent> SpinAdCommand;
    Ref<GameEvent> SpinGoldCommand;
    /// Grants the latest prize once more, each time that it is raised.
    Ref<GameEvent> RewardAdCommand;
    Ref<IntegerVariable> Gold;
    Ref<wheel::WheelController> WheelController;
    Ref<IntegerEvent> SetGoldEvent;
    Ref<palq::GameSettings> GameSettings;
    Ref<BoolVariable> UseGoldSpin;

    /// Nothing when the table offers no spin for gold.
    static std::optional<int> GoldSpinCost();

private:
    using Sector = wheel::Sector;

    void OnCreate() override;
    void OnStart() override { StartRoutine(RaiseStartCommand()); }
    void OnDestroy() override;
    std::vector<std::pair<Ref<GameEvent>, GameEvent::Listener>> Handlers();

    Routine RaiseStartCommand();
    void OnStartCommand();
    void OnEnd() const { Visibility->SetValue(false); }
    void Fill(Sector& sector, const LuckyWheelRewardData& row);

    void ResetSpinState();
    void OfferSpins();
    bool AvailableGoldSpin() const;
    Routine UpdateRewardTime();
    void SetState(LuckyWheelSpinState state) const { SpinState->SetValue(ToString(state)); }

    void OnSpinFreeStart();
    void OnSpinAdStart();
    void OnSpinGoldStart();
    void Spin(void (LuckyWheelViewModel::*onEnd)(const Sector&));
    void OnSpinFreeEnd(const Sector& sector) { EndSpin(sector); }
    void OnSpinAdEnd(const Sector& sector) { EndSpin(sector); }
    void OnSpinGoldEnd(const Sector& sector) { EndSpin(sector); }
    void EndSpin(const Sector& sector);

    void AwardGold(Sector& sector);
    void AwardItem(Sector& sector);
    void OnRewardAd();
    static void PlayItemRewardEffect(const Sector& sector);
    Routine UpdateResult(std::string text, std::string imageName);
    void ShowResult(std::string text, std::string imageName, std::string count, bool offersAd) const;

    RoutineHandle rewardTimeRoutine;
    Ref<Sector> lastHitSector;
    /// What each filled sector pays.
    std::map<const Sector*, LuckyWheelPrize> prizes;
    /// The latest spin has paid, so a result will be shown.
    bool spinPaid = false;
    bool resetAfterSpin = false;
};

} // namespace palq
