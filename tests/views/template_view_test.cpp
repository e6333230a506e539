// The template's outline in the Front View: both sides and the closing lines at the template's
// location, moved and scaled with the view, never clipped by Allow Flat Sides, and nothing at all
// without template blocks.
#include <gtest/gtest.h>

#include "generation/generation.h"
#include "model/state.h"
#include "tests/views/canvas_fixture.h"
#include "views/views.h"

namespace {

// Paints a template profile onto a test canvas and checks single pixels for the template's outline
// colour. The fixture sets up one straight-sided template block; each test then changes globals,
// runs EvaluateProfile and then PaintProfileView, and probes the canvas. The two constants are the
// pixel where the template's bottom centre lands with no offset, no pan and zoom 1.
constexpr int OriginX = 300, OriginY = 480;

class TemplateProfileTest : public CanvasTest {
   protected:
    void SetUp() override {
        CanvasTest::SetUp();
        BlockCount = 0;
        TemplateShown = 1;
        TemplateBlockCount = 1;
        BlockRecord& b = TemplateBlocks[0];
        b.profileDotCount = 2;
        b.profileSegments = 4;
        // Both views get the same rectangle, 200 wide and 160 high. Negative y is up, so the top
        // edge lands at 480 - 160 = 320.
        for (int view = 0; view < 2; ++view) {
            b.dots[0][SideRight][view] = {100, 0};
            b.dots[0][SideLeft][view] = {-100, 0};
            b.dots[4][SideRight][view] = {100, -160};
            b.dots[4][SideLeft][view] = {-100, -160};
        }
    }
    bool IsTemplate(int x, int y) { return Pixel(x, y) == CurrentColor(SlotTemplateOutline); }
};

TEST_F(TemplateProfileTest, OutlineAtTheTemplatesLocation) {
    struct Case {
        int originX, originY, panX;
        float zoom;
        // The pan is in unscaled pixels while the template's offset is zoomed: in the third case
        // 50 * 0.5 + 10 = 35.
        int axis, baseline;  // where the template's bottom centre lands
        int halfWidth;
    } cases[] = {
        {0, 0, 0, 1.0f, OriginX, OriginY, 100},
        {50, -20, 0, 1.0f, OriginX + 50, OriginY - 20, 100},
        {50, 0, 10, 0.5f, OriginX + 35, OriginY, 50},
    };
    for (const Case& c : cases) {
        TemplateOriginX = c.originX;
        TemplateOriginY = c.originY;
        ProfileViewPanX = c.panX;
        ProfileViewZoomX = ProfileViewZoomY = c.zoom;
        EvaluateProfile(0);
        PaintProfileView(canvas, 0);
        int height = int(160 * c.zoom);
        for (int side : {1, -1}) {
            int x = c.axis + side * c.halfWidth;
            EXPECT_TRUE(IsTemplate(x, c.baseline - height / 2)) << c.originX << " side " << side;
            EXPECT_TRUE(IsTemplate(c.axis + side * c.halfWidth / 2, c.baseline))
                << c.originX << " bottom " << side;
            EXPECT_TRUE(IsTemplate(c.axis + side * c.halfWidth / 2, c.baseline - height))
                << c.originX << " top " << side;
            // Six pixels outside the side must be free of the outline, so a template drawn too
            // wide or filled past its edge fails.
            EXPECT_FALSE(IsTemplate(x + side * 6, c.baseline - height / 2)) << c.originX;
        }
    }
}

TEST_F(TemplateProfileTest, FlatSidesNeverClipTheTemplate) {
    AllowFlatSides = 1;
    // The template's sides at 100 lie well outside this radius, so clipping would move them off
    // the probed pixels.
    WoodWidth = 1.0f;  // corner radius 56.6 units
    DeriveWoodRadiusAndAspect();
    EvaluateProfile(0);
    PaintProfileView(canvas, 0);
    EXPECT_TRUE(IsTemplate(OriginX + 100, OriginY - 80));
    EXPECT_TRUE(IsTemplate(OriginX - 100, OriginY - 80));
}

TEST_F(TemplateProfileTest, NothingWithoutBlocksOrWhenHidden) {
    // Each pass has just one reason to draw nothing: shown with no blocks, then one block but
    // hidden.
    for (int count : {0, 1}) {
        TemplateBlockCount = count;
        TemplateShown = count == 0 ? 1 : 0;
        EvaluateProfile(0);
        PaintProfileView(canvas, 0);
        for (int y = OriginY - 160; y <= OriginY; y += 8)
            EXPECT_FALSE(IsTemplate(OriginX + 100, y)) << count << " " << y;
        EXPECT_FALSE(IsTemplate(OriginX + 50, OriginY));
    }
}

}  // namespace
