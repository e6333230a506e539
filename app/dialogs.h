// The dialogs of the shell: their records, layouts, handlers and the ids of the controls a user
// works, the handler that the small value-entry dialogs share, and CreateDialogs, which builds
// every dialog at start-up.
#pragma once

#include <cstdint>

#include "model/records.h"
#include "platform/toolkit.h"

// ---- All dialogs --------------------------------------------------------------------------------

// The dialogs built at start-up, in the order they are built: each record with its layout.
struct DialogEntry {
    DialogRecord* record;
    const DialogLayout* layout;
};
constexpr int ShellDialogCount = 11;
extern const DialogEntry ShellDialogs[ShellDialogCount];
// Builds every dialog record from its layout, hidden until a command shows it.
void CreateDialogs();

// ---- What the value-entry dialogs share ---------------------------------------------------------

// A dialog of edit boxes with OK and Cancel: on the init message it is centred and shows its
// values; a click on OK stores them and closes; Cancel and the close box close and store nothing.
struct ValueDialog {
    DialogRecord* record;
    int okButton, cancelButton;
    void (*show)();                   // fills the boxes (it may also move the dialog)
    void (*store)();                  // reads, checks and stores the boxes on OK
    void (*click)(int id) = nullptr;  // a click on any other control
    void (*afterOk)() = nullptr;      // once OK has closed the dialog
};
// The handler of such a dialog for the current message; returns 0.
int HandleValueDialog(const ValueDialog& dialog);
// An edit box shows a number as the file writer writes it: a blank, then the number.
void ShowNumber(DialogRecord& dialog, int id, double value);
// The number an edit box holds, read as the file reader reads it (0 when none).
double ReadNumber(const DialogRecord& dialog, int id);

// Lengths the dialogs accept stay within this many inches, so that every length the program
// turns into design units or screen pixels keeps well inside 32-bit arithmetic.
constexpr float LargestLengthInches = 1000.0f;
// The same in the user's unit (inches, or centimetres with metric units on).
float LargestUserLength();
// Whether a length typed for a size that blocks are built from is taken: above 0, within the
// largest length, and at least one design unit as the block commands round it (`designUnits`);
// a size that rounds to nothing would build blocks whose dots all coincide.
bool IsBuildingSize(double length, float (*designUnits)(float));

// ---- Scale and Bead/Cove/Groove Size (modal) ----------------------------------------------------

extern DialogRecord ScaleDialog;
extern const DialogLayout ScaleLayout;
constexpr int ScaleBox = 202, ScaleOkButton = 203, ScaleCancelButton = 204;
// Shows GrowShrinkFactor; OK stores the value kept within 1 to 5.
int ScaleDialogProc();

extern DialogRecord FeatureSizeDialog;
extern const DialogLayout FeatureSizeLayout;
constexpr int FeatureSizeBox = 391, FeatureSizeOkButton = 392, FeatureSizeCancelButton = 393;
// Shows FeatureSize; OK stores a value that gives the inserted blocks a height, up to the largest
// length, else keeps the old.
int FeatureSizeDialogProc();

// ---- Wood Size and Locate Bottom Center of Template (modal) -------------------------------------

extern DialogRecord WoodSizeDialog;
extern const DialogLayout WoodSizeLayout;
constexpr int WoodWidthBox = 206, WoodLengthBox = 208, WoodSizeOkButton = 209,
              WoodSizeCancelButton = 210;
// Shows the wood's width and length; OK stores each kept within 0.25 and the largest length,
// then derives the wood's radius and aspect.
int WoodSizeDialogProc();

extern DialogRecord TemplateLocationDialog;
extern const DialogLayout TemplateLocationLayout;
constexpr int TemplateWidthBox = 231, TemplateHeightBox = 233, TemplateLocationOkButton = 234,
              TemplateLocationCancelButton = 235;
// Shows the template's bottom centre in inches; OK moves it, refusing values beyond 1,000 inches.
int TemplateLocationDialogProc();

// ---- Enter New Location (modal, placed beside the double click) ---------------------------------

extern DialogRecord DotLocationDialog;
extern const DialogLayout DotLocationLayout;
constexpr int DotWidthBox = 214, DotHeightBox = 216, DotLocationOkButton = 217,
              DotLocationCancelButton = 218;
// Shows the grabbed dot in inches beside the mouse; OK moves the dot and its joint.
int DotLocationDialogProc();

// ---- Drill Size (modal) -------------------------------------------------------------------------

extern DialogRecord DrillSizeDialog;
extern const DialogLayout DrillSizeLayout;
constexpr int DrillDiameterBox = 221, DrillDepthBox = 223, DrillSizeOkButton = 224,
              DrillSizeCancelButton = 225, DrillTopRadio = 226, DrillBottomRadio = 227,
              DrillNeitherRadio = 228;
// Shows the drill's diameter and depth with "Neither" chosen; OK stores a diameter (a negative one
// as 0) and a depth that gives the hole's wall a height (each up to the largest length, else the
// old one stays), closes, then drills the top or the bottom as chosen.
int DrillSizeDialogProc();

// ---- Wall Thickness (modeless) ------------------------------------------------------------------

extern DialogRecord WallThicknessDialog;
extern const DialogLayout WallThicknessLayout;
constexpr int WallThicknessBox = 361, WallThicknessOkButton = 364, WallThicknessCancelButton = 365;
// Shows the wall in user units; OK stores a value above 0 and below 40 that gives a wall.
int WallThicknessDialogProc();
// The wall Hollow Model cuts, in design units, for a thickness as WallThickness holds it.
int32_t WallThicknessInDesignUnits(int32_t thickness);

// ---- Set Colors (modal) -------------------------------------------------------------------------

extern DialogRecord ColorsDialog;
extern const DialogLayout ColorsLayout;
constexpr int ColorsOkButton = 300, ColorsCancelButton = 301, RestoreColorsButton = 302;
// One swatch of the dialog with its label, where it stands and the colour slot it edits.
struct ColorSwatchRow {
    int id;  // the swatch's
    int labelId;
    int column, row;  // column 0 left (Front View colours), 1 right (print colours)
    ColorSlot slot;
};
constexpr int ColorSwatchCount = 20;
extern const ColorSwatchRow ColorSwatchRows[ColorSwatchCount];
// Each swatch opens a colour request and its colour takes effect at once; Restore Default
// Colors puts back the factory set; Cancel and the close box put back the colours of the opening.
int ColorsDialogProc();
