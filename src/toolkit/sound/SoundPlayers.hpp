#pragma once

#include "engine/audio/AudioClip.hpp"
#include "engine/scene/Component.hpp"

/// Components that have the SoundMaster play one clip. Without one they are silent.
namespace palq::toolkit {

/// Sounds each click of the button on its object.
class ButtonClickSound : public Component {
public:
    /// In place of the SoundMaster's own.
    AudioClip clickSound;

    void ClickSound() const;

private:
    void OnStart() override;
};

class PlaySound : public Component {
public:
    AudioClip clip;
    float delay = 0;

    void PlayClip() const;
};

class StartMusic : public Component {
public:
    AudioClip startClip;

private:
    void OnStart() override;
};

class StartSound : public Component {
public:
    AudioClip startClip;
    float delay = 0;

private:
    void OnStart() override;
};

} // namespace palq::toolkit
