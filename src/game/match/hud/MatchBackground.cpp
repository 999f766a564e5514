/*
 * One component counts matches and moves the index on, going back to 0 after the last picture. The
 * other listens for changes of its index and shows the sprite there.
 */
#include "game/match/hud/MatchBackground.hpp"

#include "engine/ui/Image.hpp"

namespace palq {

void MatchBackgroundViewModel::OnCreate() {
    // The first event only brings the count to 0. With a change count of 3, the first change comes
    // at the fourth event, and later ones after every three.
    matchCount = -1;
    SpriteIndex->SetValue(0);
    ChangeBackgroundCommand->RegisterListener({this, &MatchBackgroundViewModel::CountMatch});
}

void MatchBackgroundViewModel::CountMatch() {
    if (++matchCount == SpriteChangeMatchCount->Value()) {
        matchCount = 0;
        const int next = SpriteIndex->Value() + 1;
        SpriteIndex->SetValue(next < SpriteCount->Value() ? next : 0);
    }
}

void MatchBackgroundView::OnCreate() {
    SpriteIndex->PropertyChanged.Add({this, &MatchBackgroundView::ShowSprite});
}

void MatchBackgroundView::ShowSprite() {
    if (const Ref<ui::Image> image = Object().GetInChildren<ui::Image>(IncludeInactive::Yes)) {
        image->Sprite = Sprites.at(SpriteIndex->Value());
    }
}

} // namespace palq
