/*
 * Checks exact shape overlap, the order and freshness of point and circle queries, and the contact
 * events that colliders send. The query tests change objects and ask again with no step between,
 * since a query has to see a change at once. The contact tests work in steps: each Step runs one
 * fixed step and hands over the lines that Witness components wrote meanwhile, leaving the log
 * empty for the next. Balls have a radius of 0.5, so two of them touch while their centres are
 * less than 1 apart.
 */
#include "platform/physics.h"

#include <gmock/gmock.h>

#include "support/stage.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = std::vector<std::string>;

Collider& Ball(std::string name, Vec2 position, int layer = 0) {
    GameObject& object = GameObject::Create(std::move(name));
    object.SetPosition(position);
    object.SetLayer(layer);
    return object.Add<CircleCollider>(0.5f);
}

Names NamesAt(Vec2 point, LayerMask layers = LayerMask::All()) {
    Names names;
    for (Collider* collider : Physics::OverlapPointAll(point, layers)) names.push_back(collider->gameObject().Name());
    return names;
}

TEST(Physics, ShapesOverlapExactly) {
    const auto box = [](Vec2 at, float degrees) { return Shape::Box(Affine::Of(at, degrees), {{-1, -1}, {1, 1}}); };
    // Each case sets one shape just inside and one just outside the limit. For the corner, (1.3,
    // 1.4) lies (0.3, 0.4) from (1, 1), which is 0.5 away. For the turned boxes, a side faces the
    // corner (1, 1): at 1.7 the centre is 0.7 * 1.414 = 0.99 from it, within the half width of 1,
    // and at 1.72 it is 1.02.
    const struct {
        const char* what;
        Shape touching, apart, other;
    } cases[] = {
        {"circles", Shape::Circle({1.999f, 0}, 1), Shape::Circle({2.001f, 0}, 1), Shape::Circle({}, 1)},
        {"side", Shape::Circle({0, -1.499f}, 0.5f), Shape::Circle({0, -1.501f}, 0.5f), box({}, 0)},
        {"corner", Shape::Circle({1.3f, 1.4f}, 0.501f), Shape::Circle({1.3f, 1.4f}, 0.499f), box({}, 0)},
        {"point", Shape::Circle({1.4f, 0}, 0), Shape::Circle({0.8f, 0.8f}, 0), box({}, 45)},
        {"boxes", box({1.999f, 0}, 0), box({2.001f, 0}, 0), box({}, 0)},
        {"turned boxes", box({1.7f, 1.7f}, 45), box({1.72f, 1.72f}, 45), box({}, 0)},
    };
    for (const auto& [what, touching, apart, other] : cases) {
        // Asked both ways round, as the answer must not depend on which shape is asked.
        EXPECT_TRUE(touching.Overlaps(other) && other.Overlaps(touching)) << what;
        EXPECT_FALSE(apart.Overlaps(other) || other.Overlaps(apart)) << what;
    }
}

TEST(Physics, ACircleOnACellCornerMeetsFourCellsWhereverTheGroundLies) {
    Stage stage;
    GameObject& ground = GameObject::Create("ground");
    for (int cell = 0; cell < 36; ++cell) {
        // The column is cell % 6 and the row cell / 6 in whole numbers, so the centres run from
        // -0.75 to 0.75 and the origin is a corner between four cells.
        ground.AddChild("cell", Vec2{cell % 6 - 2.5f, cell / 6 - 2.5f} * 0.3f).Add<BoxCollider>(Vec2{0.27f, 0.27f});
    }
    // The four nearest cells begin 0.015 from the corner on each axis. The next ones begin at 0.45
    // - 0.135 = 0.315, just out of reach of 0.3.
    EXPECT_EQ(Physics::OverlapCircleAll({}, 0.3f).size(), 4u);
    ground.SetPosition({0, 500});
    ground.SetRotation(180);
    EXPECT_EQ(Physics::OverlapCircleAll({0.3f, 500}, 0.3f).size(), 4u);
    // The cells have moved with their parent, so nothing may be found where they were.
    EXPECT_FALSE(Physics::OverlapCircle({}, 0.3f));
}

TEST(Physics, QueriesGoByDepthThenAgeAndSeeEveryChangeAtOnce) {
    Stage stage;
    Physics::NameLayer(9, "Wardens");
    Collider& old = Ball("old", {});
    Collider& young = Ball("young", {}, 9);
    Collider& front = Ball("front", {});
    front.gameObject().SetDepth(-1);
    // The lowest depth comes first, and at equal depth the older object does.
    EXPECT_THAT(NamesAt({}), ElementsAre("front", "old", "young"));
    EXPECT_EQ(Physics::OverlapPoint({}), &front);
    young.gameObject().SetDepth(-2);
    EXPECT_EQ(Physics::OverlapPoint({}), &young);
    young.gameObject().SetDepth(0);

    old.gameObject().SetLayer(9);
    EXPECT_EQ(Physics::OverlapPoint({}, LayerMask::Named("Wardens")), &old);
    EXPECT_THAT(NamesAt({}, LayerMask::Of(0)), ElementsAre("front"));
    EXPECT_THAT(ErrorOf([] { LayerMask::Named("Ghosts"); }), HasSubstr("Ghosts"));

    Destroy(front.gameObject());
    old.gameObject().SetActive(false);
    // Puts the young ball's centre at (1, 0), out of reach of the origin. With the other two gone,
    // nothing is left there.
    young.SetOffset({1, 0});
    EXPECT_THAT(NamesAt({}), IsEmpty());
    young.gameObject().SetRotation(90);
    // The scale doubles the offset to (2, 0) and the turn carries it to (0, 2). The point at 2.9
    // is 0.9 away, so the radius has to grow with the scale too, from 0.5 to 1.
    young.gameObject().SetLocalScale({2, 1});
    old.gameObject().SetPosition({0, 3});
    old.gameObject().SetActive(true);
    // Old still comes first: being switched off and on again does not cost it its age.
    EXPECT_THAT(NamesAt({0, 2.9f}), ElementsAre("old", "young"));
}

class ContactTest : public testing::Test {
protected:
    // Writes down the contacts of its object.
    struct Witness : Component {
        explicit Witness(Names& log) : log(log) {}
        void Note(const char* verb, Collider& other) {
            log.push_back(gameObject().Name() + verb + other.gameObject().Name());
        }
        void OnTriggerEnter(Collider& other) override {
            // Noted before onEnter runs, so the line is in the log even if the handler destroys
            // this object.
            Note(" meets ", other);
            if (onEnter) onEnter(other);
        }
        void OnTriggerStay(Collider& other) override { Note(" holds ", other); }
        void OnTriggerExit(Collider& other) override { Note(" loses ", other); }

        Names& log;
        std::function<void(Collider&)> onEnter;
    };

    GameObject& Watched(std::string name, Vec2 position, bool makesContacts, int layer = 0) {
        Collider& collider = Ball(std::move(name), position, layer);
        collider.SetMakesContacts(makesContacts);
        return collider.gameObject().Add<Witness>(log).gameObject();
    }

    Names Step() {
        // One fixed step, so that each call shows a single round of contact events.
        stage.engine.Step(Time::kFixedStep);
        return std::exchange(log, {});
    }

    // Declared before stage so that it is destroyed after it, because the witnesses hold a
    // reference to it.
    Names log;
    Stage stage;
};

TEST_F(ContactTest, BeginsPersistsAndEndsOnBothObjects) {
    GameObject& a = Watched("a", {}, true);
    GameObject& b = Watched("b", {5, 0}, false);
    EXPECT_THAT(Step(), IsEmpty());

    // With b at 0.95, moving a to -0.2 makes the distance 1.15, and moving b to 1.01 makes it
    // 1.01; both exceed 1. Switching the collider off comes last because nothing in the loop
    // switches it on again.
    const std::function<void()> partings[] = {[&] {
                                                  a.SetPosition({-0.2f, 0});
                                              },
                                              [&] {
                                                  b.SetPosition({1.01f, 0});
                                              },
                                              [&] { b.Get<Collider>()->SetEnabled(false); }};
    for (const auto& part : partings) {
        a.SetPosition({});
        b.SetPosition({0.9f, 0});
        EXPECT_THAT(Step(), ElementsAre("a meets b", "b meets a"));
        EXPECT_THAT(Step(), ElementsAre("a holds b", "b holds a"));
        b.SetPosition({0.95f, 0});
        EXPECT_THAT(Step(), ElementsAre("a holds b", "b holds a"));
        part();
        EXPECT_THAT(Step(), ElementsAre("a loses b", "b loses a"));
        EXPECT_THAT(Step(), IsEmpty());
    }
}

TEST_F(ContactTest, NeedsAMakerAndLayersThatHeedEachOther) {
    Physics::IgnoreContacts(LayerMask::Of(1), LayerMask::Of(0));
    GameObject& a = Watched("a", {}, false);
    GameObject& b = Watched("b", {}, false);
    Watched("ghost", {}, true, 1);
    Watched("distant", {9, 9}, true);
    // The ghost could make contacts but its layer is ignored, the distant ball is out of reach,
    // and neither a nor b is a maker.
    EXPECT_THAT(Step(), IsEmpty());
    b.Get<Collider>()->SetMakesContacts(true);
    EXPECT_THAT(Step(), ElementsAre("a meets b", "b meets a"));
    // Either or both may make the contact that goes on.
    a.Get<Collider>()->SetMakesContacts(true);
    EXPECT_THAT(Step(), ElementsAre("a holds b", "b holds a"));
    // The contact passes from one maker to the other without ending; it ends when neither is left.
    b.Get<Collider>()->SetMakesContacts(false);
    EXPECT_THAT(Step(), ElementsAre("a holds b", "b holds a"));
    a.Get<Collider>()->SetMakesContacts(false);
    EXPECT_THAT(Step(), ElementsAre("a loses b", "b loses a"));
}

TEST_F(ContactTest, AMissileThatAHandlerRemovesHitsOnlyOnce) {
    for (const bool destroy : {true, false}) {
        GameObject& first = Watched("first", {}, false);
        GameObject& second = Watched("second", {}, false);
        Watched("missile", {}, true);
        first.Get<Witness>()->onEnter = [&](Collider& missile) {
            destroy ? Destroy(missile.gameObject()) : missile.gameObject().SetActive(false);
        };
        // Two steps are gathered, so a late hit on second would show as well.
        Names heard = Step();
        for (const auto& line : Step()) heard.push_back(line);
        EXPECT_THAT(heard, ElementsAre("first meets missile", "first loses missile"));
        Destroy(first);
        Destroy(second);
    }
}

TEST_F(ContactTest, ADestroyedColliderLeavesEachOfItsPartnersAtOnceAndTheRestGoOn) {
    Watched("old", {}, true);
    GameObject& middle = Watched("middle", {0.3f, 0}, false);
    GameObject& young = Watched("young", {0.6f, 0}, true);
    // All three touch each other here, as old and young are 0.6 apart. Their first lines are
    // dropped.
    Step();
    Destroy(middle);
    // The partners hear of the loss during Destroy, before any step, and the destroyed object
    // writes nothing.
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("old loses middle", "young loses middle"));
    EXPECT_THAT(Step(), ElementsAre("old holds young", "young holds old"));
    young.SetPosition({5, 0});
    EXPECT_THAT(Step(), ElementsAre("old loses young", "young loses old"));
    young.SetPosition({0.6f, 0});
    EXPECT_THAT(Step(), ElementsAre("old meets young", "young meets old"));
    Destroy(young);
    EXPECT_THAT(std::exchange(log, {}), ElementsAre("old loses young"));
}

TEST_F(ContactTest, ComponentsAddedOrRemovedWhileTwoTouchHearThatTheContactLasts) {
    struct Quiet : Component {};
    GameObject& a = Watched("a", {}, true);
    Component& quiet = a.Add<Quiet>();
    a.Add<Witness>(log);
    Ball("b", {0.5f, 0});
    EXPECT_THAT(Step(), ElementsAre("a meets b", "a meets b"));
    EXPECT_THAT(Step(), ElementsAre("a holds b", "a holds b"));
    // Quiet was added between the two witnesses, so its removal must neither skip one nor start
    // the contact anew.
    Destroy(&quiet);
    EXPECT_THAT(Step(), ElementsAre("a holds b", "a holds b"));
    a.Add<Witness>(log);
    // The new witness hears that the contact holds, though it never heard it begin.
    EXPECT_THAT(Step(), ElementsAre("a holds b", "a holds b", "a holds b"));
}

TEST_F(ContactTest, AHandlerMayDestroyItsOwnObject) {
    GameObject& a = Watched("a", {}, true);
    a.Get<Witness>()->onEnter = [&](Collider&) { Destroy(a); };
    a.Add<Witness>(log);
    Watched("b", {}, true);
    // Once a is gone, neither its second witness nor b is told of the meeting, and b hears of no
    // loss.
    EXPECT_THAT(Step(), ElementsAre("a meets b"));
    EXPECT_THAT(Step(), IsEmpty());
}

}  // namespace
