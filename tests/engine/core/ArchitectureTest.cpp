// The architecture container: registration and initialisation order, lazy creation, commands.
#include "engine/core/Architecture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zc {
namespace {

// Makes initialisation order visible: OnInit of the logging members appends to one shared log,
// which the tests compare as a list. Game registers systems and models in mixed order; its first
// Interface() call runs Init and then the members' OnInit. The container, the log and the static
// counters outlive a single test, so the fixture resets Game and clears the log around each one.
// Other lies outside the fixture, so the test using it resets it itself.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

template <int N> struct Model : IModel {
    void OnInit() override { Log().push_back("model" + std::to_string(N)); }
};
template <int N> struct System : ISystem {
    void OnInit() override { Log().push_back("system" + std::to_string(N)); }
};
struct Counter : IUtility {
    int value = 0;
};

struct LateModel : IModel {
    void OnInit() override { Log().push_back("late"); }
};

// A system whose OnInit reads a model: models must already be initialised.
struct ReadingSystem : ISystem {
    void OnInit() override {
        Log().push_back(GetModel<Model<1>>().IsInitialized() ? "reads ready model" : "too early");
    }
};

struct Game : Architecture<Game> {
    static inline int created = 0;
    // System 1 is registered ahead of model 1 so that registration order and the expected order
    // differ. The closing "registered" entry comes first in the expected log, which shows that no
    // OnInit ran while Init was still registering.
    void Init() override {
        ++created;
        RegisterSystem(std::make_unique<System<1>>());
        RegisterModel(std::make_unique<Model<1>>());
        RegisterSystem(std::make_unique<ReadingSystem>());
        RegisterModel(std::make_unique<Model<2>>());
        RegisterUtility(std::make_unique<Counter>());
        Log().push_back("registered");
    }
};

struct Increment : ICommand {
    static inline int instances = 0;
    int own = 0;
    void OnExecute() override {
        ++instances;
        ++own; // a fresh command each time: own never exceeds 1
        // With a fresh command own is 1, so two sends give 1 + 1 = 2. A reused command would add 1
        // and then 2, giving 3.
        GetUtility<Counter>().value += own;
    }
};

class ArchitectureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game::ResetForTests();
        Game::created = 0;
        Log().clear();
    }
    void TearDown() override { Game::ResetForTests(); }
};

TEST_F(ArchitectureTest, FirstLookupCreatesAndInitialisesModelsBeforeSystems) {
    EXPECT_FALSE(Game::Exists());
    Model<2>& model = Game::Interface().GetModel<Model<2>>();
    EXPECT_TRUE(model.IsInitialized());
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"registered", "model1", "model2", "system1", "reads ready model"}));
    EXPECT_TRUE(Game::Interface().IsInitialized());
    Game::Interface().GetSystem<System<1>>();
    EXPECT_EQ(Game::created, 1) << "created once";
}

TEST_F(ArchitectureTest, LateRegistrationIsInitialisedAtOnce) {
    Game& game = Game::Interface();
    Log().clear();
    game.RegisterModel(std::make_unique<LateModel>());
    EXPECT_EQ(Log(), (std::vector<std::string>{"late"}));
    EXPECT_TRUE(game.Has<LateModel>());
    EXPECT_EQ(game.GetModel<LateModel>().GetArchitecture(), &game);
}

TEST_F(ArchitectureTest, SecondRegistrationReplacesTheFirst) {
    Game& game = Game::Interface();
    Model<1>& first = game.GetModel<Model<1>>();
    Log().clear();
    game.RegisterModel(std::make_unique<Model<1>>());
    // The replacement is allocated before RegisterModel is entered, while the first model still
    // exists, so the addresses must differ. After the swap, first serves only for this address
    // comparison.
    EXPECT_NE(&game.GetModel<Model<1>>(), &first);
    EXPECT_EQ(Log(), (std::vector<std::string>{"model1"})) << "the replacement is initialised, once";
}

TEST_F(ArchitectureTest, CommandsAreFreshAndSynchronous) {
    // This static count is not touched by the fixture, so the test clears it itself.
    Increment::instances = 0;
    Game& game = Game::Interface();
    game.SendCommand<Increment>();
    EXPECT_EQ(game.GetUtility<Counter>().value, 1) << "done when SendCommand returns";
    game.GetModel<Model<1>>().SendCommand<Increment>();
    EXPECT_EQ(game.GetUtility<Counter>().value, 2);
    EXPECT_EQ(Increment::instances, 2);
}

TEST_F(ArchitectureTest, ResetForTestsStartsAgain) {
    Game::Interface().GetUtility<Counter>().value = 9;
    Game::ResetForTests();
    EXPECT_FALSE(Game::Exists());
    EXPECT_EQ(Game::Interface().GetUtility<Counter>().value, 0);
    // One Init from the first Interface() and one after the reset; the Exists() call between them
    // creates nothing.
    EXPECT_EQ(Game::created, 2);
}

// A second container holding a type the first lacks: members are per container.
struct Other : Architecture<Other> {
    void Init() override { RegisterModel(std::make_unique<LateModel>()); }
};

TEST_F(ArchitectureTest, EachContainerHoldsOnlyItsOwnMembers) {
    Log().clear();
    Other& other = Other::Interface();
    Game& game = Game::Interface();
    EXPECT_TRUE(other.Has<LateModel>());
    EXPECT_FALSE(game.Has<LateModel>());
    EXPECT_FALSE(other.Has<Counter>());
    EXPECT_TRUE(game.Has<Counter>());
    EXPECT_EQ(other.GetModel<LateModel>().GetArchitecture(), &other);
    Other::ResetForTests();
}

} // namespace
} // namespace zc
