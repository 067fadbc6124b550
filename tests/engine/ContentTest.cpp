/*
 * Writes small YAML files into the content folder, loads or spawns from them, and checks the
 * objects that result or the mistakes that are reported. Three registered test classes stand in
 * for game content: Disc as a value inside an asset, Recipe as an asset that refers to others, and
 * Gadget as a component that refers to both assets and scene objects. One broken file can be
 * examined in two ways: loading it throws a ContentError, while CheckAll gathers the mistakes of
 * all files into a list.
 */
#include "support/GameTest.h"

namespace Tarnwick::Brennova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Mood { Calm, Angry };

struct Shape : Editable {};

struct Disc : Shape {
    void Describe(Fields& fields) override { fields("radius", radius)("around", around); }
    // The message thrown here is reported with file, line and class name in front of it, as in '1:
    // Disc: expected a radius of 0 or more'.
    void Check() const override {
        if (radius < 0) {
            throw std::invalid_argument("expected a radius of 0 or more");
        }
    }
    float radius = 1;
    // A reference to a scene object is allowed only in a component, so giving this field a value
    // in content is itself one of the mistakes tested below.
    Ref<Object> around;
};

struct Recipe : Asset {
    void Describe(Fields& fields) override { fields("next", next)("shape", shape)("mood", mood)("count", count); }
    // Assets may refer to each other in a circle; the pointer leads to the one shared instance,
    // not to a copy.
    Recipe* next = nullptr;
    std::shared_ptr<Shape> shape;
    Mood mood = Mood::Calm;
    int count = 0;
};

struct Gadget : Component {
    void Describe(Fields& fields) override {
        fields("peers", peers)("color", color)("recipe", recipe)("spawn", spawn)("calls", calls)("count", count);
        fields("shape", shape);
    }
    void Expose(Actions& actions) override { actions("Add", this, &Gadget::Add); }
    void Add(int amount) { count += amount; }

    std::vector<Ref<Gadget>> peers;
    Color color;
    Recipe* recipe = nullptr;
    Template<Gadget> spawn;
    std::vector<Call> calls;
    std::shared_ptr<Shape> shape;
    int count = 0;
};

/// A file in which each line is a list of that many copies of the line before it.
std::string AliasChain(int lines, std::size_t copies) {
    std::string text = "a0: &a0 x\n";
    for (int line = 1; line < lines; ++line) {
        text += fmt::format("a{0}: &a{0} [{1}]\n", line,
                            fmt::join(std::vector(copies, fmt::format("*a{}", line - 1)), ", "));
    }
    return text;
}

class ContentTest : public GameTest {
protected:
    void RegisterExtras(Registry& registry) override { registry.Add<Disc, Recipe, Gadget>(); }
};

TEST_F(ContentTest, TheGamesContentHasNoMistake) {
    EXPECT_THAT(Content::Current().CheckAll(), testing::IsEmpty());
}

TEST_F(ContentTest, InstancesTakeOverridesAndCopiesPointIntoThemselves) {
    // The second recipe takes over everything from the first except next and count, which is why
    // its mood is Angry and its shape has radius 2. The two point at each other.
    WriteContent("data/test.yaml", R"(
first: &base {class: Recipe, next: test/second, mood: Angry, count: 1, shape: {class: Disc, radius: 2}}
second: {<<: *base, next: test/first, count: 2})");
    WriteContent("templates/test/pair.yaml", R"(
components:
  Gadget: {peers: [Inner], recipe: test/first, calls: [{target: ./Inner, call: Gadget.Add, with: 5}]}
children:
  - {name: Inner, components: {Gadget: {count: 1}}})");
    // Paths in 'set' are read from the instance: '.' is the Pair itself, not Inner whose field is
    // set, and '/Outside' starts at the root of the scene.
    const auto scene = Spawn(R"(
children:
  - {name: Outside, components: {Gadget: }}
  - name: Pair
    from: test/pair
    set: {Inner.Gadget.peers: [., /Outside], Gadget.color: [red, 0.5], Inner.position: [1, 2]})");

    // References to objects within the copied part must lead to their copies, while the one to
    // Outside, which is not copied, stays as it is.
    const auto copy = Instantiate(scene->Find("Pair"), scene)->Get<Gadget>();
    const auto inner = copy->peers.at(0);
    EXPECT_EQ(inner->GetObject()->Parent(), copy->GetObject());
    EXPECT_THAT(inner->peers, ElementsAre(copy, scene->Find("Outside")->Get<Gadget>()));
    EXPECT_EQ(inner->GetObject()->LocalPosition(), Vec2(1, 2));
    EXPECT_EQ(copy->color, ParseColor("red")->WithAlpha(0.5f));

    InvokeAll(copy->calls);
    // Inner starts at 1 and the call adds 5. The original Inner still has 1, so the call's target
    // moved along with the copy.
    EXPECT_EQ(inner->count, 6);
    EXPECT_EQ(scene->Find("Pair/Inner")->Get<Gadget>()->count, 1);

    const Recipe& second = *copy->recipe->next;
    EXPECT_EQ(second.next, copy->recipe);
    EXPECT_EQ(second.count, 2);
    EXPECT_EQ(second.mood, Mood::Angry);
    EXPECT_EQ(dynamic_cast<Disc&>(*second.shape).radius, 2);
}

TEST_F(ContentTest, RectanglesFollowTheirParentAndKeepTheirPlaceWhenMoved) {
    const auto screen = Spawn(R"(
rect: screen
children:
  - name: Tray
    rect: {anchor: stretch-bottom, pivot: bottom, size: [-80, 400]}
    children: [{name: Inset, rect: {margin: [10, 20, 30, 40]}}]
  - {name: Big, scale: 2, rotation: 90, rect: {size: [10, 10]}})");
    const auto inset = screen->Find("Tray/Inset");
    // The screen is 1080 wide, so Tray is 1080 - 80 = 1000 wide, from x 40 to 1040, and 400 high.
    // The margins are left, top, right, bottom: x runs from 40 + 10 to 1040 - 30 and y from 40 to
    // 400 - 20.
    EXPECT_EQ(inset->WorldRect(), (Rect{{50, 40}, {1010, 380}}));
    screen->Find("Tray")->SetSizeDelta({0, 200});
    // Tray now spans 0 to 1080 and is 200 high, so the same margins give 10 to 1050 and 40 to 180.
    EXPECT_EQ(inset->WorldRect(), (Rect{{10, 40}, {1050, 180}}));

    // The new parent is turned and scaled by 2, so the local values have to change for the place
    // on the screen to stay; the tolerance allows for rounding in that conversion.
    inset->SetParent(screen->Find("Big"), Keep::World);
    EXPECT_NEAR(inset->WorldRect().min.x, 10, 0.01);
    EXPECT_NEAR(inset->WorldRect().max.y, 180, 0.01);
}

TEST_F(ContentTest, EachMistakeIsReportedWithItsFileAndLine) {
    struct Case {
        std::string folder;
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"data", "a:\n  class: Recipe\n  cuont: 1", "3: Recipe has no field 'cuont'"},
        {"data", "a:\n  class: Recipe\n  count: 1\n  count: 2", "4: 'count' is given twice"},
        {"data", "a:\n  class: Recipe\n  count: 1.5", "3: count: expected a whole number, found '1.5'"},
        {"data", "a:\n  class: Recipe\n  mood: Sad", "3: mood: expected one of Calm, Angry, found 'Sad'"},
        {"data", "a:\n  class: Recipy", "2: unknown class 'Recipy'"},
        {"data", "a: {class: Recipe, next: test/none}", "1: Recipe.next: no asset 'test/none'"},
        {"data", "a: {class: Recipe, shape: {class: Recipe}}", "1: Recipe.shape: expected a Shape, found a Recipe"},
        {"data", "a: {class: Recipe, shape: {class: Disc, radius: -1}}", "1: Disc: expected a radius of 0 or more"},
        {"data", "a: [1,\n", "2: end of sequence flow not found"},
        {"scenes", "components:\n  Gadget: {peers: [./Nobody]}", "2: Gadget.peers: no object at './Nobody'"},
        {"scenes", "components:\n  Gadget:\n    color: #ffffff", "3: color: expected a quoted"},
        {"scenes", "components:\n  Recipe:", "2: unknown class 'Recipe', expected a component"},
        {"scenes", "components: {Gadget: {calls: [{call: Gadget.Sub}]}}", "1: Gadget.calls: the target has no"},
        {"scenes", "components: {Gadget: {spawn: {name: Bare}}}", "1: Gadget.spawn: expected a template whose root"},
        {"scenes", "name: A\nset: {Ghost.active: false}", "2: set: no object or component 'Ghost'"},
        {"templates", "children: [{from: bad15}]", "1: a template cannot be made from itself"},
        {"data", "a: &a [*a]", "1: a value cannot contain itself"},
        {"data", "a: " + std::string(5000, '[') + std::string(5000, ']'), "1: expected values nested at most"},
        {"data", AliasChain(120, 1), "101: expected values nested at most"},
        {"data", AliasChain(9, 10), "7: expected a file of at most"},
        {"data", "a/b: {class: Recipe}", "1: expected a name without '/'"},
        {"data", "a: {class: Recipe, next: ../data/bad22/b}\nb: {class: Recipe}", "1: Recipe.next: no asset"},
        {"data", "a: {class: Recipe, next: ./bad22/b}\nb: {class: Recipe}", "1: Recipe.next: no asset"},
        {"data", "a: {class: AnimationClip, loop: true, length: 1e-30}", "1: AnimationClip: expected a length"},
        {"data", "a: {class: AnimationClip, events: [[-1, {}]]}", "1: expected a time of 0 or later"},
        {"scenes", "from: ../scenes/bootstrap", "1: no template '../scenes/bootstrap'"},
        {"scenes", "components: {Gadget: {shape: {class: Disc, around: .}}}", "1: Disc.around: only a component"},
        {"scenes", "components: {Button: {onClick: [call: Object.SetActive]}}", "1: Button.onClick: expected a 'with'"},
        {"scenes", "components: {Gadget: , Toggle: {onValueChanged: [call: Gadget.Add]}}",
         "1: Toggle.onValueChanged: expected a 'with'"},
        {"scenes", "components: {Image: {sprite: ui/none}}", "1: Image.sprite: no sprite 'ui/none'"},
        {"scenes", "components: {Label: {size: 1e9, minSize: 9}}", "1: Label: expected a size"},
        {"scenes", "components: {ParticleSystem: {startDelay: -1e30}}", "1: ParticleSystem: expected a startDelay"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        WriteContent(fmt::format("{}/bad{}.yaml", cases[i].folder, i), cases[i].text);
    }
    const auto mistakes = Content::Current().CheckAll();
    // One mistake for each file and none besides, so a case that sets off a second message fails
    // here even if the expected one is present.
    EXPECT_EQ(mistakes.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto expected = fmt::format("content/{}/bad{}.yaml:{}", cases[i].folder, i, cases[i].message);
        EXPECT_THAT(mistakes, testing::Contains(HasSubstr(expected)));
    }
}

TEST_F(ContentTest, AnAssetThatRefersToABrokenOneNeverLoads) {
    WriteContent("data/test.yaml", "a: {class: Recipe, next: test/b, count: x}\nb: {class: Recipe, next: test/a}");
    // The broken count is in 'a', yet 'b' must fail as well, even after 'a' was tried: no
    // half-read asset may remain for it to point to.
    EXPECT_THROW(LoadAsset<Recipe>("test/a"), ContentError);
    EXPECT_THROW(LoadAsset<Recipe>("test/b"), ContentError);
}

TEST_F(ContentTest, AnEditorsDanglingLockIsNoContent) {
    WriteContent("templates/test/a.yaml", "name: A");
    // The link's target does not exist, so opening it would fail; a.yaml next to it is valid and
    // adds no mistake.
    std::filesystem::create_symlink("nowhere", options.contentFolder / "templates/test/.#a.yaml");
    EXPECT_THAT(Content::Current().CheckAll(), testing::IsEmpty());
}

TEST_F(ContentTest, ATemplateCannotBeDestroyed) {
    EXPECT_THROW(LoadTemplate("ui/label").Prototype()->Destroy(), std::logic_error);
}

} // namespace
} // namespace Tarnwick::Brennova
