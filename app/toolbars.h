// The two tool bars of the view frames, one table each: every row is a button with its id, the
// icon the build draws into the image strip, its tool tip and what a click does. The window code
// builds the tool bars from these tables, the frames' handlers run their actions, and the build's
// asset drawer draws the strips from them.
#pragma once

#include <cstdint>

// The pictures of the buttons; the asset drawer knows how to draw each.
enum class ToolIcon : int32_t {
    RotateRight,
    RotateLeft,
    TiltForward,
    TiltBack,
    ZoomIn,
    ZoomOut,
    MoveUp,
    MoveDown,
    MoveLeft,
    MoveRight,
    Home,
    Dice,
    Flip,
    ScaleAll,
    ScaleHeight,
    ScaleWidth,
};

enum PreviewButtonId : int32_t {
    PreviewBtnRotateRight = 201,
    PreviewBtnRotateLeft,
    PreviewBtnTiltForward,
    PreviewBtnTiltBack,
    PreviewBtnZoomIn,
    PreviewBtnZoomOut,
    PreviewBtnMoveUp,
    PreviewBtnMoveDown,
    PreviewBtnMoveLeft,
    PreviewBtnMoveRight,
    PreviewBtnResetCamera,
};

enum FrontButtonId : int32_t {
    FrontBtnGenerateNewDesign = 221,
    FrontBtnFlipDesign,
    FrontBtnScaleAll,
    FrontBtnScaleHeight,
    FrontBtnScaleWidth,
    FrontBtnZoomIn,
    FrontBtnZoomOut,
    FrontBtnMoveUp,
    FrontBtnMoveDown,
    FrontBtnMoveLeft,
    FrontBtnMoveRight,
    FrontBtnResetView,
};

struct ToolButton {
    int id;
    ToolIcon icon;
    const char* toolTip;
    void (*action)();
};

// One tool bar: its image strip beside the program and its buttons in order (the n-th button
// shows the n-th image of the strip).
struct ToolBarTable {
    const char* strip;
    const ToolButton* buttons;
    int count;
};

extern const ToolBarTable PreviewToolBarTable;
extern const ToolBarTable FrontToolBarTable;

// Runs the action of the button with that id; false when the table has none.
bool RunToolButton(const ToolBarTable& table, int id);
