// Field tables of the meta panels, named as the templates write them.
#include "game/ui/MetaComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/ui/Characters.h"
#include "game/ui/Checkin.h"
#include "game/ui/EnergyShop.h"
#include "game/ui/GamingSetting.h"
#include "game/ui/GridLayout.h"
#include "game/ui/MainMenu.h"
#include "game/ui/Raffle.h"
#include "game/ui/Setting.h"
#include "game/ui/Shop.h"
#include "game/ui/TopMessage.h"
#include "game/ui/item/CClickImage.h"
#include "game/ui/item/CheckinItem.h"
#include "game/ui/item/ClickImage.h"

namespace zc {

// Fills the component registry with the menu, its panels and their items, pairing the string names
// used by templates with C++ members. A Reflect call opens the table of one class and the chained
// Field calls extend it by member pointer. The compiler checks the pointer but not the string, so
// a renamed key has to be changed in the templates as well. DoAniOBj is declared in BaseUI, yet it
// is listed again in the table of each panel. A member left out of its table cannot be set through
// it.
void RegisterMetaComponents() {
    Reflect<MainMenu>("MainMenu")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("LevelNameText", &MainMenu::LevelNameText)
        .Field("StartGameBtn", &MainMenu::StartGameBtn)
        .Field("ShopBtn", &MainMenu::ShopBtn)
        .Field("CharactersBtn", &MainMenu::CharactersBtn)
        .Field("LuckySpinBtn", &MainMenu::LuckySpinBtn)
        .Field("CheckinBtn", &MainMenu::CheckinBtn)
        .Field("SettingBtn", &MainMenu::SettingBtn)
        .Field("defeatTip", &MainMenu::defeatTip)
        .Field("Character", &MainMenu::Character);
    // BgmTog and SeTog carry the same keys as in the Setting table but point at this class's own
    // members, so a change to one table does not reach the other.
    Reflect<GamingSetting>("GamingSetting")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("OpenBtn", &GamingSetting::OpenBtn)
        .Field("CloseBtn", &GamingSetting::CloseBtn)
        .Field("Quit", &GamingSetting::Quit)
        .Field("Restart", &GamingSetting::Restart)
        .Field("Mask", &GamingSetting::Mask)
        .Field("BgmTog", &GamingSetting::BgmTog)
        .Field("SeTog", &GamingSetting::SeTog);
    // The timer is left out because it is running state. The recovery interval and cap are
    // compile-time constants, so a template cannot tune them. TopMessage::Init ties addBtn_1 to
    // the EnergyShop panel and addBtn_2 to Shop, so swapping the two keys would swap the panels
    // they open.
    Reflect<TopMessage>("TopMessage")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("StaminaBarText", &TopMessage::StaminaBarText)
        .Field("GoldCoinText", &TopMessage::GoldCoinText)
        .Field("StaminaBarText_time", &TopMessage::StaminaBarText_time)
        .Field("addBtn_1", &TopMessage::addBtn_1)
        .Field("addBtn_2", &TopMessage::addBtn_2);
    Reflect<EnergyShop>("EnergyShop")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("IGA_StaminaBarBtn", &EnergyShop::IGA_StaminaBarBtn)
        .Field("CloseBtn", &EnergyShop::CloseBtn);
    // Only buttons are listed: the amounts and the price are constants of the class, and a balance
    // change means a rebuild.
    Reflect<Shop>("Shop")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("IGA_StaminaBarBtn", &Shop::IGA_StaminaBarBtn)
        .Field("IGA_CoinBtn", &Shop::IGA_CoinBtn)
        .Field("Coin_StaminaBarBtn", &Shop::Coin_StaminaBarBtn)
        .Field("CloseBtn", &Shop::CloseBtn);
    // The Asset call is chained directly after ItemPrefab, the only field in these tables followed
    // by one; keep the pair together when adding fields.
    Reflect<Checkin>("Checkin")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("CheckButton", &Checkin::CheckButton)
        .Field("DoubleCheckButton", &Checkin::DoubleCheckButton)
        .Field("CloseButton", &Checkin::CloseButton)
        .Field("ItemPrefab", &Checkin::ItemPrefab)
        .Asset("template")
        .Field("ItemParent", &Checkin::ItemParent)
        .Field("reward", &Checkin::reward);
    Reflect<CheckinItem>("CheckinItem")
        .Field("DoImage", &CheckinItem::DoImage)
        .Field("MaskImage", &CheckinItem::MaskImage)
        .Field("image_high", &CheckinItem::image_high)
        .Field("Text_Day", &CheckinItem::Text_Day)
        .Field("Text_Count", &CheckinItem::Text_Count);
    // Entry i of rewards is written to entry i of rewards_text, so both lists must share one
    // order. The sector centres are not listed and keep their eight defaults, 45 degrees apart. An
    // errorRange above 22.5 could therefore rest the pointer in a neighbouring sector while the
    // drawn one is paid.
    Reflect<Raffle>("Raffle")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("StartBtn", &Raffle::StartBtn)
        .Field("CloseBtn", &Raffle::CloseBtn)
        .Field("Pointer", &Raffle::Pointer)
        .Field("rewards", &Raffle::rewards)
        .Field("rewards_text", &Raffle::rewards_text)
        .Field("spinSpeed", &Raffle::spinSpeed)
        .Field("errorRange", &Raffle::errorRange);
    // UseBtn, UsedBtn and UpBtn differ by a few letters, and so do the Atk and Hp pairs; check key
    // against member when editing.
    Reflect<Characters>("Characters")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("CharactersImage", &Characters::CharactersImage)
        .Field("UpgrandAni", &Characters::UpgrandAni)
        .Field("nameText", &Characters::nameText)
        .Field("Level_Text", &Characters::Level_Text)
        .Field("Atk", &Characters::Atk)
        .Field("Atk_up", &Characters::Atk_up)
        .Field("Hp", &Characters::Hp)
        .Field("Hp_up", &Characters::Hp_up)
        .Field("CharacterToggles", &Characters::CharacterToggles)
        .Field("NextButton", &Characters::NextButton)
        .Field("LastButton", &Characters::LastButton)
        .Field("UseBtn", &Characters::UseBtn)
        .Field("UpBtn", &Characters::UpBtn)
        .Field("UsedBtn", &Characters::UsedBtn)
        .Field("BuyBtn", &Characters::BuyBtn)
        .Field("CloseBtn", &Characters::CloseBtn);
    Reflect<Setting>("Setting")
        .Field("DoAniOBj", &BaseUI::DoAniOBj)
        .Field("BgmTog", &Setting::BgmTog)
        .Field("SeTog", &Setting::SeTog)
        .Field("CloseBtn", &Setting::CloseBtn)
        .Field("ChineseBtn", &Setting::ChineseBtn)
        .Field("EnglishBtn", &Setting::EnglishBtn);
    Reflect<GridLayout>("GridLayout")
        .Field("cellSize", &GridLayout::cellSize)
        .Field("spacing", &GridLayout::spacing)
        .Field("columns", &GridLayout::columns);
    // Registered by name alone: the table has no fields for a template to fill.
    Reflect<ClickImage>("ClickImage");
    Reflect<CClickImage>("CClickImage");
}

} // namespace zc
