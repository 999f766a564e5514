/*
 * Writes the button's episode to a shared variable and raises the command with it when tapped; the
 * lock changes only the look, not the tap.
 */
#include "game/screens/map/EpisodeMenuButton.hpp"

namespace palq {

void EpisodeMenuButton::Set(int episode, std::string title, std::string number, bool open) {
    Episode = episode;
    Title->Text = std::move(title);
    Number->Text = std::move(number);
    // A second Set would add a second listener.
    Trigger->Clicked.Add({this, &EpisodeMenuButton::OnClick});
    SetOpen(open, false);
}

void EpisodeMenuButton::SetOpen(bool open, bool isInProgress) const {
    Cover->Object().SetActive(!open);
    InProgressSprite->SetActive(isInProgress);
    InProgressAnimation->SetEnabled(isInProgress);
}

void EpisodeMenuButton::OnClick() const {
    SelectEpisode->SetValue(Episode);
    SelectEpisodeCommand->Raise(SelectEpisode);
}

} // namespace palq
