// The modeless "Profile Smoothness" and "Number of Blocks" dialogs: in each a slider and a
// digits-only box show one number, which takes effect at once as a preview in the Front View;
// OK applies it (and makes a new design where asked), Cancel puts back what the dialog changed.
// The preview writes no undo snapshot; closing the dialog records what it left.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "files/files.h"
#include "generation/generation.h"
#include "model/records.h"
#include "model/state.h"
#include "platform/textfile.h"
#include "preview3d/preview3d.h"
#include "views/views.h"
#include "windows/windows.h"

DialogRecord ProfileSmoothnessDialog;
DialogRecord BlockCountDialog;

namespace {

const ControlLayout ProfileSmoothnessControls[] = {
    {SmoothnessSlider, ControlSlider, "", 16, 20, 150, 16},
    {SmoothnessBox, ControlEditDigits, "Edit1", 180, 18, 70, 20},
    {ApplyToLabel, ControlStatic, "", 16, 50, 130, 20},
    {SelectedBlockOnlyRadio, ControlRadioFirst, "Selected Block Only", 16, 70, 120, 20},
    {AllBlocksRadio, ControlRadio, "All Blocks", 16, 90, 100, 20},
    {SelectedAndAboveRadio, ControlRadio, "Selected Block and All Above", 16, 110, 170, 20},
    {SelectedAndBelowRadio, ControlRadio, "Selected Block and All Below", 16, 130, 170, 20},
    {CurrentDesignOnlyRadio, ControlRadioFirst, "Apply to Current Design Only", 16, 170, 170, 20},
    {AllDesignsRadio, ControlRadio, "Apply to All Designs", 16, 190, 120, 20},
    {ProfileDialogOkButton, ControlButton, "OK", 110, 220, 70, 20},
    {ProfileDialogCancelButton, ControlButton, "Cancel", 180, 220, 70, 20},
};

const ControlLayout BlockCountControls[] = {
    {BlockCountSlider, ControlSlider, "", 16, 20, 150, 16},
    {BlockCountBox, ControlEditDigits, "Edit2", 180, 18, 70, 20},
    {MaximumRadio, ControlRadioFirst, "Maximum", 16, 50, 170, 20},
    {MinimumRadio, ControlRadio, "Minimum", 16, 75, 170, 20},
    {ExactlyRadio, ControlRadio, "Exactly", 16, 100, 170, 20},
    {ProfileDialogOkButton, ControlButton, "OK", 110, 125, 70, 20},
    {ProfileDialogCancelButton, ControlButton, "Cancel", 180, 125, 70, 20},
};

constexpr int32_t MostSegments = 32;

// ---- The slider and its box ---------------------------------------------------------------------

// A dialog's one number: its slider, its box, its largest value and where the number goes.
struct SliderValue {
    DialogRecord* record;
    int slider, box;
    int32_t maximum;
    void (*store)(int32_t value);
};

void RedrawProfiles() { Refresh(RefreshProfilesWithoutModel); }

// Line steps move the slider by 1, page steps by 4, a drag to the tracked position; the toolkit
// keeps it in range. Whatever the request, the slider's number is then taken and shown.
void ScrollSlider(const SliderValue& v) {
    int position = ScrolledPosition(GetScrollBarPosition(*v.record, v.slider), 4);
    SetScrollBarPosition(*v.record, v.slider, position);
    int32_t value = GetScrollBarPosition(*v.record, v.slider);
    v.store(value);
    SetControlText(*v.record, v.box, NumberToString(value));
}

// Every message from the box, the program's own change of its text included: the number is
// rounded and kept within 1 and the largest value (the box then shows the kept number), taken,
// shown on the slider and previewed.
void ReadBox(const SliderValue& v) {
    double typed = std::nearbyint(StringToNumber(GetControlText(*v.record, v.box)));
    int32_t value = typed < 1 ? 1 : typed > v.maximum ? v.maximum : static_cast<int32_t>(typed);
    if (typed != value) SetControlText(*v.record, v.box, NumberToString(value));
    v.store(value);
    SetScrollBarPosition(*v.record, v.slider, value);
    RedrawProfiles();
}

// Shows a starting number on the slider (range 1 to the largest value) and in the box.
void ShowSliderValue(const SliderValue& v, int32_t value) {
    SetScrollBarRange(*v.record, v.slider, 1, v.maximum);
    SetScrollBarPosition(*v.record, v.slider, value);
    SetControlText(*v.record, v.box, NumberToString(value));
}

// The slider's and the box's messages; true when the message was theirs.
bool HandleSliderValue(const SliderValue& v) {
    if (CurrentMessage.id == MsgHScroll && CurrentMessage.controlId == v.slider) {
        ScrollSlider(v);
        return true;
    }
    if (CurrentMessage.id == MsgControl && CurrentMessage.controlId == v.box) {
        ReadBox(v);
        return true;
    }
    return false;
}

// ---- Profile Smoothness -------------------------------------------------------------------------

bool SelectionInTable() { return SelectedBlock >= 0 && SelectedBlock < BlockSlots; }

// The preview goes to the block selected at that moment; the first time it changes a block,
// that block's own segments are kept for Cancel.
void PreviewSegments(int32_t segments) {
    if (!SelectionInTable()) return;
    int32_t& current = DesignBlocks[SelectedBlock].profileSegments;
    if (SavedProfileSegments[SelectedBlock] < 0) SavedProfileSegments[SelectedBlock] = current;
    current = segments;
}

const SliderValue Smoothness = {&ProfileSmoothnessDialog, SmoothnessSlider, SmoothnessBox,
                                MostSegments, PreviewSegments};

void InitProfileSmoothness() {
    CenterDialog(ProfileSmoothnessDialog);
    SetControlText(ProfileSmoothnessDialog, ApplyToLabel, "APPLY TO:");
    std::fill(std::begin(SavedProfileSegments), std::end(SavedProfileSegments), -1);
    int32_t segments = SelectionInTable() ? DesignBlocks[SelectedBlock].profileSegments : 16;
    if (SelectionInTable()) SavedProfileSegments[SelectedBlock] = segments;
    ShowSliderValue(Smoothness, segments);
    SetButtonState(ProfileSmoothnessDialog, SelectedBlockOnlyRadio, true);
    SetButtonState(ProfileSmoothnessDialog, CurrentDesignOnlyRadio, true);
    ApplyScope = 0;
    SmoothnessScope = 0;
}

// OK applies the slider's segments, and makes a new design with them when they are for all
// designs. Cancel gives every block the preview changed its own segments back, also when another
// block has been selected since; nothing is redrawn, the next repaint shows the curves as they
// were.
void ClickProfileSmoothness(int id) {
    if (id == ProfileDialogOkButton) {
        ApplyProfileSmoothness();
        if (SmoothnessScope == 1) {
            NewDesign();
        } else {
            BuildModelMesh();
        }
        CloseDialog(ProfileSmoothnessDialog, DialogOk);
    } else if (id == ProfileDialogCancelButton) {
        for (int32_t block = 0; block < BlockSlots; ++block)
            if (SavedProfileSegments[block] >= 0)
                DesignBlocks[block].profileSegments = SavedProfileSegments[block];
        CloseDialog(ProfileSmoothnessDialog, DialogCancel);
    }
}

// ---- Number of Blocks ---------------------------------------------------------------------------

void PreviewBlockCount(int32_t count) { RandomBlockCount = count; }

const SliderValue BlockCountValue = {&BlockCountDialog, BlockCountSlider, BlockCountBox,
                                     BlockSlots - 1, PreviewBlockCount};

// The mode always starts as the checked button shows it: Maximum.
void InitBlockCount() {
    CenterDialog(BlockCountDialog);
    SavedRandomBlockCount = RandomBlockCount;
    ShowSliderValue(BlockCountValue, RandomBlockCount);
    SetButtonState(BlockCountDialog, MaximumRadio, true);
    RandomBlockCountMode = 0;
}

// OK makes a new design with the count and mode chosen; Cancel puts back the count of the
// opening, while the mode keeps the radio choice made.
void ClickBlockCount(int id) {
    if (id == ProfileDialogOkButton) {
        NewDesign();
        CloseDialog(BlockCountDialog, DialogOk);
    } else if (id == ProfileDialogCancelButton) {
        RandomBlockCount = SavedRandomBlockCount;
        CloseDialog(BlockCountDialog, DialogCancel);
    }
}

}  // namespace

const DialogLayout ProfileSmoothnessLayout = {"Profile Smoothness",
                                              280,
                                              260,
                                              &MainWindow,
                                              ProfileSmoothnessDialogProc,
                                              ProfileSmoothnessControls,
                                              int(std::size(ProfileSmoothnessControls))};
const DialogLayout BlockCountLayout = {"Number of Blocks",
                                       280,
                                       150,
                                       &MainWindow,
                                       BlockCountDialogProc,
                                       BlockCountControls,
                                       int(std::size(BlockCountControls))};

void ApplyProfileSmoothness() {
    int32_t s = GetScrollBarPosition(ProfileSmoothnessDialog, SmoothnessSlider);
    int32_t last = std::min(BlockCount, int32_t(BlockSlots)) - 1;
    int32_t first = 0;
    switch (ApplyScope) {
        case 0:
            first = last = SelectedBlock;
            break;
        case 2:
            first = SelectedBlock;
            break;
        case 3:
            last = std::min(last, SelectedBlock);
            break;
        default:
            break;
    }
    for (int32_t block = std::max(first, 0); block <= last && block < BlockSlots; ++block)
        DesignBlocks[block].profileSegments = s;
    NewDesignSmoothness = SmoothnessScope == 1 ? s : 0;
    RedrawProfiles();
}

int ProfileSmoothnessDialogProc() {
    if (HandleSliderValue(Smoothness)) return 0;
    int id = CurrentMessage.controlId;
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            InitProfileSmoothness();
            break;
        case MsgClose:
            // The close box keeps the preview as it stands, applied or not.
            CloseDialog(ProfileSmoothnessDialog, DialogOk);
            SnapshotIfDesignChanged();
            break;
        case MsgControl:
            if (id >= SelectedBlockOnlyRadio && id <= SelectedAndBelowRadio) {
                ApplyScope = id - SelectedBlockOnlyRadio;
            } else if (id == CurrentDesignOnlyRadio || id == AllDesignsRadio) {
                SmoothnessScope = id - CurrentDesignOnlyRadio;
            } else if (CurrentMessage.notifyCode == 0) {
                ClickProfileSmoothness(id);
                SnapshotIfDesignChanged();
            }
            break;
        default:
            break;
    }
    return 0;
}

int BlockCountDialogProc() {
    if (HandleSliderValue(BlockCountValue)) return 0;
    int id = CurrentMessage.controlId;
    switch (CurrentMessage.id) {
        case MsgInitDialog:
            InitBlockCount();
            break;
        case MsgClose:
            // The close box keeps the count and the mode chosen, without a new design.
            CloseDialog(BlockCountDialog, DialogOk);
            break;
        case MsgControl:
            if (id >= MaximumRadio && id <= ExactlyRadio) {
                RandomBlockCountMode = id - MaximumRadio;
                RandomBlockCount = GetScrollBarPosition(BlockCountDialog, BlockCountSlider);
            } else if (CurrentMessage.notifyCode == 0) {
                ClickBlockCount(id);
                SnapshotIfDesignChanged();
            }
            break;
        default:
            break;
    }
    return 0;
}
