// The main window's menu bar: one table of menus, items, separators and submenus in their order,
// walked once to build the bar, the items greyed at start, and the shortcut keys shown beside the
// items they run.
#include <vector>

#include "app/app.h"
#include "model/state.h"
#include "platform/toolkit.h"
#include "windows/menu_ids.h"
#include "windows/windows.h"

namespace {

const MenuLine MenuBarLines[] = {
    {TopMenu, "&File", 0},
    {Item, "&New", CmdNewDesign},
    {Separator, "", 0},
    {Item, "&Open Design", CmdOpenDesign},
    {Item, "&Open Texture", CmdOpenTexture},
    {Item, "&Close Texture", CmdCloseTexture},
    {Item, "Save", CmdSaveDesign},
    {Item, "&Save Design As...", CmdSaveDesignAs},
    {Separator, "", 0},
    {Item, "&Print", CmdPrint},
    {Item, "&Quit", CmdQuit},

    {TopMenu, "&Edit", 0},
    {Item, "Undo", CmdUndo},
    {Item, "&Redo", CmdRedo},

    {TopMenu, "&Preferences", 0},
    {Item, "Number of Blocks", CmdNumberOfBlocks},
    {Item, "Profile Smoothness", CmdProfileSmoothness},
    {Separator, "", 0},
    {Item, "Set Wood Size", CmdSetWoodSize},
    {Item, "Fit to Wood Width", CmdFitToWoodWidth},
    {Item, "Fit to Wood Length", CmdFitToWoodLength},
    {Item, "Allow Flat Sides", CmdAllowFlatSides},
    {Separator, "", 0},
    {Item, "Set Colors", CmdSetColors},
    {Item, "Show All Design Dots", CmdShowAllDesignDots},
    {Item, "Hide Dimensions", CmdHideDimensions},
    {Item, "Use Metric Dimensions", CmdUseMetricDimensions},

    {TopMenu, "&Template", 0},
    {Item, "&Open Template", CmdOpenTemplate},
    {Item, "Close Template", CmdCloseTemplate},
    {Separator, "", 0},
    {Item, "Make Template from Design", CmdMakeTemplateFromDesign},
    {Item, "Swap Template with Design", CmdSwapTemplateWithDesign},
    {Item, "Move Template Location", CmdMoveTemplateLocation},

    {TopMenu, "&Pattern", 0},
    {Item, "&Open Pattern", CmdOpenPattern},
    {Item, "&Close Pattern", CmdClosePattern},
    {Separator, "", 0},
    {Item, "Make &Quick Pattern", CmdMakeQuickPattern},
    {Item, "Make &Standard Pattern", CmdMakeStandardPattern},
    {Item, "&Save Pattern", CmdSavePattern},
    {Separator, "", 0},
    {Item, "Design and Template from Pattern", CmdDesignAndTemplateFromPattern},

    {TopMenu, "&Actions", 0},
    {Item, "New Design", CmdNewDesign},
    {Item, "New Cylinder", CmdNewCylinder},
    {Item, "&Flip Design", CmdFlipDesign},
    {SubMenu, "Straighten Sides...", 0},
    {Item, "Vertical with Top Square", CmdStraightenVerticalTop},
    {Item, "Vertical with Bottom Square", CmdStraightenVerticalBottom},
    {Item, "Between Bottom and Top Square", CmdStraightenBetweenSquares},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {Item, "Wall Thickness", CmdWallThickness},
    {Item, "Hollow Model", CmdHollowModel},
    {Separator, "", 0},
    {SubMenu, "Drill", 0},
    {Item, "Set Drill Size", CmdSetDrillSize},
    {Item, "Top", CmdDrillTop},
    {Item, "Bottom", CmdDrillBottom},
    {Item, "Through", CmdDrillThrough},
    {EndSubMenu, "", 0},
    {SubMenu, "Dish", 0},
    {Item, "Top", CmdDishTop},
    {Item, "Bottom", CmdDishBottom},
    {EndSubMenu, "", 0},
    {SubMenu, "Step/Dish", 0},
    {Item, "Top", CmdStepDishTop},
    {Item, "Bottom", CmdStepDishBottom},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {Item, "Set Bead/Cove/Groove/Block Size", CmdSetFeatureSize},
    {SubMenu, "Insert Bead", 0},
    {Item, "Above", CmdInsertBeadAbove},
    {Item, "Below", CmdInsertBeadBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Insert Cove", 0},
    {Item, "Above", CmdInsertCoveAbove},
    {Item, "Below", CmdInsertCoveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Insert Groove", 0},
    {Item, "Above", CmdInsertGrooveAbove},
    {Item, "Below", CmdInsertGrooveBelow},
    {EndSubMenu, "", 0},
    {SubMenu, "Insert Block", 0},
    {Item, "Above", CmdInsertBlockAbove},
    {Item, "Below", CmdInsertBlockBelow},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {Item, "Set Scale for Grow/Shrink", CmdSetGrowShrinkScale},
    {SubMenu, "Grow", 0},
    {Item, "Height", CmdGrowHeight},
    {Item, "Width", CmdGrowWidth},
    {Item, "Both", CmdGrowBoth},
    {EndSubMenu, "", 0},
    {SubMenu, "Shrink", 0},
    {Item, "Height", CmdShrinkHeight},
    {Item, "Width", CmdShrinkWidth},
    {Item, "Both", CmdShrinkBoth},
    {EndSubMenu, "", 0},
    {Separator, "", 0},
    {SubMenu, "Complex End Faces", 0},
    {Item, "Top", CmdComplexEndFaceTop},
    {Item, "Bottom", CmdComplexEndFaceBottom},
    {EndSubMenu, "", 0},

    {TopMenu, "Block Actions", 0},
    {Item, "Copy Block", CmdCopyBlock},
    {Item, "Paste Copied Block Above", CmdPasteBlockAbove},
    {Item, "Paste Copied Block Below", CmdPasteBlockBelow},
    {Item, "Delete Block", CmdDeleteBlock},
    {Separator, "", 0},
    {Item, "Convert Block to Bead", CmdConvertBlockToBead},
    {Item, "Convert Block to Cove", CmdConvertBlockToCove},
    {Separator, "", 0},
    {Item, "Move Block Up", CmdMoveBlockUp},
    {Item, "Move Block Down", CmdMoveBlockDown},
    {Item, "Randomize Block", CmdRandomizeBlock},
    {Item, "Straighten Dots", CmdStraightenDots},
    {Item, "Level Dots", CmdLevelDots},

    {TopMenu, "&View", 0},
    {Item, "Solid", CmdShowSolid},
    {Item, "&Wireframe", CmdShowWireframe},
    {Item, "&Point", CmdShowPoints},
    {Item, "Adjust Light", CmdAdjustLight},

    {TopMenu, "&Help", 0},
    {Item, "&Help", CmdShowHelp},
    {Separator, "", 0},
    {Item, "&About", CmdShowAbout},
};

// Items greyed when the bar is built.
const int GreyedAtStart[] = {CmdCloseTexture,
                             CmdSaveDesign,
                             CmdUndo,
                             CmdRedo,
                             CmdCloseTemplate,
                             CmdMoveTemplateLocation,
                             CmdSwapTemplateWithDesign,
                             CmdClosePattern,
                             CmdMakeQuickPattern,
                             CmdMakeStandardPattern,
                             CmdSavePattern,
                             CmdDesignAndTemplateFromPattern,
                             CmdPasteBlockAbove,
                             CmdPasteBlockBelow};

}  // namespace

void BuildMenuBar() {
    std::vector<BuiltMenu> menus = BuildMenus(MenuBarLines);
    for (size_t i = 0; i < menus.size(); ++i) {
        if (i == 0)
            SetWindowMenu(MainWindow, menus[i].menu, menus[i].caption);
        else
            InsertMenuBar(MainWindow, menus[i].menu, menus[i].caption);
    }
    for (int id : GreyedAtStart) SetMenuItemEnabled(MainWindow, id, false);
    SetMenuItemChecked(MainWindow, CmdUseMetricDimensions, MetricUnits != 0);
    ShowShortcutKeysInMenuBar();
}
