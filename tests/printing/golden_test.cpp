// Golden pages of two fixed designs, each on inch and on centimetre sheets: a wide bowl tiled over
// two landscape pages at full size, and a tall goblet fitted to one page. They are rendered by
// the same page renderer that draws the preview, the printer and the PDF file.
#include "platform/printdoc_test_seam.h"
#include "tests/printing/golden_pages.h"
#include "tests/printing/sheet_fixture.h"

namespace {

class GoldenSheetTest : public SheetTest {
   protected:
    void SetUp() override {
        SheetTest::SetUp();
        ResetCurrentColors();  // the factory colours, as a user first prints
        DesignName = "Bowl";
        DesignerName = "Pat Turner";
        PrintDate = "1/2/2027";
    }
    // A bowl 12 inches wide and 5 tall: a foot, a bulging wall, a rim and a drilled hole.
    void SetBowl() {
        SetDesign(
            {{2, 0, 2.5f, 0.5f}, {2.5f, 0.5f, 6, 4, 1.5f}, {6, 4, 5.5f, 5}, {5.5f, 5, 0.5f, 5}});
        CenterHole = 1;
        CenterHoleRadius = 40;  // as Drill Through cut it: a hole of 1 inch
        FitToWoodWidth = 1;
        WoodWidth = 12;
    }
    // A goblet 3.5 inches wide and 11 tall, with a bead on its stem.
    void SetGoblet() {
        DesignName = "Goblet";
        SetDesign({{1.5f, 0, 0.4f, 0.6f},
                   {0.4f, 0.6f, 0.3f, 3, 0.3f},
                   {0.3f, 3, 0.3f, 3.6f, 0.6f},
                   {0.3f, 3.6f, 1.2f, 7},
                   {1.2f, 7, 1.75f, 11, 0.8f}});
        FitToWoodLength = 1;
        WoodLength = 11;
    }
    void ExpectPages(const PrintDocument& doc, const std::string& name, size_t pages) {
        ASSERT_EQ(doc.pages.size(), pages) << name;
        for (size_t i = 0; i < pages; ++i) {
            ImageHandle page = RenderPrintPage(doc, int(i), GoldenDotsPerInch);
            EXPECT_TRUE(MatchesGoldenPage(page, name + "-" + std::to_string(i + 1)));
        }
    }
};

}  // namespace

TEST_F(GoldenSheetTest, TiledBowlInInches) {
    SetBowl();
    ExpectPages(Print(0), "bowl-inches", 2);
}

TEST_F(GoldenSheetTest, TiledBowlInCentimetres) {
    SetBowl();
    WoodWidth = 30.48f;
    ExpectPages(Print(1), "bowl-centimetres", 2);
}

TEST_F(GoldenSheetTest, GobletFittedToOnePageInInches) {
    SetGoblet();
    const PrintDocument& doc = Print(0, 0, 1);
    EXPECT_EQ(PrintState.scalePercent, 77);
    ExpectPages(doc, "goblet-inches", 1);
}

TEST_F(GoldenSheetTest, GobletFittedToOnePageInCentimetres) {
    SetGoblet();
    WoodLength = 27.94f;
    const PrintDocument& doc = Print(1, 0, 1);
    EXPECT_EQ(PrintState.scalePercent, 74);
    ExpectPages(doc, "goblet-centimetres", 1);
}
