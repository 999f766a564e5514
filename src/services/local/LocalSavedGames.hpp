#pragma once

#include "services/GameServices.hpp"

namespace palq {

/// Keeps saved games among the services' data, where they outlast the preferences.
class LocalSavedGames final : public SavedGames {
public:
    explicit LocalSavedGames(const GameServices& owner) : account(owner) {}

    void Open(const std::string& name, Callback<const std::optional<SavedGame>&> done) override;
    void Commit(const SavedGame& game, std::string bytes, Callback<bool> done) override;
    void Read(const SavedGame& game, Callback<bool, const std::string&> done) override;

private:
    bool CanOpen() const;
    bool CanTransfer() const;

    const GameServices& account;
};

} // namespace palq
