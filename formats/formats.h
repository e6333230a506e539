// The program's data files item by item, over the text files alone: design files (and the undo
// snapshots, which are design files), the template read from a design file, pattern files and the
// settings file, each written in its fixed order and read with what tells it from any other file,
// and the cross-section reset every load of a design ends with. What asks for a file, tells the
// user or repaints is in files/; the file readers' fuzz targets link this library and nothing of
// the user interface.
#pragma once

#include <cstdint>
#include <string>

#include "model/records.h"
#include "platform/textfile.h"

// ---- Design files -------------------------------------------------------------------------------

// Writes the design's items (header, blocks, trailer) as Save Design writes them.
void WriteDesignItems(TextFile& file);
// The design's text as a snapshot (and Save Design) writes it.
std::string DesignText();
// Reads the block count (kept within 1 .. 20) and the blocks; returns the block count the file
// named. Blocks beyond 20 are read past, so what follows them still lines up. `wholeBlocks`,
// when given, receives how many blocks from block 0 on the file held in full.
int32_t ReadDesignBlocks(TextFile& file, int32_t* wholeBlocks = nullptr);
// What a design file holds: its blocks with their count, its version and the trailer's
// repetition of the cross-section (block 0 takes the trailer's counts and dots).
struct DesignFileContents {
    BlockRecord blocks[BlockSlots];
    int32_t blockCount = 0;
    int32_t version = 0;  // 1 to 3, 0 for any other header
    int32_t topViewMode = 0, petalCount = 0;
};
// Reads a design file over `contents`, whose fields the file does not hold keep their values.
// True when the file is a design: its first line starts with "spindora001", it names 1 to 20
// blocks and holds every number they and its version's trailer take, with nothing but blanks and
// line ends between them, and nothing after the trailer. Open Design and Open Template refuse
// what this refuses.
bool ReadDesignContents(TextFile& file, DesignFileContents& contents);
// Reads a whole design file into the design (blocks, count, the trailer its version has) when
// it is one; returns the version (1 to 3, 0 for any other header or a file that is no design).
// `isDesign`, when given, tells whether it was; a file that is not changes nothing.
int32_t ReadDesignFile(TextFile& file, bool* isDesign = nullptr);
// Reads the trailer of a design file of that version (1, 2 or 3; others read nothing).
void ReadDesignTrailer(TextFile& file, int32_t version);
// The same two readers into another table: the blocks with their count, and the trailer into a
// block 0, a top-view mode and a petal count; the trailer's reader is false when the file ends
// before the trailer does.
int32_t ReadDesignBlocksInto(TextFile& file, BlockRecord* blocks, int32_t& count,
                             int32_t* wholeBlocks = nullptr);
bool ReadDesignTrailerInto(TextFile& file, int32_t version, BlockRecord& block0, int32_t& mode,
                           int32_t& petals);
// Reads one dot coordinate, kept within CoordinateLimit (model/design.h) of the origin; false at
// the end of the file.
bool ReadCoordinate(TextFile& file, float& value);

// ---- After a load -------------------------------------------------------------------------------

// The kinds of load that the cross-section reset follows.
enum LoadKind : int32_t { LoadUndo = 0, LoadDesignVersion1 = 1, LoadDesignOther = 2 };
// Puts the loaded design's cross-section back to the standard petal form.
void ResetLoadedCrossSection(int32_t kind);

// ---- Undo snapshots -----------------------------------------------------------------------------

// Reads a snapshot's items: header, blocks and the version-3 trailer whatever the header says.
void ReadUndoSnapshotItems(TextFile& file);

// ---- Templates ----------------------------------------------------------------------------------

// Reads a design file into the template: its blocks, and the trailer its version has into
// TopViewMode, PetalCount and template block 0. A file Open Design would refuse changes nothing
// and gives false.
bool ReadTemplateFile(TextFile& file);

// ---- Pattern files ------------------------------------------------------------------------------

// Writes the pattern's items: header, rows with their design and template blocks, settings, groups.
void WritePatternItems(TextFile& file);
// Reads a pattern file's items into the pattern. A file that is not a pattern (another header,
// a row count outside 1 to 20, a group count outside 0 to 20, fewer or more numbers than its
// counts promise, anything but blanks and line ends between them) changes nothing and gives
// false.
bool ReadPatternItems(TextFile& file);

// ---- The settings file --------------------------------------------------------------------------

// Reads the settings items from an open file, in the file's order: the current colours, the unit
// setting, the wood size and the designer's name.
void ReadSettingsItems(TextFile& file);
// Writes the settings items in the file's order.
void WriteSettingsItems(TextFile& file);
