/*
 * Changes images, labels and button looks, skipping widgets that are not there. SetPressed and
 * Release go through Show, which has CasheSourceImages note the button's normal sprite before it
 * puts the wanted one on the image. The sprites live in a SourceButtonImages component on the
 * button's object, added when it is missing.
 */
#include "toolkit/util/WidgetExtensions.hpp"

#include "toolkit/util/SceneObjectExtensions.hpp"

namespace palq::toolkit {
namespace {

Ref<ui::Image> ImageOf(const ui::Button& button) {
    return button.Object().GetInChildren<ui::Image>(IncludeInactive::Yes);
}

void Show(const Ref<ui::Button>& button, Sprite SourceButtonImages::* look) {
    const Ref<SourceButtonImages> images = ButtonExtensions::CasheSourceImages(button);
    // A missing button gives null images, so *button is reached only with a real one. A look
    // without a sprite leaves the image as it is.
    if (images && (*images).*look) {
        ImageExtension::SetImageSprite(ImageOf(*button), (*images).*look, false);
    }
}

} // namespace

void ImageExtension::SetImageSprite(const Ref<ui::Image>& image, Sprite sprite, bool setNativeSize) {
    if (image) {
        image->Sprite = sprite;
        if (sprite && setNativeSize) {
            image->UseNativeSize();
        }
    }
}

void TextExtension::SetText(const Ref<ui::Label>& text, std::string textString) {
    if (text) {
        text->Text = std::move(textString);
    }
}

void TextExtension::SetText(const Ref<TextRenderer>& text, std::string textString) {
    if (text) {
        text->Text = std::move(textString);
    }
}

Ref<SourceButtonImages> ButtonExtensions::CasheSourceImages(const Ref<ui::Button>& b) {
    if (!b) {
        return nullptr;
    }
    auto& images = SceneObjectExtensions::GetOrAddComponent<SourceButtonImages>(b->Object());
    // Noted while normalSprite is empty and then kept. The first call must therefore come while
    // the button shows its normal look, or Release would bring back another one.
    if (const Ref<ui::Image> image = ImageOf(*b); image && !images.normalSprite) {
        images.normalSprite = image->Sprite;
    }
    return images;
}

void ButtonExtensions::SetPressed(const Ref<ui::Button>& b) {
    Show(b, &SourceButtonImages::pressedSprite);
}

void ButtonExtensions::Release(const Ref<ui::Button>& b) {
    Show(b, &SourceButtonImages::normalSprite);
}

} // namespace palq::toolkit
