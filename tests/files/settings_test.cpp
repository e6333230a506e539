// The start values and the settings file: a first run without the file, the exact bytes written
// at exit, reading them back, and damaged or foreign files.
#include "files/settings.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <string>

#include "app/defaults.h"
#include "files/files.h"
#include "model/state.h"
#include "platform/textfile_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/golden.h"
#include "tests/support/test_folder.h"

namespace {

// Drives the settings code through program globals and one file, spindora.ini, in a test folder. A
// test puts the file in place, or leaves it out, then calls InitDefaults, which reads it, and
// checks the globals; the save tests go the other way through SaveSettings. Because both
// directions share the globals, a round trip must reset them between saving and reading, or the
// old values would pass for read ones.
class SettingsTest : public testing::Test {
   protected:
    // InitDefaults is left to the tests, since it reads the file and most of them must write that
    // first.
    void SetUp() override { ResetProgramState(); }

    // The bytes of a settings file with the factory colours and the given tail after them.
    static std::string FactoryFile(const std::string& header, const std::string& tail) {
        // Colours stand in table order, with a space on both sides of each number. The tail starts
        // with its own space and holds the unit flag, length, width and name.
        std::string bytes = header + "\r\n";
        for (const ColorSlotInfo& slot : ColorSlotTable) {
            bytes.append(" ").append(std::to_string(slot.factory)).append(" ");
        }
        return bytes + tail;
    }

    // Holds only where the file has factory colours or none: colours read from a file change
    // CurrentColors, while DefaultColors keeps the factory values.
    void ExpectFactoryColors() const {
        for (int slot = 0; slot < ColorSlotCount; ++slot) {
            EXPECT_EQ(CurrentColors.colors[slot], ColorSlotTable[slot].factory) << "slot " << slot;
            EXPECT_EQ(DefaultColors.colors[slot], ColorSlotTable[slot].factory) << "slot " << slot;
        }
    }

    TestFolder folder;
};

TEST_F(SettingsTest, FirstRunWithoutFileUsesTheFactorySettings) {
    InitDefaults();
    EXPECT_EQ(SettingsLoaded, 0);
    ExpectFactoryColors();
    EXPECT_EQ(MetricUnits, 0);
    EXPECT_EQ(WoodLength, 2.0f);
    EXPECT_EQ(WoodWidth, 6.0f);
    // Radius is half the width, 6 / 2 = 3, and aspect is length over width; neither is stored in
    // the file.
    EXPECT_EQ(WoodRadius, 3.0f);
    EXPECT_EQ(WoodAspect, 2.0f / 6.0f);
    EXPECT_EQ(DesignerName, "");
    EXPECT_FALSE(folder.Exists("spindora.ini"));  // only written at exit
}

TEST_F(SettingsTest, SavedFileHasTheExactLayout) {
    InitDefaults();
    MetricUnits = 1;
    WoodLength = 5.08f;
    WoodWidth = 15.24f;
    DesignerName = "Jane Doe 42";
    SaveSettings();
    // The header line, the factory colours, then units, wood length and width and the name.
    EXPECT_TRUE(MatchesGoldenBytes(folder.Read("spindora.ini"), "files/metric-settings.ini"));
}

TEST_F(SettingsTest, SettingsThatCannotBeWrittenAtQuitAreTold) {
    InitDefaults();
    // Written after InitDefaults, so this text is never parsed; it only has to survive the failed
    // save.
    folder.Write("spindora.ini", "spindora001 1\r\n the settings of the last run ");
    ClearScriptedAnswers();
    PushScriptedAnswer({AnswerOk, "", -1});
    MetricUnits = 1;
    // Failing at the rename, the last moment before the old file would be replaced, shows that its
    // bytes stay whole until then.
    FailNextWriteAt(WriteStepRename, EROFS);
    SaveSettings();
    // The single scripted answer is used up, so a message box was really shown.
    EXPECT_EQ(ScriptedAnswersLeft(), 0);
    EXPECT_EQ(LastMessageBox().caption, UnwrittenFileCaption);
    EXPECT_NE(LastMessageBox().text.find(folder.path + "spindora.ini"), std::string::npos);
    EXPECT_NE(LastMessageBox().text.find(std::strerror(EROFS)), std::string::npos);
    EXPECT_EQ(folder.Read("spindora.ini"), "spindora001 1\r\n the settings of the last run ");
}

TEST_F(SettingsTest, SavedSettingsReadBack) {
    InitDefaults();
    for (int slot = 0; slot < ColorSlotCount; ++slot) {
        // Gives every slot its own value, so swapped slots would show: slot 0 gets 0x0A0B0C, slot
        // 1 gets 0x141618.
        CurrentColors.colors[slot] = (0x0A0B0Cu * (slot + 1)) & 0xFFFFFFu;
    }
    CurrentColors.colors[3] = 0xFFFFFF;
    CurrentColors.colors[4] = 0xFFFFFFFFu;  // a value beyond COLORREF goes through as int32 -1
    MetricUnits = 1;
    WoodLength = 12.5f;
    WoodWidth = 3.25f;
    DesignerName = "  Mrs. O'Brien 1984 ";
    const ColorSet saved = CurrentColors;
    SaveSettings();
    EXPECT_NE(folder.Read("spindora.ini").find(" -1 "), std::string::npos);

    // Without this reset the checks below would pass on the values just assigned, even if nothing
    // were read.
    ResetProgramState();
    InitDefaults();
    EXPECT_EQ(SettingsLoaded, 1);
    for (int slot = 0; slot < ColorSlotCount; ++slot) {
        EXPECT_EQ(CurrentColors.colors[slot], saved.colors[slot]) << "slot " << slot;
        EXPECT_EQ(DefaultColors.colors[slot], ColorSlotTable[slot].factory) << "slot " << slot;
    }
    EXPECT_EQ(MetricUnits, 1);
    EXPECT_EQ(WoodLength, 12.5f);
    EXPECT_EQ(WoodWidth, 3.25f);
    // The name may hold spaces at both ends and digits, so it has to be read as the rest of the
    // line, not as a word or number.
    EXPECT_EQ(DesignerName, "  Mrs. O'Brien 1984 ");
    // Metric sizes stay in centimetres, but the radius is converted: 3.25 / 2 / 2.54 is about 0.64
    // inches. The aspect is a ratio and needs no conversion.
    EXPECT_FLOAT_EQ(WoodRadius, 3.25f / 2.0f / 2.54f);
    EXPECT_FLOAT_EQ(WoodAspect, 12.5f / 3.25f);
}

TEST_F(SettingsTest, CentimetreFileGivesTheRadiusInInches) {
    folder.Write("spindora.ini", FactoryFile("spindora001 1", " 1  5.08  15.24 Ann\r\n"));
    InitDefaults();
    EXPECT_EQ(SettingsLoaded, 1);
    ExpectFactoryColors();
    EXPECT_EQ(MetricUnits, 1);
    EXPECT_EQ(WoodLength, 5.08f);
    EXPECT_EQ(WoodWidth, 15.24f);
    // 15.24 cm / 2 / 2.54 = 3 inches, the same radius as the 6 inch start width.
    EXPECT_FLOAT_EQ(WoodRadius, 3.0f);
    EXPECT_FLOAT_EQ(WoodAspect, 1.0f / 3.0f);
    EXPECT_EQ(DesignerName, "Ann");
}

TEST_F(SettingsTest, AnyHeaderIsAccepted) {
    // From slot 1 on, each colour equals its slot number, so a reader off by one place fails at
    // once. Unit flag 0 means inches, hence a radius of plain 9 / 2 = 4.5.
    folder.Write("spindora.ini", std::string("my own settings\r\n 255 ") +
                                     " 1  2  3  4  5  6  7  8  9  10  11  12  13  14  15  16  17 "
                                     " 18  19  0  4.5  9 Bob\r\n");
    InitDefaults();
    EXPECT_EQ(SettingsLoaded, 1);
    EXPECT_EQ(CurrentColors.colors[0], 255u);
    for (int slot = 1; slot < ColorSlotCount; ++slot) {
        EXPECT_EQ(CurrentColors.colors[slot], uint32_t(slot)) << "slot " << slot;
    }
    EXPECT_EQ(WoodLength, 4.5f);
    EXPECT_EQ(WoodWidth, 9.0f);
    EXPECT_EQ(WoodRadius, 4.5f);
    EXPECT_EQ(DesignerName, "Bob");
}

// The bytes go in; the other fields are the globals expected after reading. metric is the cleaned
// flag, so 7 and -1 in a file both become 1.
struct DamagedCase {
    const char* name;
    std::string bytes;
    int metric;
    float length, width;  // after the guard
    std::string designer;
};

// The wood sizes are brought within the Wood Size dialog's range in the unit the file names: a
// quarter to a thousand inches, or a quarter to 2,540 centimetres.
TEST_F(SettingsTest, DamagedFilesKeepTheWoodWithinTheDialogsRange) {
    // Forty nines are about 1e40, past the largest float (about 3.4e38), so the size must be
    // limited even when the number itself overflows.
    const std::string digits(40, '9');
    // 1e30 still fits a float, so here only the range check can bring it down. It is spelled out
    // in digits, without an exponent.
    const std::string e30 = "1" + std::string(30, '0');
    // The limit follows the unit: 1500 is kept in centimetres though it exceeds the 1000 allowed
    // in inches, and 3000 centimetres becomes 2540.
    const DamagedCase cases[] = {
        {"empty file", "", 0, 2.0f, 6.0f, ""},
        {"truncated after two colours", "spindora001 1\r\n 255  65280 ", 0, 2.0f, 6.0f, ""},
        {"negative sizes", FactoryFile("spindora001 1", " 0  -3  -0.1 Eve\r\n"), 0, 0.25f, 0.25f,
         "Eve"},
        {"sizes below the minimum", FactoryFile("x", " 0  0.2  0.1 Eve\r\n"), 0, 0.25f, 0.25f,
         "Eve"},
        {"a 40-digit width", FactoryFile("x", " 0  2  " + digits + " Max\r\n"), 0, 2.0f, 1000.0f,
         "Max"},
        {"a 45-digit width", FactoryFile("x", " 0  2  " + digits + "12345 Max\r\n"), 0, 2.0f,
         1000.0f, "Max"},
        {"a width of 1e30", FactoryFile("x", " 0  2  " + e30 + " Max\r\n"), 0, 2.0f, 1000.0f,
         "Max"},
        {"a length of 1e30", FactoryFile("x", " 0  " + e30 + "  6 Max\r\n"), 0, 1000.0f, 6.0f,
         "Max"},
        {"centimetres below the minimum", FactoryFile("x", " 1  0.1  0.2 Max\r\n"), 1, 0.25f, 0.25f,
         "Max"},
        {"centimetres within the range", FactoryFile("x", " 1  1500  2540 Max\r\n"), 1, 1500.0f,
         2540.0f, "Max"},
        {"centimetres above the range", FactoryFile("x", " 1  3000  " + e30 + " Max\r\n"), 1,
         2540.0f, 2540.0f, "Max"},
        {"a metric flag of 7", FactoryFile("x", " 7  3000  15.24 Max\r\n"), 1, 2540.0f, 15.24f,
         "Max"},
        {"a negative metric flag", FactoryFile("x", " -1  5.08  15.24 Max\r\n"), 1, 5.08f, 15.24f,
         "Max"},
    };
    for (const DamagedCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetProgramState();
        folder.Write("spindora.ini", c.bytes);
        InitDefaults();
        // Even an empty file counts as loaded; only a missing one leaves this 0.
        EXPECT_EQ(SettingsLoaded, 1);
        EXPECT_EQ(MetricUnits, c.metric);
        EXPECT_EQ(WoodLength, c.length);
        EXPECT_EQ(WoodWidth, c.width);
        // An infinite width would make the radius infinite and the aspect 0, and two infinite
        // sizes would make the aspect NaN.
        EXPECT_TRUE(std::isfinite(WoodRadius));
        EXPECT_TRUE(std::isfinite(WoodAspect));
        EXPECT_GT(WoodRadius, 0.0f);
        EXPECT_GT(WoodAspect, 0.0f);
        EXPECT_EQ(DesignerName, c.designer);
    }
}

// What a file cut short does not hold keeps its start value: not black colours and the
// smallest wood, which quitting would then save for good.
TEST_F(SettingsTest, ATruncatedFileKeepsTheStartValuesOfTheRest) {
    folder.Write("spindora.ini", "spindora001 1\r\n 255  65280 ");
    InitDefaults();
    EXPECT_EQ(SettingsLoaded, 1);
    EXPECT_EQ(CurrentColors.colors[0], 255u);
    EXPECT_EQ(CurrentColors.colors[1], 65280u);
    // The file ends after two colours, so slot 2 is the first that must fall back to its factory
    // value.
    for (int slot = 2; slot < ColorSlotCount; ++slot)
        EXPECT_EQ(CurrentColors.colors[slot], ColorSlotTable[slot].factory) << "slot " << slot;
    EXPECT_EQ(MetricUnits, 0);
    EXPECT_EQ(WoodRadius, 3.0f);
    EXPECT_EQ(WoodAspect, 2.0f / 6.0f);
    EXPECT_EQ(DesignerName, "");
    // And quitting writes those start values back, not zeros.
    SaveSettings();
    ResetProgramState();
    // A wrong value planted after the reset, so the check below proves that InitDefaults set the
    // slot again.
    CurrentColors.colors[5] = 0;
    InitDefaults();
    EXPECT_EQ(CurrentColors.colors[5], ColorSlotTable[5].factory);
    EXPECT_EQ(WoodWidth, 6.0f);
}

}  // namespace
