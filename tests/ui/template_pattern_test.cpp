// Templates and patterns in the running program: the template behind the design through new
// designs, the Template and Pattern menus with their enabling and warnings, the Pattern Design
// window in both steps with its final design and snapshot, a window of twenty rows in twenty
// groups that fits the screen with its rows scrolling under headings that stand over their
// columns, Save and Open Pattern with what a cancel or a wrong file leaves, and damaged template
// and pattern files refused with a word that names them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "app/app.h"
#include "editing/menu_ids.h"
#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/damaged_files.h"
#include "tests/support/running_program.h"
#include "tests/support/ui_driver.h"
#include "windows/windows.h"

namespace {

// Each test starts from a freshly drawn design in the running program and drives it as a user
// would, with menu picks, keys and dialog controls, then reads the shared state and the canvas
// pixels.
class TemplatePatternTest : public RunningProgram {
   protected:
    void SetUp() override {
        RunningProgram::SetUp();
        // Both are set before NewDesign, which draws by them. Mode 2 gives exactly
        // RandomBlockCount blocks here: later tests change the number to 20, 6 or 2 and rely on
        // getting that count.
        RandomBlockCount = 4;
        RandomBlockCountMode = 2;
        NewDesign();
        RunOnePass();
    }
    void TearDown() override {
        // An ASSERT that fails returns from the test at once and can leave the dialog open, so it
        // is closed here before the program is torn down.
        ClosePatternDesignDialog();
        RunningProgram::TearDown();
    }
    void Pick(int id) { PickMenuItem(MainWindow, id); }
    void Key(int key) { SendKeyDown(MainWindow, key); }
    // Counts canvas pixels that have exactly the template's outline colour. Parts of the template
    // hidden under the design do not count, so 0 means either no template or one that is fully
    // covered.
    static int TemplatePixels() {
        int count = 0;
        int w = GetWindowWidth(FrontViewCanvas), h = GetWindowHeight(FrontViewCanvas);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (GetPixelColor(FrontViewCanvas, x, y) == CurrentColor(SlotTemplateOutline))
                    ++count;
        return count;
    }
    // Reads one side and one view of a dot, which is enough to tell two designs apart. Dots 0 and
    // 4 are a block's end dots, 4 being the upper one.
    static float X(const BlockRecord* blocks, int b, int d) {
        return blocks[b].dots[d][SideRight][ViewSide].x;
    }
    static float Y(const BlockRecord* blocks, int b, int d) {
        return blocks[b].dots[d][SideRight][ViewSide].y;
    }
    // The template from the design, then the design made wider and taller, so that designs drawn
    // between the two differ from both.
    void DesignAndWiderTemplate() {
        // The order matters: the template takes the original size first, and only the design is
        // then enlarged by the factor. Afterwards TemplateBlocks holds the narrow shape and
        // DesignBlocks the wide one.
        Pick(CmdMakeTemplateFromDesign);
        GrowShrinkFactor = 1.5f;
        Pick(CmdGrowBoth);
    }
    // Control ids count up from this base and depend on the number of rows. With 4 rows, Base() +
    // 1 is the first block label, Base() + 5 the first group field and Base() + 9 the first on/off
    // button. Base() + 198 and Base() + 199 are the OK and Cancel buttons whatever the number of
    // rows.
    int Base() const { return PatternDialogBaseId; }
    static bool Enabled(int id) { return IsMenuItemEnabled(MainWindow, id); }
};

// The n-th number after the header line of a saved file, counted from 0.
std::string NumberAt(const std::string& bytes, int n) {
    size_t at = bytes.find("\r\n") + 2;
    for (int i = 0; i <= n; ++i) {
        at = bytes.find_first_not_of(' ', at);
        size_t end = bytes.find(' ', at);
        if (i == n) return bytes.substr(at, end - at);
        at = end;
    }
    return "";
}

// The design's cross-section outline reaches round the axis: as far to the left as to the right.
bool CrossSectionGoesAllRound() {
    float left = 0, right = 0;
    for (int row = 0; row < CrossSectionPointCount; ++row) {
        left = std::min(left, CrossSectionOutline[row].pairs[0][0]);
        right = std::max(right, CrossSectionOutline[row].pairs[0][0]);
    }
    return right > 0 && left < -0.9f * right;
}

// These items are enabled and disabled together with the showing of the template.
const int TemplateItems[] = {CmdCloseTemplate, CmdMoveTemplateLocation, CmdSwapTemplateWithDesign,
                             CmdMakeQuickPattern, CmdMakeStandardPattern};
// Loading a pattern enables all three. Close Pattern is also enabled by opening a template, so it
// alone does not prove that a pattern is loaded.
const int PatternItems[] = {CmdDesignAndTemplateFromPattern, CmdClosePattern, CmdSavePattern};

}  // namespace

TEST_F(TemplatePatternTest, TemplateStaysBehindNewDesigns) {
    EXPECT_EQ(TemplatePixels(), 0);
    Pick(CmdMakeTemplateFromDesign);
    for (int id : TemplateItems) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_EQ(TemplateShown, 1);
    EXPECT_EQ(TemplateBlockCount, BlockCount);
    // The design covers the template that equals it; a new design leaves the template showing.
    float templateTop = Y(TemplateBlocks, TemplateBlockCount - 1, 4);
    Key('N');
    // Stops the test if the new design happens to end at the same height as the template, since
    // the pixel check below needs the two to differ.
    ASSERT_NE(Y(DesignBlocks, BlockCount - 1, 4), templateTop);
    EXPECT_GT(TemplatePixels(), 300);
    EXPECT_EQ(Y(TemplateBlocks, TemplateBlockCount - 1, 4), templateTop);
    // The top view's refresh builds the template's outline too.
    EXPECT_EQ(TemplateOutlinePointCount, 2 * PetalCount * TemplateBlocks[0].crossSectionSegments);
    Pick(CmdCloseTemplate);
    EXPECT_EQ(TemplatePixels(), 0);
    for (int id : TemplateItems) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(TemplatePatternTest, PatternsWithoutATemplateOnlyWarn) {
    for (int id : {CmdMakeQuickPattern, CmdMakeStandardPattern}) {
        // The answer has to be queued before the pick, because the warning box opens and is
        // answered while the pick is being handled.
        PushScriptedAnswer({AnswerOk, "", -1});
        Pick(id);
        EXPECT_EQ(LastMessageBox().text, "Need to Open or Create Template first") << id;
        EXPECT_EQ(LastMessageBox().caption, "Warning");
        EXPECT_EQ(PatternLoaded, 0) << id;
        EXPECT_EQ(PatternState, 0) << id;
        EXPECT_FALSE(IsDialogShown(PatternDesignDialog));
        for (int item : PatternItems) EXPECT_FALSE(Enabled(item)) << id << " " << item;
    }
    // LastMessageBox would still hold the first warning if the second pick showed none. An empty
    // queue proves that both answers were used.
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
}

TEST_F(TemplatePatternTest, RefusedPatternKeepsTheLoadedOnesSettings) {
    Pick(CmdMakeTemplateFromDesign);
    Pick(CmdMakeQuickPattern);
    ASSERT_EQ(PatternLoaded, 1);
    for (int item : PatternItems) EXPECT_TRUE(Enabled(item)) << item;
    // Neither value is what a new pattern starts with (group 1, always present), so a refused
    // command that reset the settings would be noticed.
    PatternBlockSettings[0].group = 5;
    PatternBlockSettings[1].alwaysPresent = 0;
    // Changed only after the first pattern was made, which needs equal counts. The design now has
    // 4 blocks against 3 in the template.
    TemplateBlockCount = BlockCount - 1;
    for (int id : {CmdMakeQuickPattern, CmdMakeStandardPattern}) {
        PushScriptedAnswer({AnswerOk, "", -1});
        Pick(id);
        EXPECT_EQ(LastMessageBox().text, "Design and Template must have same number of blocks");
        EXPECT_EQ(PatternBlockSettings[0].group, 5) << id;
        EXPECT_EQ(PatternBlockSettings[1].alwaysPresent, 0) << id;
        EXPECT_FALSE(IsDialogShown(PatternDesignDialog)) << id;
    }
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
}

TEST_F(TemplatePatternTest, PatternDesignWindowMakesADesignBetweenTheTwo) {
    DesignAndWiderTemplate();
    int rows = BlockCount;
    BlockRecord design[20], wide[20];
    for (int b = 0; b < rows; ++b) design[b] = TemplateBlocks[b], wide[b] = DesignBlocks[b];
    Pick(CmdMakeStandardPattern);
    ASSERT_TRUE(IsDialogShown(PatternDesignDialog));
    EXPECT_EQ(PatternDesignDialog.title, "Pattern Design");
    EXPECT_EQ(PatternDialogStep, 1);
    EXPECT_EQ(GetControlText(PatternDesignDialog, Base() + 1), "Block 1");
    EXPECT_EQ(GetControlText(PatternDesignDialog, Base() + rows + 1), " 1");
    EXPECT_TRUE(GetButtonState(PatternDesignDialog, Base() + 2 * rows + 1));
    for (int item : PatternItems) EXPECT_TRUE(Enabled(item)) << item;

    // Groups 1, 1, 2, 2 with the second group fixed and every block always there.
    for (int i = 1; i <= rows; ++i)
        TypeIntoControl(PatternDesignDialog, Base() + rows + i, i <= 2 ? "1" : "2");
    ClickControl(PatternDesignDialog, PatternDesignOkButton);
    ASSERT_EQ(PatternDialogStep, 2);
    ASSERT_EQ(PatternGroupCount, 2);
    EXPECT_EQ(GetControlText(PatternDesignDialog, Base() + 4 * rows + 2), "Group 2");
    EXPECT_EQ(GetControlText(PatternDesignDialog, Base() + 4 * rows + 2 * 2 + 1), "Entire Model");
    ClickControl(PatternDesignDialog, Base() + 4 * rows + 2 + 2);  // Group 2's Fixed Height
    int snapshot = UndoIndex;
    ClickControl(PatternDesignDialog, PatternDesignOkButton);
    EXPECT_FALSE(IsDialogShown(PatternDesignDialog));
    EXPECT_EQ(PatternDialogStep, 0);
    EXPECT_EQ(PatternState, 2);
    EXPECT_EQ(PatternGroups[2].fixedHeight, 1);
    // The new design is there at once, with its snapshot, and lies between the two.
    EXPECT_EQ(UndoIndex, snapshot + 1);
    ASSERT_EQ(BlockCount, rows);
    for (int b = 0; b < rows; ++b) {
        float low = X(design, b, 2), high = X(wide, b, 2);
        EXPECT_GE(X(DesignBlocks, b, 2), std::min(low, high) - 1e-3) << b;
        EXPECT_LE(X(DesignBlocks, b, 2), std::max(low, high) + 1e-3) << b;
    }
    // Each N draws another design between them.
    float before = X(DesignBlocks, 0, 0);
    for (int i = 0; i < 5 && X(DesignBlocks, 0, 0) == before; ++i) Key('N');
    EXPECT_NE(X(DesignBlocks, 0, 0), before);
    EXPECT_GE(X(DesignBlocks, 0, 0), std::min(X(design, 0, 0), X(wide, 0, 0)) - 1e-3);
    EXPECT_LE(X(DesignBlocks, 0, 0), std::max(X(design, 0, 0), X(wide, 0, 0)) + 1e-3);
}

TEST_F(TemplatePatternTest, CancelAndCloseBoxStoreNothingMore) {
    DesignAndWiderTemplate();
    Pick(CmdMakeStandardPattern);
    TypeIntoControl(PatternDesignDialog, Base() + BlockCount + 1, "7");
    ClickControl(PatternDesignDialog, PatternDesignCancelButton);
    EXPECT_FALSE(IsDialogShown(PatternDesignDialog));
    EXPECT_EQ(PatternBlockSettings[0].group, 1);
    Pick(CmdMakeStandardPattern);
    ClickControl(PatternDesignDialog, PatternDesignOkButton);
    // The block counts changed while the window was open: the warning, and the window stays.
    TemplateBlockCount = BlockCount + 1;
    PushScriptedAnswer({AnswerOk, "", -1});
    ClickControl(PatternDesignDialog, PatternDesignOkButton);
    EXPECT_EQ(LastMessageBox().text, "Design and Template must have same number of blocks");
    EXPECT_TRUE(IsDialogShown(PatternDesignDialog));
    PressDialogCloseBox(PatternDesignDialog);
    EXPECT_FALSE(IsDialogShown(PatternDesignDialog));
    EXPECT_EQ(PatternDialogStep, 0);
}

namespace {

// Where a widget is seen on the screen.
QRect OnScreen(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The middle of where a control shows what a heading stands over: an edit box's middle, a check
// box's square.
int MiddleOf(const QWidget* control) {
    QRect r = control->rect();
    if (auto* box = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(box);
        r = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    }
    return control->mapToGlobal(r.center()).x();
}

// Where a word of the headings above the rows is drawn across the screen, as the font draws it
// in its line; false when no heading shows it.
bool HeadingWord(QWidget* window, int firstRowTop, const QString& word, int& left, int& right) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (OnScreen(label).top() >= firstRowTop) continue;
        for (const QString& line : label->text().split('\n')) {
            int at = line.indexOf(word);
            if (at < 0) continue;
            QFontMetrics fm(label->font());
            QRect contents = label->contentsRect();
            int lineLeft = contents.left();
            if (label->alignment() & Qt::AlignHCenter)
                lineLeft += (contents.width() - fm.horizontalAdvance(line)) / 2;
            left =
                label->mapToGlobal(QPoint(lineLeft + fm.horizontalAdvance(line.left(at)), 0)).x();
            right = left + fm.horizontalAdvance(word);
            return true;
        }
    }
    return false;
}

}  // namespace

// With 20 blocks in 20 groups the second step holds 42 rows, far more than a screen's height:
// the window, measured as it is shown, fits the screen's work area with room for its caption,
// its headings and buttons stay in view, the rows scroll between them, and each heading stands
// over its own column. The suite runs this at 1920 x 1080 and at 1280 x 1024.
TEST_F(TemplatePatternTest, TwentyRowsInTwentyGroupsFitTheScreen) {
    RandomBlockCount = 20;
    Pick(CmdNewDesign);
    ASSERT_EQ(BlockCount, 20);
    Pick(CmdMakeTemplateFromDesign);
    Pick(CmdMakeStandardPattern);
    ASSERT_TRUE(IsDialogShown(PatternDesignDialog));
    // Every block its own group: the most group rows the second step can have.
    for (int i = 1; i <= 20; ++i)
        TypeIntoControl(PatternDesignDialog, Base() + 20 + i, std::to_string(i));
    for (int step = 1; step <= 2; ++step) {
        DispatchPendingMessages();
        QWidget* window = DialogWidget(PatternDesignDialog);
        ASSERT_NE(window, nullptr);
        QRect area = window->screen()->availableGeometry();
        const std::string where = "step " + std::to_string(step) + " on " +
                                  std::to_string(area.width()) + " x " +
                                  std::to_string(area.height());
        EXPECT_TRUE(area.contains(window->frameGeometry())) << where;
        EXPECT_GE(window->frameGeometry().top() - area.top(), 20) << where;  // the caption
        QRect client = OnScreen(window);
        QWidget* ok = ControlWidgetOf(PatternDesignDialog, PatternDesignOkButton);
        QWidget* cancel = ControlWidgetOf(PatternDesignDialog, PatternDesignCancelButton);
        QWidget* firstRow = ControlWidgetOf(PatternDesignDialog, Base() + 1);
        ASSERT_TRUE(ok && cancel && firstRow) << where;
        for (QWidget* button : {ok, cancel}) {
            EXPECT_TRUE(button->isVisible()) << where;
            EXPECT_TRUE(client.contains(OnScreen(button))) << where;
        }
        // Every row is in view or can be scrolled into view, above the buttons and below the
        // headings, never under them.
        int groups = step == 2 ? PatternDialogGroups : 0;
        int lastId = step == 1 ? Base() + 80 : Base() + 80 + 2 * groups + 2;
        const int rowsTop = OnScreen(firstRow).top();  // before any scrolling
        int headingsBottom = 0;
        for (QLabel* label : window->findChildren<QLabel*>())
            if (OnScreen(label).top() < rowsTop)
                headingsBottom = std::max(headingsBottom, OnScreen(label).bottom());
        for (int id = Base() + 1; id <= lastId; ++id) {
            QWidget* row = ControlWidgetOf(PatternDesignDialog, id);
            ASSERT_NE(row, nullptr) << where << " " << id;
            QWidget* ancestor = row->parentWidget();
            while (ancestor && !qobject_cast<QScrollArea*>(ancestor))
                ancestor = ancestor->parentWidget();
            if (auto* rows = qobject_cast<QScrollArea*>(ancestor)) rows->ensureWidgetVisible(row);
            QRect seen = OnScreen(row);
            EXPECT_TRUE(client.contains(seen)) << where << " " << id;
            EXPECT_LE(seen.bottom(), OnScreen(ok).top()) << where << " " << id;
            EXPECT_GT(seen.top(), headingsBottom) << where << " " << id;
        }
        // The headings over their columns: each word's middle nearest its own column's middle,
        // and over it.
        int columns[3] = {MiddleOf(ControlWidgetOf(PatternDesignDialog, Base() + 21)),
                          MiddleOf(ControlWidgetOf(PatternDesignDialog, Base() + 41)),
                          MiddleOf(ControlWidgetOf(PatternDesignDialog, Base() + 61))};
        const char* words[3][2] = {{"Assign", "Group"}, {"Always", "Present"}, {"Fixed", "Height"}};
        for (int column = 0; column < 3; ++column) {
            for (const char* word : words[column]) {
                int left = 0, right = 0;
                ASSERT_TRUE(HeadingWord(window, rowsTop, word, left, right)) << word;
                int middle = (left + right) / 2;
                EXPECT_LE(left, columns[column]) << where << " " << word;
                EXPECT_GE(right, columns[column]) << where << " " << word;
                for (int other = 0; other < 3; ++other)
                    EXPECT_LE(std::abs(middle - columns[column]), std::abs(middle - columns[other]))
                        << where << " " << word << " nearer column " << other;
            }
        }
        if (step == 1) ClickControl(PatternDesignDialog, PatternDesignOkButton);
    }
    EXPECT_EQ(PatternGroupCount, 20);
    EXPECT_EQ(PatternDialogStep, 2);
}

TEST_F(TemplatePatternTest, SavePatternThenOpenGivesTheFilesTemplate) {
    DesignAndWiderTemplate();
    Pick(CmdMakeQuickPattern);
    // A copy is needed because closing and opening patterns may change PatternRows. Column 0 holds
    // the design's block and column 1 the template's.
    BlockRecord rows[20][2];
    for (int r = 0; r < PatternRowCount; ++r)
        rows[r][0] = PatternRows[r][0], rows[r][1] = PatternRows[r][1];
    int count = PatternRowCount;
    PushScriptedAnswer({AnswerOk, folder.path + "patterns/mine.spt", -1});
    Pick(CmdSavePattern);
    ASSERT_TRUE(folder.Exists("patterns/mine.spt"));

    // Close the pattern, make something else, then open the file.
    Pick(CmdClosePattern);
    for (int item : PatternItems) EXPECT_FALSE(Enabled(item)) << item;
    // Two blocks instead of four, so that state left over from before cannot pass for what the
    // file brings back.
    RandomBlockCount = 2;
    Pick(CmdNewDesign);
    Pick(CmdCloseTemplate);
    PushScriptedAnswer({AnswerOk, folder.path + "patterns/mine.spt", -1});
    Pick(CmdOpenPattern);
    EXPECT_EQ(PatternLoaded, 1);
    EXPECT_EQ(TemplateShown, 1);
    for (int id : TemplateItems) EXPECT_TRUE(Enabled(id)) << id;
    for (int item : PatternItems) EXPECT_TRUE(Enabled(item)) << item;
    ASSERT_EQ(TemplateBlockCount, count);
    for (int b = 0; b < count; ++b)
        EXPECT_NEAR(Y(TemplateBlocks, b, 4), Y(rows[b], 1, 4), 0.006) << b;
    // The design is a new one drawn from the rows.
    EXPECT_EQ(BlockCount, count);
    EXPECT_GE(X(DesignBlocks, 0, 2), std::min(X(rows[0], 0, 2), X(rows[0], 1, 2)) - 0.01);
    EXPECT_LE(X(DesignBlocks, 0, 2), std::max(X(rows[0], 0, 2), X(rows[0], 1, 2)) + 0.01);
    // Design and Template from Pattern puts the file's rows back.
    Pick(CmdDesignAndTemplateFromPattern);
    // Compared within 0.006 rather than exactly, which leaves room for rounding on the way through
    // the file.
    EXPECT_NEAR(X(DesignBlocks, count - 1, 3), X(rows[count - 1], 0, 3), 0.006);
}

TEST_F(TemplatePatternTest, CancelledOrWrongOpenPatternLeavesDesignAndTemplate) {
    DesignAndWiderTemplate();
    Pick(CmdMakeQuickPattern);
    int blocks = BlockCount;
    float designTop = Y(DesignBlocks, blocks - 1, 4),
          templateTop = Y(TemplateBlocks, blocks - 1, 4);
    folder.Write("patterns/design.spt", folder.Read("undo/undo_00.spd"));
    folder.Write("patterns/text.spt", "not a pattern at all\r\n");
    for (const char* answer : {"", "patterns/design.spt", "patterns/text.spt", "patterns/no.spt"}) {
        std::string path = *answer ? folder.path + answer : "";
        PushScriptedAnswer({AnswerOk, path, -1});
        PushScriptedAnswer({AnswerOk, "", -1});  // the message box of a file that is no pattern
        int snapshot = UndoIndex;
        Pick(CmdOpenPattern);
        ClearScriptedAnswers();
        EXPECT_EQ(BlockCount, blocks) << answer;
        EXPECT_EQ(Y(DesignBlocks, blocks - 1, 4), designTop) << answer;
        EXPECT_EQ(Y(TemplateBlocks, blocks - 1, 4), templateTop) << answer;
        EXPECT_EQ(UndoIndex, snapshot) << answer;
        EXPECT_EQ(PatternState, 1) << answer;
    }
}

TEST_F(TemplatePatternTest, OpenTemplateShowsOnlyATemplateWithBlocks) {
    folder.Write("designs/none.spd", "spindora001 3\r\n 0 ");
    PushScriptedAnswer({AnswerOk, folder.path + "designs/none.spd", -1});
    PushScriptedAnswer({AnswerOk, "", -1});  // the message box of a file that is no design
    Pick(CmdOpenTemplate);
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    EXPECT_EQ(TemplateShown, 0);
    for (int id : TemplateItems) EXPECT_FALSE(Enabled(id)) << id;
    // A design saved earlier becomes the template; Close Pattern comes on with it.
    PushScriptedAnswer({AnswerOk, folder.path + "designs/saved.spd", -1});
    Pick(CmdSaveDesignAs);
    int blocks = BlockCount;
    RandomBlockCount = 2;
    Pick(CmdNewDesign);
    PushScriptedAnswer({AnswerOk, folder.path + "designs/saved.spd", -1});
    Pick(CmdOpenTemplate);
    EXPECT_EQ(TemplateShown, 1);
    EXPECT_EQ(TemplateBlockCount, blocks);
    for (int id : TemplateItems) EXPECT_TRUE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(CmdClosePattern));
    EXPECT_GT(TemplatePixels(), 300);
}

TEST_F(TemplatePatternTest, SwapExchangesAndKeepsTheSelection) {
    Pick(CmdMakeTemplateFromDesign);
    RandomBlockCount = 6;
    Pick(CmdNewDesign);
    // The last of six blocks. After the swap the design has only blocks 0 to 3, so the selection
    // must come down from 5 to 3.
    SelectedBlock = 5;
    float designTop = Y(DesignBlocks, 5, 4);
    Pick(CmdSwapTemplateWithDesign);
    EXPECT_EQ(BlockCount, 4);
    EXPECT_EQ(TemplateBlockCount, 6);
    EXPECT_EQ(SelectedBlock, 3);
    EXPECT_EQ(Y(TemplateBlocks, 5, 4), designTop);
    // Hidden, the template is not swapped.
    Pick(CmdCloseTemplate);
    Pick(CmdSwapTemplateWithDesign);
    // The template held 6 blocks when it was closed, so a swap that still took place would show as
    // a count of 6.
    EXPECT_EQ(BlockCount, 4);
}

TEST_F(TemplatePatternTest, ATemplateCutShortIsRefusedAndTheDesignKeepsItsRoundModel) {
    PushScriptedAnswer({AnswerOk, folder.path + "designs/whole.spd", -1});
    Pick(CmdSaveDesignAs);
    const std::string whole = folder.Read("designs/whole.spd");
    ASSERT_EQ(NumberAt(whole, 1 + 42 * 4 + 1), "32");  // the petal count after four blocks
    // Cut in the middle of its blocks, as a copy that broke off would be.
    folder.Write("designs/cut.spd", whole.substr(0, whole.size() / 2));
    ASSERT_TRUE(CrossSectionGoesAllRound());
    BlockRecord design[BlockSlots];
    std::copy(std::begin(DesignBlocks), std::end(DesignBlocks), design);

    const std::string path = folder.path + "designs/cut.spd";
    EXPECT_TRUE(RefusedWithMessage([&] { Pick(CmdOpenTemplate); }, path, "design"));
    // No template, no template items, and the design and its cross-section as they were.
    EXPECT_EQ(TemplateShown, 0);
    EXPECT_EQ(TemplateBlockCount, 0);
    for (int id : TemplateItems) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_FALSE(Enabled(CmdClosePattern));
    EXPECT_EQ(PetalCount, 32);
    EXPECT_EQ(TopViewMode, TopViewPetal);
    EXPECT_EQ(BlockCount, 4);
    EXPECT_EQ(std::memcmp(design, DesignBlocks, sizeof design), 0);
    EXPECT_TRUE(CrossSectionGoesAllRound());

    // A new design is round too, and Save Design writes the petal count it had.
    Key('N');
    EXPECT_TRUE(CrossSectionGoesAllRound());
    PushScriptedAnswer({AnswerOk, folder.path + "designs/after.spd", -1});
    Pick(CmdSaveDesignAs);
    const std::string after = folder.Read("designs/after.spd");
    EXPECT_EQ(NumberAt(after, 1 + 42 * BlockCount + 1), "32");
}

TEST_F(TemplatePatternTest, APatternOfJunkIsToldAndSavePatternProposesTheLastGoodOne) {
    Pick(CmdMakeTemplateFromDesign);
    Pick(CmdMakeQuickPattern);
    PushScriptedAnswer({AnswerOk, folder.path + "patterns/good.spt", -1});
    Pick(CmdSavePattern);
    ASSERT_TRUE(folder.Exists("patterns/good.spt"));
    // A hex dump after a pattern's header: every number the counts ask for is there, all zeros.
    std::string dump = "spindora001 3\r\n 1 ";
    for (int i = 0; i < 100; ++i) dump += "0x00 ";
    folder.Write("patterns/dump.spt", dump);
    BlockRecord design[BlockSlots];
    std::copy(std::begin(DesignBlocks), std::end(DesignBlocks), design);
    int snapshot = UndoIndex;

    const std::string path = folder.path + "patterns/dump.spt";
    EXPECT_TRUE(RefusedWithMessage([&] { Pick(CmdOpenPattern); }, path, "pattern"));
    EXPECT_EQ(BlockCount, 4);
    EXPECT_EQ(std::memcmp(design, DesignBlocks, sizeof design), 0);
    EXPECT_EQ(UndoIndex, snapshot);
    EXPECT_EQ(PatternPath, folder.path + "patterns/good.spt");

    PushScriptedAnswer({AnswerOk, "", -1});
    Pick(CmdSavePattern);
    EXPECT_EQ(LastFileRequest().proposedName, folder.path + "patterns/good.spt");
}
