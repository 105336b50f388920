// The card, outcome and reward templates load cleanly: every field, reference and sprite.
#include "game/ui/OutcomeComponents.h"

#include "tests/game/ui/OutcomeFixture.h"

namespace zc {
namespace {

using OutcomeComponentsTest = test::OutcomeFixture;

TEST_F(OutcomeComponentsTest, EveryPanelTemplateValidates) {
    for (const char* panel : {"Card", "Defeat", "Win", "Resurgence", "Reward"}) {
        std::vector<std::string> problems = ValidateTemplate(std::string("Prefab/UI/") + panel);
        EXPECT_TRUE(problems.empty()) << panel << ": " << (problems.empty() ? "" : problems.front());
    }
}

} // namespace
} // namespace zc
