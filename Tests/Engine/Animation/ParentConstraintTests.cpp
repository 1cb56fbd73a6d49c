/*
 * Checks that a ParentConstraint moves its object to the weighted pose of its sources, and does so
 * after the animation of the same frame. Sources are added first, then the constraint is switched
 * on, and a change shows only once the fixture has run a frame. The first test follows an animated
 * bone, the second blends plain objects.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"
#include "Engine/Animation/ParentConstraint.h"
#include "Engine/Scene/Transform.h"

using Engine::Quaternion;
using Engine::Vector3;

TEST(ParentConstraint, CopiesTheSourcePoseAfterAnimation)
{
    AnimationFixture f;
    f.object->Transform().SetPosition({10, 0, 0});
    Engine::Ref<Engine::Object> item = Engine::Object::Create("Item");
    Engine::Ref<Engine::ParentConstraint> constraint = item->AddComponent<Engine::ParentConstraint>();
    // A source is a transform and its weight. Bone 1 is the chest, a child of the animated hips.
    constraint->AddSource({f.bones[1], 1});
    f.Frames(2);
    // Not active yet: it stays where it is.
    EXPECT_EQ(item->Transform().Position(), Vector3::Zero());
    constraint->SetConstraintActive(true);
    f.Frames(1);
    // The chest as posed in this very frame: the hips at (0.5, 1, 0), the chest turned by
    // 22.5 degrees, one unit forward of them.
    EXPECT_EQ(item->Transform().Position(), f.bones[1]->Position());
    // The object stands at x 10 and the hips add (0.5, 1, 0), the chest one more unit along z:
    // (10.5, 1, 1). A constraint that ran before the animation would give the pose of the frame
    // before.
    EXPECT_EQ(item->Transform().Position(), Vector3(10.5f, 1, 1));
    EXPECT_LT(Quaternion::Angle(item->Transform().Rotation(), Quaternion::AngleAxis(22.5f, Vector3::Up())), 0.01f);

    constraint->ClearSources();
    // The animation goes on in this frame, but with no sources left the item keeps its last
    // position and does not jump to the origin.
    f.Frames(1);
    EXPECT_EQ(item->Transform().Position(), Vector3(10.5f, 1, 1));
}

TEST(ParentConstraint, BlendsSourcesByWeightAndSkipsMissingOnes)
{
    AnimationFixture f;
    Engine::Ref<Engine::Object> a = Engine::Object::Create("A");
    Engine::Ref<Engine::Object> b = Engine::Object::Create("B");
    a->Transform().SetPositionAndRotation({0, 0, 0}, Quaternion::AngleAxis(0, Vector3::Up()));
    b->Transform().SetPositionAndRotation({4, 0, 0}, Quaternion::AngleAxis(80, Vector3::Up()));
    Engine::Ref<Engine::Object> item = Engine::Object::Create("Item");
    Engine::Ref<Engine::ParentConstraint> constraint = item->AddComponent<Engine::ParentConstraint>();
    constraint->AddSource({a->Transform(), 1});
    constraint->AddSource({b->Transform(), 3});
    // The missing source carries the largest weight, so counting it would show clearly: x would be
    // 12 / 9 instead of 12 / 4 = 3. The angle is weighted in the same way, 80 * 3 / 4 = 60
    // degrees.
    constraint->AddSource({nullptr, 5});
    constraint->SetConstraintActive(true);
    f.Frames(1);
    EXPECT_EQ(item->Transform().Position(), Vector3(3, 0, 0));
    EXPECT_LT(Quaternion::Angle(item->Transform().Rotation(), Quaternion::AngleAxis(60, Vector3::Up())), 0.01f);
    // A missing source is skipped in the blend but still keeps its slot, which matters to code
    // that removes sources by index.
    EXPECT_EQ(constraint->SourceCount(), 3);
    constraint->RemoveSource(1);
    // B is moved after its removal, so any influence it still had would pull the item away from A
    // at the origin.
    b->Transform().SetPosition({9, 9, 9});
    f.Frames(1);
    EXPECT_EQ(item->Transform().Position(), Vector3::Zero());
}
