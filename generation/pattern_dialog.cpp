// The "Pattern Design" window: one row per block (its group number, Always Present, Fixed
// Height), then, after the first OK, one row per group and the Entire Model row; the second OK
// stores the pattern and shows a new design made from it. The window grows with its rows so that
// none of them lies under OK and Cancel; where it would not fit the screen, the rows scroll
// between the column headings and the buttons.
#include <algorithm>

#include "files/files.h"
#include "generation/generation.h"
#include "model/state.h"
#include "model/units.h"
#include "platform/textfile.h"
#include "platform/toolkit.h"
#include "windows/windows.h"

DialogRecord PatternDesignDialog;

namespace {

constexpr int WindowWidth = 350;
constexpr int WindowHeight = 475;     // while the rows leave room
constexpr int LowestButtonTop = 400;  // where OK and Cancel stand while the rows leave room
constexpr int BelowButtons = 35;      // margin under the buttons of a window grown with its rows
constexpr int HeadingsBottom = 40;    // the rows, which may scroll, begin below the headings
constexpr uint32_t White = 0xFFFFFF;
constexpr uint32_t Black = 0x000000;

int Base() { return PatternDialogBaseId; }
int GroupEditId(int i) { return Base() + PatternDialogRows + i; }
int AlwaysPresentId(int i) { return Base() + 2 * PatternDialogRows + i; }
int FixedHeightId(int i) { return Base() + 3 * PatternDialogRows + i; }
int GroupFixedId(int g) { return Base() + 4 * PatternDialogRows + PatternDialogGroups + g; }
int EntireModelId() { return Base() + 4 * PatternDialogRows + 2 * PatternDialogGroups + 2; }

// The top of row k of the window (block i is row i, group g row N + 1 + g).
int RowTop(int k) { return 22 * k + 20; }

// Adds a control shown black on white, as every control of the window but its push buttons.
void AddPlain(ControlKind kind, const std::string& text, int x, int y, int width, int height,
              int id, int style = 0) {
    AddControl(PatternDesignDialog, kind, text, x, y, width, height, style, id);
    SetControlColor(PatternDesignDialog, id, White, Black);
}

// The heading of each column, centred over what it names: the group edits (77, 30 wide), and
// the Always Present (152) and Fixed Height (212) boxes, whose squares stand at the left of
// their controls, their middles about 6 pixels in. Spaces between the words of one line could
// not keep them over their columns in every font.
struct ColumnHeading {
    const char* text;
    int middle;
    int id;  // above the base id
};
constexpr ColumnHeading ColumnHeadings[] = {
    {"Assign\nGroup", 92, 196}, {"Always\nPresent", 158, 197}, {"Fixed\nHeight", 218, 195}};
constexpr int HeadingWidth = 60;

void AddCheckBox(int x, int y, int id, bool checked) {
    AddPlain(ControlCheckBox, "", x, y, 25, 20, id);
    SetButtonState(PatternDesignDialog, id, checked);
}

// OK and Cancel below the last row (at their usual place while the rows leave room), and the
// window's height with them.
void PlaceButtons(int lastRow) {
    int top = std::max(LowestButtonTop, RowTop(lastRow) + 20 + 10);
    MoveControl(PatternDesignDialog, PatternDesignOkButton, 165, top, 70, 20);
    MoveControl(PatternDesignDialog, PatternDesignCancelButton, 242, top, 70, 20);
    SetDialogScrollBand(PatternDesignDialog, HeadingsBottom, top);
    SetDialogSize(PatternDesignDialog, WindowWidth,
                  std::max(WindowHeight, top + 20 + BelowButtons));
}

// A group number typed into a row: its value rounded, 0 for text that is not a number.
int32_t TypedGroup(int id) {
    double value = StringToNumber(GetControlText(PatternDesignDialog, id));
    return RoundHalfEven(std::clamp(value, -2147483648.0, 2147483647.0));
}

void ReadBlockRows() {
    for (int i = 1; i <= PatternDialogRows; ++i) {
        PatternBlockSetting& s = PatternBlockSettings[i - 1];
        s.group = TypedGroup(GroupEditId(i));
        s.alwaysPresent = GetButtonState(PatternDesignDialog, AlwaysPresentId(i)) ? 1 : 0;
        s.fixedHeight = GetButtonState(PatternDesignDialog, FixedHeightId(i)) ? 1 : 0;
    }
}

void FinishPattern() {
    ReadBlockRows();
    if (PatternDialogGroups > 1)
        for (int g = 1; g <= PatternDialogGroups; ++g)
            PatternGroups[g].fixedHeight =
                GetButtonState(PatternDesignDialog, GroupFixedId(g)) ? 1 : 0;
    PatternGroups[0].fixedHeight = GetButtonState(PatternDesignDialog, EntireModelId()) ? 1 : 0;
    if (TemplateBlockCount != BlockCount) {
        ShowMessageBox(&MainWindow, "Design and Template must have same number of blocks",
                       "Warning", BoxOk | BoxIconWarning);
        return;
    }
    ClosePatternDesignDialog();
    if (!StorePattern()) return;
    PatternState = 2;
    // The new design is shown at once; the OK that made it records its snapshot.
    NewDesign();
}

}  // namespace

void CreatePatternDesignDialog() {
    int rows = std::clamp(BlockCount, 0, 20);
    CreateDialogRecord(PatternDesignDialog, 0, 0, WindowWidth, WindowHeight, DialogTopMost, nullptr,
                       "Pattern Design", PatternDesignDialogProc);
    PatternDialogRows = rows;
    PatternDialogGroups = 0;
    for (const ColumnHeading& h : ColumnHeadings)
        AddPlain(ControlStatic, h.text, h.middle - HeadingWidth / 2, 5, HeadingWidth,
                 HeadingsBottom - 5, Base() + h.id, StaticCentered);
    for (int i = 1; i <= rows; ++i) {
        const PatternBlockSetting& s = PatternBlockSettings[i - 1];
        int y = RowTop(i);
        AddPlain(ControlStatic, "Block" + NumberToString(i), 7, y, 70, 20, Base() + i);
        AddPlain(ControlEdit, NumberToString(s.group), 77, y, 30, 20, GroupEditId(i));
        AddCheckBox(152, y, AlwaysPresentId(i), s.alwaysPresent == 1);
        AddCheckBox(212, y, FixedHeightId(i), s.fixedHeight == 1);
    }
    AddControl(PatternDesignDialog, ControlButton, "OK", 165, LowestButtonTop, 70, 20, 0,
               PatternDesignOkButton);
    AddControl(PatternDesignDialog, ControlButton, "Cancel", 242, LowestButtonTop, 70, 20, 0,
               PatternDesignCancelButton);
    PlaceButtons(rows);
    PatternDialogStep = 1;
    ShowModelessDialog(PatternDesignDialog, nullptr);
}

void AddPatternGroupRows() {
    int n = PatternDialogRows;
    int groups = std::clamp(PatternGroupCount, 0, BlockSlots - 1);
    PatternDialogGroups = groups;
    if (groups > 1) {
        for (int g = 1; g <= groups; ++g) {
            int y = RowTop(n + 1 + g);
            AddPlain(ControlStatic, "Group" + NumberToString(g), 7, y, 70, 20, Base() + 4 * n + g);
            AddCheckBox(212, y, GroupFixedId(g), PatternGroups[g].fixedHeight == 1);
        }
    }
    int y = RowTop(n + groups + 2);
    AddPlain(ControlStatic, "Entire Model", 7, y, 100, 20, EntireModelId() - 1);
    AddCheckBox(212, y, EntireModelId(), PatternGroups[0].fixedHeight == 1);
    int before = PatternDesignDialog.height;
    PlaceButtons(n + groups + 2);
    // A window that grew is centred again, so that its lower rows stay on the screen.
    if (PatternDesignDialog.height != before) CenterDialog(PatternDesignDialog);
    PatternDialogStep = 2;
}

void ClosePatternDesignDialog() {
    PatternDialogStep = 0;
    CloseDialog(PatternDesignDialog, DialogCancel);
}

int PatternDesignDialogProc() {
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            CenterDialog(PatternDesignDialog);
            break;
        case CloseRequest:
            ClosePatternDesignDialog();
            break;
        case ControlNotify:
            if (CurrentMessage.notifyCode != 0) break;
            if (CurrentMessage.controlId == PatternDesignCancelButton) {
                ClosePatternDesignDialog();
            } else if (CurrentMessage.controlId == PatternDesignOkButton) {
                if (PatternDialogStep == 1) {
                    ReadBlockRows();
                    BuildPatternGroups();
                    AddPatternGroupRows();
                } else if (PatternDialogStep == 2) {
                    FinishPattern();
                    SnapshotIfDesignChanged();
                }
            }
            break;
        default:
            break;
    }
    return 0;
}
