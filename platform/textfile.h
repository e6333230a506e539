// The program's text files: numbers and text fields written and read strictly in sequence by the
// byte rules every data file shares (designs, undo snapshots, settings, patterns). The library
// `textfile`, over the C library and the system's files alone; what only tests reach is in
// platform/textfile_test_seam.h.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

enum FileMode : int { FileRead = 0, FileWrite = 1 };

// An open data file. A writer writes to a temporary file beside the target and puts it in place
// only when CloseFile finishes, so a failed or interrupted save never destroys the old file.
struct TextFile {
    std::FILE* handle = nullptr;
    FileMode mode = FileRead;
    std::string path;
    std::string tempPath;
    bool failed = false;
    int error = 0;          // the system's error number of the first failure, 0 while none
    bool inMemory = false;  // written into memory by TextOfItems, never to a disk
    // Set once a number read passed over bytes the program never writes between numbers: a
    // letter or sign in place of a blank or line end, a number run into one ("1e9", "12abc") or
    // a run of digits and signs that is no number ("-", "1-2"). The byte rules skip such bytes;
    // the readers that tell the program's own files from others refuse a file that has them.
    bool stray = false;
};

// ---- Opening and closing ------------------------------------------------------------------------

// Opens a file whole for reading (it must exist and be a regular file, not a folder, device or
// FIFO) or writing; false when it cannot be opened.
bool OpenFile(TextFile& file, const std::string& path, FileMode mode);
// Closes the file; a written file then replaces the target. False when the write failed.
bool CloseFile(TextFile& file);
bool IsFileOpen(const TextFile& file);
// The system's text for why the last open or close of the file failed ("" when nothing failed).
// A read refused because the path is no regular file reports EISDIR or EINVAL.
std::string FileErrorText(const TextFile& file);
// Removes the temporary files that writes killed midway left in a folder: names ending in
// ".tmp-<process>-<n>" after a name that ends in `extension`, of processes no longer running.
void RemoveStaleTempFiles(const std::string& folder, const std::string& extension);

// Takes the lock of a folder for this process: a lock file in it held exclusively until the lock
// is released or the process ends. False when another process holds it; true also when the
// folder cannot hold a lock file at all (a read-only folder, where nothing is written anyway).
bool LockFolder(const std::string& folder);
// Lets go of the folder's lock.
void UnlockFolder();

// ---- Writing ------------------------------------------------------------------------------------

// One blank, the value's text, one blank.
void WriteToFile(TextFile& file, int32_t value);
void WriteToFile(TextFile& file, float value);
// Exactly the text's characters, then CR LF.
void WriteToFile(TextFile& file, const std::string& text);
// The bytes a writer of items would put in a file, kept in memory: what the file would hold.
std::string TextOfItems(void (*writeItems)(TextFile&));
// Reads items from a text in memory as a reader of items reads them from a file of those bytes.
void ReadItemsOfText(const std::string& text, void (*readItems)(TextFile&));

// ---- Reading ------------------------------------------------------------------------------------

// The next number token; 0 and false at the end of the file.
bool ReadFromFile(TextFile& file, int32_t& value);
bool ReadFromFile(TextFile& file, float& value);
// Every byte up to the next line end (CR LF, lone CR or lone LF), at most 255 characters kept.
bool ReadFromFile(TextFile& file, std::string& text);
// Reads on to the end of the file: true when nothing but blanks and line ends is left and no
// number read before passed over anything else (`stray` stays clear). Reading stops at the
// first other byte.
bool NothingElseInFile(TextFile& file);

// ---- Number text --------------------------------------------------------------------------------

// Decimals of non-integral numbers written from now on (starts at 2, at most 40).
void SetPrecision(int digits);
int GetPrecision();
// The text of a written number: a leading blank, no decimals when whole, else P decimals.
std::string NumberToString(double value);
// Reads a number as the file reader does: blanks skipped, "-", digits, "." and digits; else 0.
double StringToNumber(const std::string& text);
// The value's text as written between the blanks (no leading blank).
std::string FormatNumber(double value);
