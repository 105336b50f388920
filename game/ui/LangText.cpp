// Language texts for the labels panels build in code.
#include "game/ui/LangText.h"

#include "game/frame/Context.h"
#include "game/model/ConfigModel.h"

namespace zc {

std::string LangText(int id, std::initializer_list<FormatArg> args) {
    std::optional<std::string> pattern = Context::Interface().GetModel<ConfigModel>().GetLangs(id);
    return pattern ? TextFormat(*pattern, args) : std::string();
}

} // namespace zc
