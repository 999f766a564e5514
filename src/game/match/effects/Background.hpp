#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.hpp"

namespace palq {

/// Shows the first of its pictures behind a match, through the sprite renderer of its own object.
class Background : public Component {
public:
    std::vector<Sprite> m_ListBG;

private:
    void OnCreate() override { m_Renderer = Object().Get<SpriteRenderer>(); }

    void OnEnable() override {
        constexpr float kScale = 0.6f;
        m_Renderer->Sprite = m_ListBG.at(0);
        Object().SetLocalScale(kScale);
    }

    Ref<SpriteRenderer> m_Renderer;
};

} // namespace palq
