// The kinds of enemy: chain segments and the three bosses.
#pragma once

namespace zc {

enum class EnemyType { Normal = 0, Boos1 = 1, Boos2 = 2, Boos3 = 3 };

} // namespace zc
