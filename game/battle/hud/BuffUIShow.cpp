// Bonus summary label.
#include "game/battle/hud/BuffUIShow.h"

#include "engine/ui/Text.h"
#include "game/model/ConfigModel.h"
#include "game/model/FightModel.h"
#include "game/tools/TextFormat.h"

namespace zc {

// Keeps one label in step with four bonuses: a change to one of them rewrites the whole text from
// all the current values.
void BuffUIShow::Start() {
    FightModel& fight = GetModel<FightModel>();
    for (Observable<float>* bonus : {&fight.AddAtk, &fight.AddAtkSpeed, &fight.AddCrt, &fight.AddCrtDamage})
        ListenWithInitValue(*bonus, [this](float) { Refresh(); });
}

void BuffUIShow::Refresh() {
    Text* label = GetComponent<Text>();
    if (!label) return;
    const FightModel& fight = GetModel<FightModel>();
    std::string_view pattern = GetModel<ConfigModel>().LangView(SummaryText).value_or("");
    // The order here fixes the placeholder numbers, and speed comes before attack, unlike the list
    // in Start.
    TextFormatInto(
        label->text, pattern,
        {fight.AddAtkSpeed.Value(), fight.AddAtk.Value(), fight.AddCrt.Value(), fight.AddCrtDamage.Value()});
}

} // namespace zc
