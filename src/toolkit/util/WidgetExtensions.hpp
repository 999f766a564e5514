#pragma once

#include <string>

#include "engine/text/TextRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"

/// Changes to widgets that a scene may have left out. Each does nothing to one that is not there.
namespace palq::toolkit {

struct ImageExtension {
    static void SetImageSprite(const Ref<ui::Image>& image, Sprite sprite, bool setNativeSize);
};

struct TextExtension {
    static void SetText(const Ref<ui::Label>& text, std::string textString);
    static void SetText(const Ref<TextRenderer>& text, std::string textString);
};

/// The two looks of a button that can stay pressed. A scene adds it with the pressed one; the other is then noted
/// when it is first needed.
class SourceButtonImages : public Component {
public:
    Sprite normalSprite;
    Sprite pressedSprite;
};

/// A button's image is the first under its object.
struct ButtonExtensions {
    static Ref<SourceButtonImages> CasheSourceImages(const Ref<ui::Button>& b);
    static void SetPressed(const Ref<ui::Button>& b);
    static void Release(const Ref<ui::Button>& b);
};

} // namespace palq::toolkit
