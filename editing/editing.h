// Shaping the design with the mouse in the Front View: the hit test, the reshaping that keeps a
// block's middle dots in proportion while an end dot is dragged, the press, drag and release of
// the left button, zooming, the keypad's change of the selected block, the click tools, and the
// pop-up block menu.
#pragma once

#include <cstdint>

#include "platform/toolkit.h"

// ---- Hit testing and dot-drag reshaping ---------------------------------------------------------

// Finds the dot or block under the current message's mouse position; sets DraggedDot (-1 for
// none) and, when something is hit, SelectedBlock and DraggedDotSide.
void HitTestDots(WindowRecord& window);
// Block's bottom end dot has moved from height oldJointY: the middle dots below follow it.
void StretchBlockBelow(int32_t block, float oldJointY);
// The same, but the joint's new height is read from the top end dot of the block below, which
// the caller moved first (the Alt drag).
void StretchBlockBelowAlt(int32_t block, float oldJointY);
// Block's bottom end dot has moved from (oldX, oldY): its middle dots keep their proportions.
void RescaleOnBottomDotMove(int32_t block, float oldX, float oldY);
// Block's top end dot has moved from (oldX, oldY): its middle dots keep their relative heights.
void RescaleOnTopDotMove(int32_t block, float oldX, float oldY);

// ---- Front View editing -------------------------------------------------------------------------

// Left-button press: hit test, armed click tools and dimension handle, repaint.
void FrontViewPress();
// Mouse move with the left button held: drags the grabbed dot or pans the view.
void FrontViewDrag();
// Left-button release: drop to the baseline, fit to the wood, an undo snapshot when the press,
// drag and release changed the design, nothing grabbed.
void FrontViewRelease();
// Zooms the Front View in (direction 1: both factors × 1.2) or out (-1: ÷ 1.2), in double.
void ZoomProfileView(int32_t direction);
// Numeric plus or minus held: the selection moves one block up or down.
void StepSelectionByKeypad();

// ---- Click tools --------------------------------------------------------------------------------

// V: the grabbed dot's x onto the x of a bottom dot.
void AlignDotVerticalToBottom();
// Ctrl+V: the grabbed dot's x onto the x of its block's top end dot.
void AlignDotVerticalToTop();
// H: the grabbed dot's height onto the height of a bottom dot.
void AlignDotHorizontalToBottom();
// Ctrl+H: the grabbed dot's height onto the height of its block's top end dot.
void AlignDotHorizontalToTop();
// D: the dot next to a joint onto the line of the neighbouring block's end segment.
void AlignJoinTangent();

// ---- Pop-up block menu --------------------------------------------------------------------------

// Builds and tracks the pop-up block menu at a canvas position, each item captioned as
// captionOf(its command id) says; the pick comes back to the canvas as a menu pick. No hit test:
// the menu acts on the block selected before.
void ShowBlockMenu(int32_t x, int32_t y, const char* (*captionOf)(int id));
// Whether the pop-up block menu has an item of that command id.
bool IsBlockMenuItem(int id);
