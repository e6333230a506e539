// What the sheet's tests share: a fresh state in a test folder, designs made of straight or bulging
// blocks with their outline evaluated and measured, a print of the sheet whose preview is answered
// without a person, a capture of the 3D View for it, and looks at the recorded pages (lines of a
// colour, texts, the drawing area).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/design.h"
#include "model/state.h"
#include "platform/printdoc.h"
#include "platform/printdoc_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "preview3d/preview3d.h"
#include "printing/printing.h"
#include "tests/support/test_folder.h"
#include "views/views.h"
#include "windows/windows.h"

// One block of a test design in inches: its bottom and top radius and height above the base, and
// how far its middle dot bulges out (0 for a straight side).
struct TestBlock {
    float bottomRadius, bottomHeight, topRadius, topHeight, bulge = 0;
};

// Looks at the recorded pages.
inline std::vector<PrintOperation> LinesOf(const PrintPage& page, uint32_t color) {
    std::vector<PrintOperation> out;
    for (const PrintOperation& op : page.operations)
        if (op.kind == PrintLineOp && op.color == color) out.push_back(op);
    return out;
}
inline std::vector<std::string> TextsOf(const PrintPage& page) {
    std::vector<std::string> out;
    for (const PrintOperation& op : page.operations)
        if (op.kind == PrintTextOp) out.push_back(op.text);
    return out;
}
inline bool HasText(const PrintPage& page, const std::string& text) {
    for (const std::string& t : TextsOf(page))
        if (t == text) return true;
    return false;
}
// The drawing area of a page in sheet units, with a little room for float noise.
inline bool InDrawingArea(float x, float y) {
    const PrintLayout& p = PrintState;
    const float e = 1e-3f;
    return x >= p.sideMargin - e && x <= p.sideMargin + p.printableWidth + e &&
           y >= p.verticalMargin + p.headerBand - e && y <= p.drawingBottom + e;
}

class SheetTest : public ::testing::Test {
   protected:
    void SetUp() override {
        ResetProgramState();
        ClearScriptedAnswers();
        SetPrintDocumentsFail(false);
        CreatePrintDesignDialog();
        // The sheet's own pages; the picture page has tests of its own.
        PrintState.include3DView = 0;
        DesignName = "Object";  // as the Print command names every design
        handleBefore = LastPrintDocument().handle;
        // Colours of their own, so that each kind of line can be told apart.
        CurrentColor(SlotPrintOutline) = 0x0000FF;
        CurrentColor(SlotPrintAxis) = 0xFF0000;
        CurrentColor(SlotBlockGuideMarks) = 0x00AA00;
        CurrentColor(SlotContourGuideMarks) = 0xAA00AA;
        CurrentColor(SlotPrintMajorGrid) = 0x000000;
        CurrentColor(SlotPrintMinorGrid) = 0x9B9B9B;
    }
    void TearDown() override {
        ClearScriptedAnswers();
        SetPrintDocumentsFail(false);
    }

    // A design of the blocks, every dot written into its four copies; the outline evaluated and
    // the extents measured as the program does.
    void SetDesign(const std::vector<TestBlock>& blocks) {
        BlockCount = int32_t(blocks.size());
        for (int32_t b = 0; b < BlockCount; ++b) {
            const TestBlock& t = blocks[size_t(b)];
            DesignBlocks[b].profileDotCount = t.bulge != 0 ? 3 : 2;
            DesignBlocks[b].profileSegments = 16;
            for (int32_t d = 0; d <= 4; ++d) {
                float f = float(d) / 4;
                float x = t.bottomRadius + (t.topRadius - t.bottomRadius) * f;
                if (d == 2) x += t.bulge;
                float h = t.bottomHeight + (t.topHeight - t.bottomHeight) * f;
                SetDotCopies(b, d, x * 80, -h * 80);
            }
        }
        Measure();
    }
    // A straight-sided design of one block, width × height inches.
    void SetBox(float width, float height) { SetDesign({{width / 2, 0, width / 2, height}}); }
    void Measure() {
        ComputeProfileOutlines(ViewSide);
        ComputeDesignExtents();
    }

    // Prints the sheet with the dialog's choices as given; the preview is answered at once.
    const PrintDocument& Print(int32_t units, int32_t orientation = 0, int32_t fit = 0) {
        PrintLayout& p = PrintState;
        p.sheetUnits = units;
        MetricUnits = units;
        p.orientation = orientation;
        p.automaticOrientation = orientation == 0 ? 1 : 0;
        p.fitToOnePage = fit;
        p.gridLineWidth = units == 1 ? 3 : 1;
        p.axisLineWidth = units == 1 ? 6 : 2;
        p.outlineLineWidth = units == 1 ? 8 : 3;
        handleBefore = LastPrintDocument().handle;
        PushScriptedAnswer({AnswerCancel, "", -1});
        PrintConstructionSheet();
        return LastPrintDocument();
    }
    // True when the last print ended a new document.
    bool Printed() const { return LastPrintDocument().handle != handleBefore; }
    // A capture of the 3D View for this print, as the Print command makes it: 4 × 4 grey pixels.
    void WriteCapture() {
        std::vector<uint8_t> pixels(size_t(BmpRowSize(4)) * 4, 0x80);
        ASSERT_TRUE(WriteBmpFile(folder.path + PreviewBitmapFile, 4, 4, pixels));
        PreviewBitmapSaved = 1;
    }

    TestFolder folder;
    int handleBefore = 0;
};
