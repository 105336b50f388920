// Template names and fields of the card, outcome and reward panels.
#include "game/ui/OutcomeComponents.h"

#include "engine/scene/Template.h"
#include "game/ui/card/CardChoose.h"
#include "game/ui/outcome/Resurgence.h"
#include "game/ui/outcome/Win.h"
#include "game/ui/reward/Reward.h"

namespace zc {
namespace {

// Registers the card, outcome and reward panels under the names their templates use. Defeat and
// Win share one field table, written once in DefeatFields as pointers to Defeat's members and
// applied to whichever builder is passed in. A field added there therefore reaches both panels and
// must exist in both templates' terms under the same name.
template <class P> void DefeatFields(ReflectBuilder<P> reflection) {
    reflection.Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("StartBtn", &Defeat::StartBtn)
        .Field("CloseBtn", &Defeat::CloseBtn)
        .Field("pointer", &Defeat::pointer)
        .Field("CountText", &Defeat::CountText)
        .Field("rewards", &Defeat::rewards);
}

} // namespace

void RegisterOutcomeComponents() {
    // btn comes from BasicButton, so a card is itself the button that gets pressed.
    Reflect<CardItem>("CardItem")
        .Field("btn", &BasicButton::btn)
        .Field("Icon", &CardItem::Icon)
        .Field("Bg", &CardItem::Bg)
        .Field("TypeName", &CardItem::TypeName)
        .Field("Content", &CardItem::Content);
    Reflect<CardChoose>("CardChoose")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("card_1Btn", &CardChoose::card_1Btn)
        .Field("card_2Btn", &CardChoose::card_2Btn)
        .Field("card_3Btn", &CardChoose::card_3Btn)
        .Field("getallBtn", &CardChoose::getallBtn)
        .Field("getallText", &CardChoose::getallText)
        .Field("replaceBtn", &CardChoose::replaceBtn)
        .Field("replaceText", &CardChoose::replaceText)
        .Field("replaceBtn_Image", &CardChoose::replaceBtn_Image);
    DefeatFields(Reflect<Defeat>("Defeat"));
    // DefeatFields returns nothing, so a field for Win alone cannot be chained onto this call.
    DefeatFields(Reflect<Win>("Win"));
    Reflect<Resurgence>("Resurgence")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("Closebtn", &Resurgence::Closebtn)
        .Field("ResurgenceBtn", &Resurgence::ResurgenceBtn)
        .Field("CountText", &Resurgence::CountText);
    Reflect<Reward>("Reward")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("item_Image", &Reward::item_Image)
        .Field("item_CountText", &Reward::item_CountText)
        .Field("CloseBtn", &Reward::CloseBtn)
        .Field("DoubleBtn", &Reward::DoubleBtn);
}

} // namespace zc
