// Localized labels: the lookup on creation and on every language change.
#include "game/tools/LocalizationText.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scene.h"
#include "game/model/ConfigModel.h"

namespace zc {

void LocalizationText::Awake() {
    Text = ComponentRef<zc::Text>(GetComponent<zc::Text>());
    OnModifiedProperties();
}

void LocalizationText::OnModifiedProperties() {
    // A label on an object that has never been active has not run Awake yet.
    if (!Text) Text = ComponentRef<zc::Text>(GetComponent<zc::Text>());
    if (!Text) return;
    std::optional<std::string> text = GetModel<ConfigModel>().GetLangs(LanguageID);
    if (text && !text->empty()) Text->SetText(*text);
}

void LocalizationText::RefreshAll() {
    if (!Scene::Current()) return;
    for (LocalizationText* label : FindObjectsOfType<LocalizationText>(true))
        label->OnModifiedProperties();
}

void LocalizationText::Reflect() {
    zc::Reflect<LocalizationText>("LocalizationText").Field("LanguageID", &LocalizationText::LanguageID);
}

} // namespace zc
