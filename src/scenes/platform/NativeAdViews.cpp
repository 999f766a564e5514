/*
 * Supplies the templates for native ad cards, each a name with a function that fills an object.
 * The AdMob card is laid out with blank labels and pictures, and its AdMobNativeAd component gets
 * a reference to each of them. The house card needs no such slots, as its pictures are settled
 * when the template is made.
 */
#include "scenes/platform/NativeAdViews.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Label.hpp"
#include "game/platform/ads/AdMob.hpp"
#include "game/platform/ads/AdMobNativeAd.hpp"
#include "game/platform/ads/NativeAdTargetPin.hpp"
#include "game/platform/ads/TessaryAds.hpp"

namespace palq {
namespace {

constexpr Color kInk = Color::Hex(0x77400f);
constexpr Color kFaintInk = Color::Hex(0xa0652f);

ui::Image& AddPicture(SceneObject& parent, std::string name, Vec2 place, Vec2 size, std::string_view sprite = {}) {
    auto& picture = parent.AddChild(std::move(name), Vec3(place, 0)).Add<ui::Image>(Sprite(sprite), size);
    // A sliced sprite may be stretched to the size given; any other keeps its proportions within
    // it.
    picture.KeepAspect = !picture.Sprite.IsSliced();
    return picture;
}

ui::Label& AddCopy(SceneObject& parent, std::string name, Vec2 place, Vec2 size, float letterSize, Color color) {
    // Without markup, an advertiser's text shows its characters as they are and cannot change the
    // style.
    const TextStyle style{.size = letterSize, .color = color, .align = TextAlign::Left, .markup = false};
    return parent.AddChild(std::move(name), Vec3(place, 0)).Add<ui::Label>("", style, size);
}

void BuildAdMobView(SceneObject& object) {
    object.Add<AdMobNativeAdView>();
    AddPicture(object, "Card", {}, NativeAdTargetPin::kViewSize, "card");
    // Holds all that belongs to the ad, apart from the card and the spinner, so that it can be
    // shown or hidden without them.
    SceneObject& content = object.AddChild("Content");

    auto& view = object.Add<AdMobNativeAd>();
    view.Content = content;
    view.Loading = AddPicture(object, "Loading", {}, {96, 96}, "spinner-candy").Object();
    view.AdIconTexture = AddPicture(content, "Icon", {-196, 92}, {68, 68});
    // The top row is tight: the icon ends at -162, the headline runs from -146 to 174 and the
    // AdChoices mark starts at 196. A wider headline would run into one of them.
    view.HeadlineText = AddCopy(content, "Headline", {14, 108}, {320, 40}, 32, kInk);
    view.AdvertiserText = AddCopy(content, "Advertiser", {14, 75}, {320, 28}, 22, kFaintInk);
    view.AdChoiceTexture = AddPicture(content, "AdChoices", {214, 106}, {36, 36});
    view.AdChoiceTexture->Color = kFaintInk;
    // The component takes a list of images; this card has room for one.
    view.AdImageTextures = {AddPicture(content, "Image", {-140, -34}, {180, 168})};
    view.BodyText = AddCopy(content, "Body", {100, 4}, {260, 84}, 25, kInk);

    // The picture's object is also the button and the call to action, so the caption below is its
    // child and moves with it.
    SceneObject& action = AddPicture(content, "NativeAdAction", {100, -82}, {260, 64}, "pill-small-blue").Object();
    action.Add<ui::Button>();
    view.CallToAction = action;
    const TextStyle caption{.size = 28, .outline = 3, .outlineColor = Color::Hex(0x0a3585), .markup = false};
    view.CallToActionText = action.AddChild("Caption", {0, 5, 0}).Add<ui::Label>("", caption, Vec2(220, 44));
}

} // namespace

Template AdMobNativeAdTemplate() {
    return {"AdMobNativeAd", &BuildAdMobView};
}

Template HouseAdTemplate(const std::string& sprite) {
    // The sprite's name is captured by value because the function runs after HouseAdTemplate has
    // returned, when the reference may no longer hold. Glow and Feature share a centre, so the
    // glow's box reaches 25 units beyond the picture on each side.
    return {"HouseAd", [sprite](SceneObject& object) {
                object.Add<TessaryNativeAdView>();
                AddPicture(object, "Card", {}, NativeAdTargetPin::kViewSize, "card-pink");
                AddPicture(object, "Glow", {-135, 4}, {240, 240}, "soft-glow");
                AddPicture(object, "Feature", {-135, 4}, {190, 190}, sprite);
                AddPicture(object, "Logo", {100, 4}, {280, 180}, "logo");
            }};
}

} // namespace palq
