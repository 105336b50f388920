// A language text by id in the current language, filled with its placeholders.
#pragma once

#include <initializer_list>
#include <string>

#include "game/tools/TextFormat.h"

namespace zc {

/// The text of `id` formatted with args; empty when the id has no text in the current language.
std::string LangText(int id, std::initializer_list<FormatArg> args = {});

} // namespace zc
