// UI component registration for templates.
#include "engine/ui/UiComponents.h"

#include "engine/anim/AnimRegistration.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverlap.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace zc {

namespace {

// Binds the keys of JSON templates to the fields of the UI components. RegisterUiComponents names
// the enum values, the "rect" node key and the components with their fields. The Read functions
// serve keys that need a check, a conversion or a call instead of a plain field write, and they
// report a bad value through the FieldContext. The toggle's group is bound by a callback that
// receives the object referred to.
bool ReadRect(GameObject& object, const nlohmann::json& value, FieldContext& ctx) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    if (!rect) rect = &object.AddComponent<RectTransform>();
    std::string error;
    // The right side runs only when ApplyTemplate returned false, so the message it put in error
    // is what gets reported.
    return rect->ApplyTemplate(value, &error) || ctx.Fail(error);
}

bool ReadImageSprite(Image& image, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_string()) return ctx.Fail("expects a sprite's resource path");
    image.SetSprite(j.get<std::string>());
    return true;
}

/// "slice": true is the short form of "type": "Sliced".
bool ReadSlice(Image& image, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_boolean()) return ctx.Fail("expects true or false");
    // Keys bind in name order, so "imageType" has been applied by now. True replaces whatever type
    // it set; false undoes Sliced but leaves Filled as it is.
    if (j.get<bool>())
        image.type = ImageType::Sliced;
    else if (image.type == ImageType::Sliced)
        image.type = ImageType::Simple;
    return true;
}

bool ReadSliderValue(Slider& slider, const nlohmann::json& j, FieldContext& ctx) {
    float value = 0;
    // Reads into a local first, so a value that cannot be read leaves the slider as it was.
    if (!FieldCodec<float>::Read(j, value, ctx)) return false;
    slider.SetValue(value); // keys bind in name order: minValue and maxValue come first
    return true;
}

bool ReadIsOn(Toggle& toggle, const nlohmann::json& j, FieldContext& ctx) {
    if (!j.is_boolean()) return ctx.Fail("expects true or false");
    // The template gives a starting state, not a change made by the player, so no listener is
    // told.
    toggle.SetIsOnWithoutNotify(j.get<bool>());
    return true;
}

// Joins the toggle to the ToggleGroup on the object that j names. The callback holds toggle by
// reference, so the toggle must stay at its address until references are bound.
bool ReadGroup(Toggle& toggle, const nlohmann::json& j, FieldContext& ctx) {
    // j is the template's own value, alive until its references are bound.
    return ctx.Reference(j, [&toggle, &j](GameObject& object, FieldContext& c) {
        ToggleGroup* group = object.GetComponent<ToggleGroup>();
        // An object without a ToggleGroup is reported as an error; otherwise the toggle would be
        // left ungrouped with no sign of it.
        if (!group) return c.Fail("refers to '" + j.get<std::string>() + "', which has no ToggleGroup");
        toggle.SetGroup(group);
        return true;
    });
}

} // namespace

void RegisterUiComponents() {
    RegisterEnumNames<ImageType>(
        {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}});
    RegisterEnumNames<FillMethod>(
        {{"Horizontal", FillMethod::Horizontal}, {"Radial360", FillMethod::Radial360}});
    // "rect" belongs to the node and not to a component entry, so ReadRect gets the object itself
    // and can add the missing RectTransform.
    TemplateLoader::RegisterNodeKey("rect", ReadRect);

    Reflect<Canvas>("Canvas").Field("sortingOrder", &Canvas::sortingOrder);

    Reflect<Image>("Image")
        .Setter("sprite", ReadImageSprite)
        .Asset("sprite")
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("imageType", &Image::type) // "type" names the component itself
        .Setter("slice", ReadSlice)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillAmount", &Image::fillAmount)
        .Field("fillFromRight", &Image::fillFromRight)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("cover", &Image::cover);

    // Some keys differ from their members: "size" sets fontSize and "font" sets fontPath. color
    // and raycastTarget come from Graphic and are listed again for each graphic component.
    Reflect<Text>("Text")
        .Field("text", &Text::text)
        .Field("size", &Text::fontSize)
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Field("alignment", &Text::alignment)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("outline", &Text::outline)
        .Field("outlineColor", &Text::outlineColor)
        .Field("outlineWidth", &Text::outlineWidth)
        .Field("font", &Text::fontPath)
        .Asset("font");

    // SkeletonFields adds its own fields and hands the reflection back, so the chain can go on
    // from its result.
    SkeletonFields(Reflect<SkeletonGraphic>("SkeletonGraphic"))
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);

    Reflect<Button>("Button")
        .Field("interactable", &Button::interactable)
        .Field("normalColor", &Button::normalColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("targetGraphic", &Button::targetGraphic);

    // The order of these lines does not matter to ReadSliderValue: by name, maxValue and minValue
    // sort before value.
    Reflect<Slider>("Slider")
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Setter("value", ReadSliderValue)
        .Field("fillRect", &Slider::fillRect);

    // isOn and group go through setters because the toggle keeps both private and has to react
    // when they change.
    Reflect<Toggle>("Toggle")
        .Field("interactable", &Toggle::interactable)
        .Setter("isOn", ReadIsOn)
        .Field("graphic", &Toggle::graphic)
        .Setter("group", ReadGroup);

    Reflect<LayoutOverlap>("LayoutOverlap").Field("with", &LayoutOverlap::with);
    Reflect<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

} // namespace zc
