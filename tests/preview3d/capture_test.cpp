// The BMP files of the 3D View's captures: the header fields and sizes written field by field,
// the padded rows, the example picture names and their counter, and a capture of a window that
// is not open. No display is needed.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "model/state.h"
#include "preview3d/preview3d.h"
#include "tests/support/pictures.h"
#include "tests/support/test_folder.h"
#include "windows/windows.h"

namespace {

// Compares written BMP files with the layout the format requires and checks how example pictures
// are named and counted. The caller supplies rows already padded to BmpRowSize; WriteBmpFile puts
// the headers in front of them. ExampleShotCounter is shared by the whole program, so SetUp resets
// the program state before each test.
class CaptureTest : public ::testing::Test {
   protected:
    void SetUp() override { ResetProgramState(); }
    TestFolder folder;
};

TEST_F(CaptureTest, BmpHeaderFieldsAndPaddedRows) {
    struct Case {
        int width, height, rowSize;
        size_t fileSize;
    };
    // A row is three bytes per pixel, rounded up to a multiple of four: 301 pixels need 903 bytes
    // and take 904. The file adds 54 header bytes, so 904 * 200 + 54 = 180854.
    const Case cases[] = {{301, 200, 904, 180854}, {1, 3, 4, 66}, {4, 1, 12, 66}, {2, 2, 8, 70}};
    for (const Case& c : cases) {
        ASSERT_EQ(BmpRowSize(c.width), c.rowSize) << c.width;
        std::vector<uint8_t> rows(size_t(c.rowSize) * size_t(c.height));
        // Neighbouring bytes differ and the padding is filled too, so a shifted, swapped or
        // rewritten row fails the comparison below.
        for (size_t i = 0; i < rows.size(); ++i) rows[i] = uint8_t(i * 7 + 3);
        std::string path = folder.path + "shot.bmp";
        ASSERT_TRUE(WriteBmpFile(path, c.width, c.height, rows));
        std::string bytes = folder.Read("shot.bmp");
        ASSERT_EQ(bytes.size(), c.fileSize) << c.width;
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        struct FieldCase {
            size_t offset;
            int size;
            uint32_t value;
        };
        // Offset, size and value of the header fields. The pixels start at 54, after a 14-byte
        // file header and a 40-byte info header; a positive height means the bottom row comes
        // first.
        const FieldCase fields[] = {
            {2, 4, uint32_t(c.fileSize)},
            {6, 2, 0},
            {8, 2, 0},
            {10, 4, 54},
            {14, 4, 40},
            {18, 4, uint32_t(c.width)},
            {22, 4, uint32_t(c.height)},
            {26, 2, 1},
            {28, 2, 24},
            {30, 4, 0},
            {34, 4, 0},
            {38, 4, 0},
            {42, 4, 0},
            {46, 4, 0},
            {50, 4, 0},
        };
        for (const FieldCase& f : fields)
            EXPECT_EQ(LittleEndianField(bytes, f.offset, f.size), f.value)
                << c.width << " @" << f.offset;
        EXPECT_EQ(std::memcmp(bytes.data() + 54, rows.data(), rows.size()), 0) << c.width;
    }
}

TEST_F(CaptureTest, AFileThatCannotBeCreatedGetsNothing) {
    // The buffer has the right size for 3 by 2 pixels, so only the missing folder can cause the
    // refusal.
    std::vector<uint8_t> rows(BmpRowSize(3) * 2);
    EXPECT_FALSE(WriteBmpFile(folder.path + "missing/shot.bmp", 3, 2, rows));
    EXPECT_FALSE(folder.Exists("missing/shot.bmp"));
}

TEST_F(CaptureTest, ExamplePicturesAreNumberedWithTwoDigits) {
    EXPECT_EQ(ExampleBitmapFile(0), folder.path + "undo/example_00.bmp");
    EXPECT_EQ(ExampleBitmapFile(7), folder.path + "undo/example_07.bmp");
    EXPECT_EQ(ExampleBitmapFile(99), folder.path + "undo/example_99.bmp");
}

TEST_F(CaptureTest, WithoutAnOpenScreenACaptureWritesNothingButCounts) {
    ASSERT_FALSE(IsWindowOpen(PreviewScreen));
    ExampleShotCounter = 99;
    SaveExampleBitmap();
    EXPECT_EQ(ExampleShotCounter, 0);  // after 99 the numbering starts again
    EXPECT_FALSE(folder.Exists("undo/example_99.bmp"));
    ExampleShotCounter = 10;
    // The counter moves on although no picture was written, here from 10 to 11.
    SaveExampleBitmap();
    EXPECT_EQ(ExampleShotCounter, 11);
    SavePreviewBitmap();
    EXPECT_FALSE(folder.Exists("3dpreview.bmp"));
}

}  // namespace
