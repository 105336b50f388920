// A label's text in the current language, refreshed whenever the language changes.
#pragma once

#include "engine/ui/Text.h"
#include "game/frame/BaseController.h"

namespace zc {

class LocalizationText : public BaseController {
public:
    /// Id of the text in "JsonData/Langs"; set on the template.
    int LanguageID = 0;

    /// Shows the text of LanguageID; with no text (none or empty) the label keeps what it has.
    void OnModifiedProperties();

    /// Refreshes every LocalizationText of the current scene, inactive ones included.
    static void RefreshAll();
    /// Makes the component known to templates ("LocalizationText" with "LanguageID").
    static void Reflect();

    void Awake() override;

private:
    /// The label on the same object, taken on creation.
    ComponentRef<zc::Text> Text;
};

} // namespace zc
