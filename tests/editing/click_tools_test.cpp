// The click tools V, H and D through the real canvas: a key arms a tool, the next press runs it
// on the dot it hits (with Ctrl, V and H take the block's top end dot), and every tool disarms
// itself whether or not the press hit a dot.
#include <gtest/gtest.h>

#include <Qt>
#include <functional>
#include <string>
#include <vector>

#include "tests/editing/front_view_fixture.h"

namespace {

class ClickToolTest : public FrontViewTest {
   protected:
    // Arms the tools of the keys ("V", "HV", ...) as the user types them on the canvas.
    void Arm(const std::string& keys) {
        for (char key : keys) {
            int qtKey = Qt::Key_A + (key - 'A');
            PressKey(FrontViewCanvas, qtKey, 0, std::string(1, char(key - 'A' + 'a')));
            ReleaseKey(FrontViewCanvas, qtKey);
        }
    }
};

}  // namespace

TEST_F(ClickToolTest, ToolTables) {
    constexpr int Ctrl = Qt::ControlModifier;
    // P3 at (93, -61): the lower block's last segment from (93, -61) to the joint (80, -80).
    auto slanted = [] { SetDotCopies(0, 3, 93, -61); };
    auto level = [] { SetDotCopies(0, 3, 120, -80); };
    struct Case {
        const char* keys;
        int modifiers;
        int block, dot;  // the dot clicked
        std::function<void()> setUp;
        std::vector<DotChange> changes;  // a bottom end dot's change moves the joint below too
        // clang-format off
    } cases[] = {
        // V: x only.
        {"V", 0, 1, 0, nullptr, {{1, 0, 100, -80}}},  // below's bottom end dot
        {"V", 0, 0, 0, nullptr, {}},
        {"V", 0, 1, 2, nullptr, {{1, 2, 80, -120}}},
        {"V", 0, 2, 4, nullptr, {{2, 4, 90, -240}}},
        {"V", Ctrl, 1, 0, nullptr, {{1, 0, 90, -80}}},
        {"V", Ctrl, 0, 0, nullptr, {{0, 0, 80, 0}}},
        {"V", Ctrl, 1, 1, nullptr, {{1, 1, 90, -100}}},
        {"V", Ctrl, 2, 4, nullptr, {}},
        // H: heights only.
        {"H", 0, 1, 0, nullptr, {{1, 0, 80, 0}}},  // block 0 becomes a block of no height
        {"H", 0, 0, 0, nullptr, {}},
        {"H", 0, 1, 3, nullptr, {{1, 3, 60, -80}}},
        {"H", 0, 2, 4, nullptr, {{2, 4, 70, -160}}},
        {"H", Ctrl, 1, 0, nullptr, {{1, 0, 80, -160}}},
        {"H", Ctrl, 0, 0, nullptr, {{0, 0, 100, -80}}},
        {"H", Ctrl, 2, 2, nullptr, {{2, 2, 120, -240}}},  // the top block's own top end dot
        {"H", Ctrl, 2, 4, nullptr, {}},
        // Both armed: a middle dot lands exactly on the bottom end dot.
        {"HV", 0, 1, 2, nullptr, {{1, 2, 80, -80}}},
        // D: the dot next to a joint onto the neighbouring segment's line, in whole units.
        {"D", 0, 1, 1, nullptr, {{1, 1, 40, -100}}},  // 80 + (80 - 120) × (-20) / (-20)
        {"D", 0, 1, 1, slanted, {{1, 1, 66, -100}}},  // 80 - 13 × 20 / 19 = 66.3
        {"D", 0, 1, 1, level, {{1, 1, 60, -80}}},     // a level segment: the height is taken
        {"D", 0, 1, 3, nullptr, {{1, 3, 70, -140}}},  // 90 - (110 - 90) × 20 / 20
        {"D", 0, 0, 1, nullptr, {}},                  // no block below
        {"D", 0, 2, 3, nullptr, {}},                  // no block above
        {"D", 0, 1, 2, nullptr, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        FillTestDesign();
        if (c.setUp) c.setUp();
        const ExpectedDesign expected = ExpectedAfter(c.changes);
        EvaluateProfile(ViewSide);
        Arm(c.keys);
        const DotPoint& target = FrontDot(c.block, c.dot);
        auto at = Pixel(target.x, target.y);
        Press(at, c.modifiers);
        std::string label = std::string(c.keys) + (c.modifiers ? " Ctrl " : " ") +
                            std::to_string(c.block) + std::to_string(c.dot + 1);
        ASSERT_EQ(SelectedBlock, c.block) << label;
        ASSERT_EQ(DraggedDot, c.dot + 1) << label;
        EXPECT_EQ(AlignVerticalArmed + AlignHorizontalArmed + AlignTangentArmed, 0) << label;
        ExpectDesign(expected.dots, label);
        Release(at);
    }
}

TEST_F(ClickToolTest, ArmedToolsAreDisarmedByAClickOnEmptyCanvas) {
    Arm("VHD");
    EXPECT_EQ(AlignVerticalArmed, 1);
    EXPECT_EQ(AlignHorizontalArmed, 1);
    EXPECT_EQ(AlignTangentArmed, 1);
    Click(Pixel(250, -300));
    EXPECT_EQ(AlignVerticalArmed + AlignHorizontalArmed + AlignTangentArmed, 0);
    ExpectDesign(TestDesignDots, "a click on empty canvas");
    // Disarmed: the next click on a middle dot leaves it where it is.
    Click(DotPixel(1, 2));
    EXPECT_EQ(FrontDot(1, 2).x, TestDesignDots[1][2].x);
}

TEST_F(ClickToolTest, TheDotStaysGrabbedAfterTheTool) {
    Arm("V");
    Press(DotPixel(1, 2));
    ASSERT_EQ(FrontDot(1, 2).x, 80);
    auto [x, y] = Pixel(70, -125);
    DragTo(FrontViewCanvas, x, y);
    EXPECT_EQ(FrontDot(1, 2).x, 70);
    EXPECT_EQ(FrontDot(1, 2).y, -125);
    ReleaseAt(FrontViewCanvas, x, y);
}
