// Templates: loading real fixture files, field and reference binding, nested templates,
// lifecycle after binding, the error messages, caching and the content check.
#include "engine/scene/Template.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Assets.h"
#include "tests/engine/scene/SceneFixture.h"

namespace zc {
namespace {

// Registered below under the names Normal and Boos1, the spellings that template files use and
// that the error message for a wrong value lists.
enum class Kind { Normal, Boos1 };

struct Marker : Component {};

// Holds one field for each kind of value a template can bind: numbers, text, an enum, vectors,
// lists, asset paths and references. The defaults differ from the values in the Panel fixture,
// such as a count of 0 against 3, so a field that was not bound fails its check.
struct Recorder : Component {
    int count = 0;
    float speed = 0;
    bool flag = false;
    std::string label;
    Kind kind = Kind::Normal;
    glm::vec2 size{0};
    glm::vec3 offset{0};
    glm::vec4 color{0};
    std::vector<int> rewards;
    std::vector<std::string> names;
    std::vector<glm::vec3> points;
    std::string sprite;
    std::string ItemPrefab;
    GameObjectRef target;
    GameObjectRef self;
    ComponentRef<Recorder> peer;
    std::vector<GameObjectRef> items;
    int low = 0, high = 0;

    // What the references looked like when the component woke.
    bool woke = false, boundAtAwake = false;
    void Awake() override {
        woke = true;
        // References resolve here only if they were bound before Awake ran. A false value can also
        // mean that Awake never ran, which is why woke is recorded separately.
        boundAtAwake = self.IsAlive() || target.IsAlive();
    }
};

// Stands in for the UI module's layout: the "rect" node key adds one and binds its fields.
struct Rect : Component {
    glm::vec2 size{100, 100};
};

// Called from the fixture's constructor, so it runs again for each test in the process and has to
// be repeatable.
void RegisterTestComponents() {
    RegisterEnumNames<Kind>({{"Normal", Kind::Normal}, {"Boos1", Kind::Boos1}});
    Reflect<Marker>("Marker");
    Reflect<Rect>("Rect").Field("size", &Rect::size);
    // Each Asset call applies to the Field just before it: sprite is checked as a sprite path and
    // ItemPrefab as the path of another template.
    Reflect<Recorder>("Recorder")
        .Field("count", &Recorder::count)
        .Field("speed", &Recorder::speed)
        .Field("flag", &Recorder::flag)
        .Field("label", &Recorder::label)
        .Field("kind", &Recorder::kind)
        .Field("size", &Recorder::size)
        .Field("offset", &Recorder::offset)
        .Field("color", &Recorder::color)
        .Field("rewards", &Recorder::rewards)
        .Field("names", &Recorder::names)
        .Field("points", &Recorder::points)
        .Field("sprite", &Recorder::sprite)
        .Asset("sprite")
        .Field("ItemPrefab", &Recorder::ItemPrefab)
        .Asset("template")
        .Field("target", &Recorder::target)
        .Field("self", &Recorder::self)
        .Field("peer", &Recorder::peer)
        .Field("items", &Recorder::items)
        .Setter("range", [](Recorder& r, const nlohmann::json& j, FieldContext& ctx) {
            // The key range has no member of its own; the setter spreads its two numbers over low
            // and high. An array of another length, or a value that is no array, is reported
            // through the context and leaves both unchanged.
            if (!j.is_array() || j.size() != 2) return ctx.Fail("expects [low, high]");
            r.low = j[0].get<int>();
            r.high = j[1].get<int>();
            return true;
        });
    TemplateLoader::RegisterNodeKey("rect",
                                    [](GameObject& object, const nlohmann::json& value, FieldContext& ctx) {
                                        Rect& rect = object.AddComponent<Rect>();
                                        // Reuses the reflected fields of Rect, so a wrong value
                                        // inside rect is reported like any other field. This needs
                                        // the Reflect call for Rect above.
                                        return ComponentRegistry::Find("Rect")->ApplyFields(rect, value, ctx);
                                    });
    // Returns nothing for a known sprite, otherwise the end of a sentence. The loader puts the
    // field in front of it, which gives "field 'sprite' names no sprite 'UISprite/missing'".
    TemplateLoader::RegisterAssetChecker("sprite", [](std::string_view path) -> std::optional<std::string> {
        if (path == "UISprite/panel_frame") return std::nullopt;
        return "names no sprite '" + std::string(path) + "'";
    });
}

class TemplateTest : public test::SceneFixture {
protected:
    // The asset root and the log sink are shared by the whole process, so the earlier values are
    // kept here and put back by the destructor. Only lines of level Error are collected; other
    // messages do not affect the tests that count errors.
    TemplateTest() {
        RegisterTestComponents();
        previousRoot_ = Assets::Root();
        Assets::SetRoot(ZC_TEST_SOURCE_DIR "/tests/engine/scene/fixtures");
        previousSink_ = Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) errors.emplace_back(line);
        });
    }
    ~TemplateTest() override {
        // The sink holds a pointer to this fixture and writes to errors, so it has to be replaced
        // before that member is destroyed. Lines logged while the base class ends its scene then
        // go to the earlier sink.
        Log::SetSink(previousSink_);
        Assets::SetRoot(previousRoot_);
    }

    std::vector<std::string> errors;

private:
    std::string previousRoot_;
    Log::Sink previousSink_;
};

// Compares by distance, since positions and angles that pass through rotations and parent
// transforms pick up small rounding errors.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-4f);
}

// Instantiates one template that uses each field type, then compares the result with the values in
// its file. The references are checked against objects found by path, so they must point at the
// instance's own nodes.
TEST_F(TemplateTest, BuildsTheTreeAndBindsEveryFieldType) {
    GameObject* panel = Instantiate("Prefab/Test/Panel");
    ASSERT_NE(panel, nullptr) << (errors.empty() ? "" : errors[0]);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(panel->Name(), "Panel");
    EXPECT_EQ(panel->Tag(), "UpCanvas_0");
    EXPECT_EQ(panel->Layer(), 5);
    ExpectNear(panel->GetTransform().LocalPosition(), {1, 2, 0});
    ExpectNear(panel->GetTransform().LocalEulerAngles(), {0, 0, 90});
    ExpectNear(panel->GetTransform().LocalScale(), {2, 2, 1});
    ASSERT_NE(panel->GetComponent<Rect>(), nullptr) << "the registered node key ran";
    EXPECT_EQ(panel->GetComponent<Rect>()->size, glm::vec2(900, 1200));

    const Recorder& r = *panel->GetComponent<Recorder>();
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.speed, 2.5f);
    EXPECT_TRUE(r.flag);
    EXPECT_EQ(r.label, "Daily check-in");
    EXPECT_EQ(r.kind, Kind::Boos1);
    EXPECT_EQ(r.size, glm::vec2(4, 5));
    EXPECT_EQ(r.offset, glm::vec3(1, 2, 3));
    // Written as a division because the comparison is exact; a rounded 0.502 would not equal the
    // bound value.
    EXPECT_EQ(r.color, glm::vec4(1, 128 / 255.0f, 0, 128 / 255.0f));
    EXPECT_EQ(r.rewards, (std::vector<int>{100, 150, 200}));
    EXPECT_EQ(r.names, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(r.points, (std::vector<glm::vec3>{{0, 0, 0}, {1, 2, 0}}));
    EXPECT_EQ(r.sprite, "UISprite/panel_frame");
    EXPECT_EQ(r.low, 2);
    EXPECT_EQ(r.high, 7);

    GameObject* sign = scene.Find("Panel/Body/Sign");
    GameObject* day1 = scene.Find("Panel/Body/Days/Day1");
    GameObject* day2 = scene.Find("Panel/Body/Days/Day2");
    // Stops here if a path is missing, since the checks below dereference all three pointers.
    ASSERT_TRUE(sign && day1 && day2);
    EXPECT_EQ(r.target.Get(), sign);
    EXPECT_EQ(r.self.Get(), panel) << "\"@\" is the template root";
    EXPECT_EQ(r.peer.Get(), day2->GetComponent<Recorder>());
    ASSERT_EQ(r.items.size(), 2u);
    EXPECT_EQ(r.items[0].Get(), day1);
    EXPECT_EQ(r.items[1].Get(), day2);
    EXPECT_FALSE(sign->ActiveSelf());
    EXPECT_FALSE(sign->GetComponent<Recorder>()->Enabled());
}

TEST_F(TemplateTest, NestedTemplatesTakeTheNodesOverrides) {
    ASSERT_NE(Instantiate("Prefab/Test/Panel"), nullptr);
    GameObject* day1 = scene.Find("Panel/Body/Days/Day1");
    GameObject* day2 = scene.Find("Panel/Body/Days/Day2");
    ASSERT_TRUE(day1 && day2);
    // The two days stand at different local positions, (0, 1, 0) and (5, 0, 0), so the values
    // given on one node do not reach the other.
    ExpectNear(day1->GetTransform().LocalPosition(), {0, 1, 0});
    ExpectNear(day2->GetTransform().LocalPosition(), {5, 0, 0});
    EXPECT_NE(day2->GetComponent<Marker>(), nullptr)
        << "the node's own components are added to the nested root";
    const Recorder& item = *day1->GetComponent<Recorder>();
    EXPECT_EQ(item.self.Get(), day1) << "references inside a nested template start at its own root";
    EXPECT_EQ(item.target.Get(), scene.Find("Panel/Body/Days/Day1/Icon"));
}

TEST_F(TemplateTest, AwakeRunsAfterBindingAndOnlyOnActiveObjects) {
    GameObject* panel = Instantiate("Prefab/Test/Panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GetComponent<Recorder>()->boundAtAwake);
    EXPECT_TRUE(scene.Find("Panel/Body/Days/Day1")->GetComponent<Recorder>()->boundAtAwake);
    // Sign is inactive in the template, so its Awake has not run and boundAtAwake still has its
    // default. The path lookup finds it all the same.
    Recorder& hidden = *scene.Find("Panel/Body/Sign")->GetComponent<Recorder>();
    EXPECT_FALSE(hidden.boundAtAwake) << "an inactive object has not woken";
}

// The pool object is active, yet the new instance below it is not, and none of its components has
// woken. The first SetActive then wakes the root and the nested days with their references already
// bound. Sign stays asleep because its own flag is off.
TEST_F(TemplateTest, MadeAheadInstanceWakesAtItsFirstActivation) {
    GameObject& pool = scene.CreateGameObject("Pool");
    GameObject* panel = InstantiateAhead("Prefab/Test/Panel", &pool.GetTransform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTransform().Parent(), &pool.GetTransform());
    EXPECT_FALSE(panel->ActiveSelf());
    Recorder& root = *panel->GetComponent<Recorder>();
    Recorder& day = *scene.Find("Pool/Panel/Body/Days/Day1")->GetComponent<Recorder>();
    EXPECT_FALSE(root.woke);
    panel->SetActive(true);
    EXPECT_TRUE(root.boundAtAwake);
    EXPECT_TRUE(day.boundAtAwake);
    EXPECT_FALSE(scene.Find("Pool/Panel/Body/Sign")->GetComponent<Recorder>()->woke)
        << "inactive in the template";
}

TEST_F(TemplateTest, PlacedInstanceUnderAParent) {
    GameObject& parent = scene.CreateGameObject("Level");
    parent.GetTransform().SetLocalPosition({10, 0, 0});
    // The position and rotation passed here are in world space. Below a parent at (10, 0, 0) the
    // item has to get the local position (-7, 4, 0) to stand at (3, 4, 0).
    GameObject* item =
        Instantiate("Prefab/Test/Item", glm::vec3(3, 4, 0), EulerToQuat({0, 0, 45}), &parent.GetTransform());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetTransform().Parent(), &parent.GetTransform());
    ExpectNear(item->GetTransform().Position(), {3, 4, 0});
    ExpectNear(item->GetTransform().EulerAngles(), {0, 0, 45});
    GameObject* local = Instantiate("Prefab/Test/Item", &parent.GetTransform());
    ExpectNear(local->GetTransform().Position(),
               {10, 1, 0}); // the template's local position below the parent
}

TEST_F(TemplateTest, BrokenTemplatesLogOneErrorAndLeaveNothing) {
    struct Case {
        const char* path;
        const char* message;
    };
    // Each message is searched for as a part of the logged line, so some rows give the full text
    // and others only its distinctive end. The prefix leads from the file through the node to the
    // component. For a nested template it continues with the inner file, and for a cycle it lists
    // the templates up to the repeated one.
    const Case cases[] = {
        {"Prefab/Bad/Missing", "Prefab/Bad/Missing.json: file not found"},
        {"Prefab/Bad/BadJson", "Prefab/Bad/BadJson.json: bad JSON: "},
        {"Prefab/Bad/HugeNumber", "Prefab/Bad/HugeNumber.json: bad JSON: number overflow parsing '1e309'"},
        {"Prefab/Bad/UnknownType",
         "Prefab/Bad/UnknownType.json: children[0].components[0] (Nonexistent): unknown "
         "component type 'Nonexistent'"},
        {"Prefab/Bad/UnknownField",
         "Prefab/Bad/UnknownField.json: components[0] (Recorder): unknown field 'colour'"},
        {"Prefab/Bad/UnknownKey", "Prefab/Bad/UnknownKey.json: unknown key 'colour'"},
        {"Prefab/Bad/WrongColour",
         "Prefab/Bad/WrongColour.json: children[1].components[1] (Recorder): field 'color' "
         "expects \"#RRGGBB\" or [r,g,b,a]"},
        {"Prefab/Bad/WrongInt",
         "Prefab/Bad/WrongInt.json: components[0] (Recorder): field 'count' expects a whole number"},
        {"Prefab/Bad/WrongEnum", "field 'kind' expects a whole number or one of Normal, Boos1"},
        {"Prefab/Bad/UnresolvedRef",
         "Prefab/Bad/UnresolvedRef.json: components[0] (Recorder): field 'target' refers "
         "to '@Panel/Missing', which is not in the template"},
        {"Prefab/Bad/MissingComponent", "field 'peer' refers to '@Panel', which has no Recorder"},
        {"Prefab/Bad/CycleA",
         "nested templates form a cycle: Prefab/Bad/CycleA -> Prefab/Bad/CycleB -> Prefab/Bad/CycleA"},
        {"Prefab/Bad/NestedMissing",
         "Prefab/Bad/NestedMissing.json: children[0]: template 'Prefab/Bad/Nowhere': "
         "Prefab/Bad/Nowhere.json: file not found"},
        {"Prefab/Bad/BadRect", "Prefab/Bad/BadRect.json: 'rect' field 'size' expects [x,y]"},
    };
    for (const Case& c : cases) {
        errors.clear();
        EXPECT_EQ(Instantiate(c.path), nullptr) << c.path;
        // Checks the number of errors before the first is read, and makes sure that one mistake
        // does not bring further messages with it.
        ASSERT_EQ(errors.size(), 1u) << c.path;
        EXPECT_NE(errors[0].find(c.message), std::string::npos) << errors[0];
        // No frame or flush has run since the failure, so the loader must have removed what it had
        // built right away, not left it for the end of a frame.
        EXPECT_EQ(scene.ObjectCount(), 0u) << c.path << ": no half-built object";
        EXPECT_EQ(scene.FindObjectOfType<Recorder>(true), nullptr) << c.path;
    }
    RunFrames(1); // nothing broken left behind for the frame
}

TEST_F(TemplateTest, ParsedTemplatesAreCachedPerPath) {
    namespace fs = std::filesystem;
    // The process id in the name keeps test runs at the same time from using, and deleting, each
    // other's directory.
    fs::path root = fs::temp_directory_path() / ("zc_template_cache_" + std::to_string(::getpid()));
    fs::create_directories(root / "Prefab");
    fs::copy_file(ZC_TEST_SOURCE_DIR "/tests/engine/scene/fixtures/Prefab/Test/Item.json",
                  root / "Prefab/Item.json");
    Assets::SetRoot(root.string());
    EXPECT_NE(Instantiate("Prefab/Item"), nullptr);
    // With the file gone, the next Instantiate can succeed only from the parsed copy in memory.
    // After ClearCache the same path has to be read from disk again and fails.
    fs::remove(root / "Prefab/Item.json");
    EXPECT_NE(Instantiate("Prefab/Item"), nullptr) << "the second instance comes from the cache";
    TemplateLoader::ClearCache();
    EXPECT_EQ(Instantiate("Prefab/Item"), nullptr);
    fs::remove_all(root);
}

// Unlike Instantiate, which stops with one logged error, the check goes on and returns all five
// problems of the broken file. They range from wrong values and an unresolved reference to an
// unknown sprite and a fault inside another template.
TEST_F(TemplateTest, ValidateListsEveryProblemAndLeavesNothing) {
    EXPECT_TRUE(ValidateTemplate("Prefab/Test/Panel").empty());
    std::vector<std::string> problems = ValidateTemplate("Prefab/Bad/Many");
    std::vector<std::string> expected{
        "Prefab/Bad/Many.json: components[0] (Recorder): field 'speed' expects a number",
        "Prefab/Bad/Many.json: children[0].components[0] (Recorder): field 'flag' expects true or false",
        "Prefab/Bad/Many.json: components[0] (Recorder): field 'target' refers to '@Nowhere', which is not "
        "in the "
        "template",
        "Prefab/Bad/Many.json: components[0] (Recorder): field 'sprite' names no sprite 'UISprite/missing'",
    };
    // ItemPrefab only names a template, but the check opens that template too and puts its problem
    // behind the field that refers to it.
    expected.push_back("Prefab/Bad/Many.json: components[0] (Recorder): field 'ItemPrefab' names template "
                       "'Prefab/Bad/UnknownType': Prefab/Bad/UnknownType.json: children[0].components[0] "
                       "(Nonexistent): unknown component type 'Nonexistent' (not registered)");
    // Both lists are sorted so that the comparison depends on which problems are found and not on
    // the order in which the check meets them.
    std::sort(problems.begin(), problems.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(problems, expected);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(errors.empty()) << "the check reports, it does not log";
}

} // namespace
} // namespace zc
