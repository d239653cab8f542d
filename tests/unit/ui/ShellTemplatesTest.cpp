/*
 * Builds the shell templates under the tips layer and checks them as a player's finger would meet
 * them: button size and position, and which heights of the screen catch a tap.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/Button.h"
#include "platform/EventSystem.h"
#include "platform/Templates.h"
#include "UiFixture.h"

namespace {

using ShellTemplates = UiTest;

// Every shell template builds without an authoring error, and everything
// pressable in it is a comfortable touch target inside the portrait canvas.
TEST_F(ShellTemplates, BuildCleanlyWithLargeTouchTargetsOnTheCanvas) {
  for (const char* name : {"Panel_Login", "Panel_Com", "Panel_Castle", "Panel_Tips", "Panel_Toast", "Text_Damage",
                           "Text_Critical"}) {
    // Cleared for each template, so the error count below belongs to this one alone.
    log_.Clear();
    platform::Node* root = platform::Templates::Instantiate(std::string("Prefabs/UI/") + name, Find("Canvas/UI_Tips"));
    ASSERT_NE(root, nullptr) << name;
    EXPECT_EQ(root->Name(), name);
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 0u) << name;
    // A std::function because the lambda calls itself for each child.
    std::function<void(platform::Node*)> visit = [&](platform::Node* n) {
      if (n->GetComponent<platform::Button>()) {
        const platform::Vec3 at = n->WorldPosition();
        const platform::Vec2 size = n->Size();
        EXPECT_GE(size.x, 120.0f) << n->Path();
        EXPECT_GE(size.y, 120.0f) << n->Path();
        // The origin is the canvas centre, so the limits are half of 1080 by 1920. A button 120
        // wide at x = 480 just fits: 480 + 60 = 540.
        EXPECT_LE(std::abs(at.x) + size.x / 2, 540.0f) << n->Path();
        EXPECT_LE(std::abs(at.y) + size.y / 2, 960.0f) << n->Path();
      }
      for (platform::Node* child : n->Children()) visit(child);
    };
    visit(root);
    platform::Destroy(root);
  }
}

TEST_F(ShellTemplates, TheCommonBarLetsTapsThroughToTheMainPanel) {
  platform::Node* com = platform::Templates::Instantiate("Prefabs/UI/Panel_Com", Find("Canvas/UI_Tips"));
  ASSERT_NE(com, nullptr);
  // The middle of the screen must hit nothing, while the bars at 900 and -900 must.
  for (float y : {600.0f, 0.0f, -600.0f}) EXPECT_TRUE(platform::EventSystem::Current().RaycastAll({0.0f, y}).empty()) << y;
  EXPECT_FALSE(platform::EventSystem::Current().RaycastAll({0.0f, 900.0f}).empty());
  EXPECT_FALSE(platform::EventSystem::Current().RaycastAll({0.0f, -900.0f}).empty());
}

}  // namespace
