// The script's step runner and its record: answers, guard and watchdog around each step, then the
// files the step wrote, the pages it printed and its line of the log.
#include "tests/script/script_runner.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <atomic>
#include <csignal>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>

#include "app/app.h"
#include "model/state.h"
#include "platform/printdoc.h"
#include "platform/printdoc_test_seam.h"
#include "platform/toolkit.h"
#include "platform/toolkit_internal.h"
#include "platform/toolkit_test_seam.h"
#include "tests/support/program_dialogs.h"
#include "tests/support/ui_driver.h"
#include "tests/support/watchdog.h"
#include "windows/windows.h"

namespace fs = std::filesystem;

namespace {

// A step whose action has not returned by then is cut short: whatever it has open is closed.
constexpr int64_t StepPatienceMs = 30000;
// How long a step waits for the answers of modeless dialogs, which come in the frame loop.
constexpr int64_t AnswerPatienceMs = 10000;
// A step that has not ended by then hangs outside any event loop: the run stops.
constexpr int HangSeconds = 180;
// Printed pages are rendered at the resolution of the printing tests' golden pages.
constexpr float PageDotsPerInch = 75;

ScriptFolders Folders;
std::FILE* Log = nullptr;
std::vector<std::string> StepNotes;
int NoteCount = 0;
std::vector<std::pair<std::string, std::string>> StepTexts;  // name, text

// Paths of the program folder as the record shows them: relative to the folder, the same in
// every run.
std::string InFolder(const std::string& path) {
    std::string text = path;
    for (size_t at = text.find(Folders.program);
         !Folders.program.empty() && at != std::string::npos; at = text.find(Folders.program, at))
        text.replace(at, Folders.program.size(), "");
    return text;
}

// ---- Answers and the guard ----------------------------------------------------------------------

std::deque<Answer> Pending;
bool StepActive = false;
bool Acting = false;  // an answer's action runs (it may pump events that reach the guard again)
DialogRecord* ActingOn = nullptr;
bool ActingOnPopup = false;
bool CutShort = false;
int64_t StepStart = 0;
bool Polling = false;

bool IsProgramDialogWidget(const QWidget* widget) {
    for (DialogRecord* dialog : ProgramDialogs())
        if (IsDialogShown(*dialog) && DialogWidget(*dialog) == widget) return true;
    return false;
}

bool Awaited(const DialogRecord* dialog) {
    if (dialog == ActingOn) return true;
    for (const Answer& answer : Pending)
        if (answer.dialog == dialog) return true;
    return false;
}

bool PopupAwaited() {
    if (ActingOnPopup) return true;
    for (const Answer& answer : Pending)
        if (answer.popupMenu) return true;
    return false;
}

std::string Describe(QWidget* widget) {
    std::string text = widget->metaObject()->className();
    text += " \"" + widget->windowTitle().toStdString() + "\"";
    if (auto* box = qobject_cast<QMessageBox*>(widget))
        text += " saying \"" + InFolder(box->text().toStdString()) + "\"";
    return text;
}

// Closes what no answer of the step waits for (or everything, once the step is cut short): a
// program dialog, a message box or requester nobody scripted, a pop-up menu.
void CloseUnexpected(bool everything) {
    for (DialogRecord* dialog : ProgramDialogs())
        if (IsDialogShown(*dialog) && (everything || !Awaited(dialog))) {
            Note("closed \"" + dialog->title + "\", which the step did not expect");
            CloseDialog(*dialog, DialogCancel);
        }
    if (QWidget* modal = QApplication::activeModalWidget();
        modal && !IsProgramDialogWidget(modal)) {
        Note("closed " + Describe(modal) + ", which the step did not expect");
        modal->close();
    }
    if (QWidget* popup = QApplication::activePopupWidget();
        popup && (everything || !PopupAwaited())) {
        Note("closed a pop-up menu that the step did not expect");
        popup->close();
    }
}

void Guard() {
    // The next look is asked for first: a timer is never run again from within its own handler,
    // and an answer may open a modal loop (the print preview from the Print Design dialog's OK)
    // in which the guard must go on looking.
    if (!Polling) return;
    QTimer::singleShot(5, QApplication::instance(), Guard);
    if (!StepActive) return;
    if (!Acting && !Pending.empty() && Pending.front().ready()) {
        Answer answer = std::move(Pending.front());
        Pending.pop_front();
        Acting = true;
        ActingOn = answer.dialog;
        ActingOnPopup = answer.popupMenu;
        answer.act();
        Acting = false;
        ActingOn = nullptr;
        ActingOnPopup = false;
    }
    if (!CutShort && GetMilliseconds() - StepStart > StepPatienceMs) {
        CutShort = true;
        Note("cut short after " + std::to_string(StepPatienceMs / 1000) + " s");
        Pending.clear();
    }
    CloseUnexpected(CutShort);
}

// ---- The watchdog -------------------------------------------------------------------------------

std::atomic<int64_t> WatchedStep{-1};
std::atomic<const char*> WatchedName{""};

void OnHang() {
    std::fprintf(stderr,
                 "spindora_script: step %lld (%s) has not ended after %d s and answers nothing; "
                 "the run stops here (the log holds the steps before it)\n",
                 (long long)WatchedStep.load(), WatchedName.load(), HangSeconds);
    if (Log) std::fflush(Log);
    std::_Exit(3);
}

// A crash ends the run where it happened; the step is named on the way out (with write: the
// signal may come from inside the allocator).
extern "C" void OnFatalSignal(int number) {
    char text[200];
    int length = std::snprintf(text, sizeof text, "spindora_script: step %lld (%s) crashed\n",
                               (long long)WatchedStep.load(), WatchedName.load());
    if (length > 0 && ::write(STDERR_FILENO, text, size_t(length)) < 0) length = 0;
    std::signal(number, SIG_DFL);
    std::raise(number);
}

// ---- The files a step wrote ---------------------------------------------------------------------

// Every write of the program replaces its file (a new one renamed over it) or rewrites it, so a
// file is new, or has another inode, size or time, after each write.
struct FileStamp {
    ino_t inode = 0;
    off_t size = 0;
    int64_t modified = 0;
    bool operator==(const FileStamp&) const = default;
};
using FolderState = std::map<std::string, FileStamp>;

FolderState ReadFolderState() {
    FolderState state;
    std::error_code error;
    for (fs::recursive_directory_iterator it(Folders.program, error), end; !error && it != end;
         it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        struct stat info {};
        if (::stat(it->path().c_str(), &info) != 0) continue;
        std::string relative = it->path().string().substr(Folders.program.size());
        state[relative] = {info.st_ino, info.st_size,
                           int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
    }
    return state;
}

FolderState Before;

std::string FolderName(int number, const char* name) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d-", number);
    std::string folder = digits;
    for (const char* c = name; *c; ++c) {
        char ch = char(std::tolower(static_cast<unsigned char>(*c)));
        bool plain = (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
        if (plain)
            folder += ch;
        else if (folder.back() != '-')
            folder += '-';
    }
    while (folder.back() == '-') folder.pop_back();
    return folder;
}

// ---- Printed documents --------------------------------------------------------------------------

int LastDocument = 0;

// Numbers as the float they are: equal values give equal text, and every difference shows.
std::string Num(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", double(value));
    return text;
}

std::string Hex(uint64_t value, int digits) {
    char text[24];
    std::snprintf(text, sizeof text, "%0*llx", digits, (unsigned long long)value);
    return text;
}

uint64_t Fnv(uint64_t hash, const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 0x100000001b3ull;
    return hash;
}
constexpr uint64_t FnvStart = 0xcbf29ce484222325ull;

template <typename T>
uint64_t Mix(uint64_t hash, T value) {
    return Fnv(hash, &value, sizeof value);
}

std::string ListPage(const PrintDocument& document, int page) {
    const PrintPage& p = document.pages[size_t(page)];
    std::string text = "page " + std::to_string(page + 1) + " of " +
                       std::to_string(document.pages.size()) +
                       (p.pageMode == DocActualSize ? ", actual size" : ", fitted to the paper") +
                       (p.orientation == DocLandscape ? ", landscape\n" : ", portrait\n");
    for (const PrintOperation& op : p.operations) {
        switch (op.kind) {
            case PrintLineOp:
                text += "line " + Num(op.x1) + " " + Num(op.y1) + " to " + Num(op.x2) + " " +
                        Num(op.y2) + " width " + Num(op.width) + " colour " + Hex(op.color, 6);
                break;
            case PrintTextOp:
                text += "text " + Num(op.x1) + " " + Num(op.y1) +
                        (op.alignment == 1 ? " centred" : " from the left") + " font \"" + op.face +
                        "\" " + Num(op.fontSize) + " pt style " + std::to_string(op.fontStyle) +
                        " colour " + Hex(op.color, 6) + " \"" + op.text + "\"";
                break;
            case PrintGraphicOp: {
                uint64_t hash = FnvStart;
                for (uint32_t pixel : op.picture.pixels) hash = Mix(hash, pixel);
                text += "graphic " + Num(op.x1) + " " + Num(op.y1) + " to " + Num(op.x2) + " " +
                        Num(op.y2) + " file \"" + InFolder(op.text) + "\" " +
                        std::to_string(op.picture.width) + "x" + std::to_string(op.picture.height) +
                        " pixels " + Hex(hash, 16);
                break;
            }
        }
        text += "\n";
    }
    return text;
}

bool WriteText(const std::string& path, const std::string& text) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    return std::fclose(file) == 0 && written;
}

// The document a step printed, if it printed one: every page as a picture and as a list.
std::string RecordPrint(const std::string& stepFolder) {
    const PrintDocument& document = LastPrintDocument();
    if (document.handle == 0 || document.handle == LastDocument) return "";
    LastDocument = document.handle;
    std::string folder = stepFolder + "print/";
    fs::create_directories(folder);
    std::string header = "document \"" + document.title + "\" \"" + document.text + "\", " +
                         (document.units == DocCentimetres ? "centimetres" : "inches") +
                         ", paper " + std::to_string(document.paper) + ", preview options " +
                         std::to_string(document.previewOptions) + ", preview at " +
                         std::to_string(document.screenX) + " " + std::to_string(document.screenY) +
                         " " + std::to_string(document.screenWidth) + "x" +
                         std::to_string(document.screenHeight) + "\n";
    WriteText(folder + "document.txt", header);
    for (size_t page = 0; page < document.pages.size(); ++page) {
        char name[32];
        std::snprintf(name, sizeof name, "page_%02zu", page + 1);
        if (!SavePrintPageImage(document, int(page), PageDotsPerInch, folder + name + ".png"))
            Note(std::string("could not write ") + name + ".png");
        WriteText(folder + name + ".txt", ListPage(document, int(page)));
    }
    return "printed " + std::to_string(document.pages.size()) + " pages";
}

// ---- The log ------------------------------------------------------------------------------------

// What a design file holds, at full float precision: each block's profile (both sides of the
// front and side views) and block 0's cross-section. The painters use the other dots as scratch.
uint64_t BlocksChecksum(const BlockRecord* blocks, int count) {
    uint64_t hash = Mix(Mix(Mix(FnvStart, count), TopViewMode), PetalCount);
    for (int b = 0; b < count && b < BlockSlots; ++b) {
        const BlockRecord& block = blocks[b];
        hash = Mix(Mix(hash, block.profileSegments), block.profileDotCount);
        for (int view = ViewFront; view <= ViewSide; ++view)
            for (int side = SideLeft; side <= SideRight; ++side)
                for (int d = 0; d <= 4; ++d)
                    hash = Mix(Mix(hash, block.dots[d][side][view].x), block.dots[d][side][view].y);
    }
    if (count > 0) {
        const BlockRecord& block0 = blocks[0];
        hash = Mix(Mix(Mix(hash, block0.crossSectionSegments), block0.crossSectionDotCount),
                   block0.crossSectionType);
        for (int side = SideLeft; side <= SideRight; ++side)
            for (int d = 0; d <= 6; ++d)
                hash = Mix(Mix(hash, block0.dots[d][side][ViewTop].x),
                           block0.dots[d][side][ViewTop].y);
    }
    return hash;
}

std::string DesignSummary() {
    std::string text = std::to_string(BlockCount) + " blocks, block " +
                       std::to_string(SelectedBlock) + " selected, design " +
                       Hex(BlocksChecksum(DesignBlocks, BlockCount), 16);
    if (TemplateShown)
        text += ", template of " + std::to_string(TemplateBlockCount) + " blocks " +
                Hex(BlocksChecksum(TemplateBlocks, TemplateBlockCount), 16);
    if (PatternLoaded) text += ", pattern of " + std::to_string(PatternRowCount) + " rows";
    return text;
}

// Every item of the menu bar the step left greyed or checked, by id in the order the menus show
// them; nothing once the main window is closed.
std::string MenuStates() {
    if (!MainWindow.impl) return "";
    std::string greyed, checked;
    std::function<void(MenuHandle)> walk = [&](MenuHandle menu) {
        for (const MenuItemInfo& item : MenuItems(menu)) {
            if (item.kind == MenuPopup) walk(item.id);
            if (item.kind != MenuText) continue;
            std::string id = std::to_string(item.id);
            if (!item.enabled) greyed.append(" ").append(id);
            if (item.checked) checked.append(" ").append(id);
        }
    };
    for (MenuHandle menu : MainWindow.impl->menus) walk(menu);
    return std::string("; menu greyed").append(greyed).append(", checked").append(checked);
}

void Record(int number, const ScriptStep& step) {
    FolderState after = ReadFolderState();
    std::string stepFolder = Folders.output + "steps/" + FolderName(number, step.name) + "/";
    std::string wrote;
    for (const auto& [name, stamp] : after) {
        auto it = Before.find(name);
        if (it != Before.end() && it->second == stamp) continue;
        fs::path target = stepFolder + name;
        std::error_code error;
        fs::create_directories(target.parent_path(), error);
        fs::copy_file(Folders.program + name, target, fs::copy_options::overwrite_existing, error);
        if (error) Note("could not keep " + name + ": " + error.message());
        wrote += (wrote.empty() ? "" : ", ") + name;
    }
    for (const auto& [name, stamp] : Before)
        if (!after.count(name)) Note("removed " + name);
    Before = std::move(after);
    std::string printed = RecordPrint(stepFolder);
    for (const auto& [name, text] : StepTexts) {
        fs::create_directories(stepFolder);
        if (!WriteText(stepFolder + name, text)) Note("could not keep " + name);
    }
    StepTexts.clear();

    char digits[8];
    std::snprintf(digits, sizeof digits, "%03d", number);
    std::string line = std::string(digits) + " " + step.name + ": " + DesignSummary();
    if (!wrote.empty()) line += "; wrote " + wrote;
    if (!printed.empty()) line += "; " + printed;
    line += MenuStates();
    for (const std::string& note : StepNotes) line += " | " + note;
    std::fprintf(Log, "%s\n", line.c_str());
    std::fflush(Log);
    if (!StepNotes.empty()) std::printf("%s\n", line.c_str());
}

// Runs passes of the frame loop until the condition holds or the time is up.
bool RunPassesWhile(const std::function<bool()>& going, int64_t patienceMs) {
    int64_t start = GetMilliseconds();
    while (going()) {
        if (GetMilliseconds() - start > patienceMs) return false;
        RunOnePass();
    }
    return true;
}

}  // namespace

// ---- The steps ----------------------------------------------------------------------------------

bool OpenScriptRecord(const ScriptFolders& folders) {
    Folders = folders;
    fs::create_directories(Folders.output + "steps");
    Log = std::fopen((Folders.output + "log.txt").c_str(), "wb");
    if (!Log) return false;
    Before = ReadFolderState();
    Polling = true;
    QTimer::singleShot(5, QApplication::instance(), Guard);
    StartWatchdog(WatchedStep, HangSeconds, OnHang);
    for (int number : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT})
        std::signal(number, OnFatalSignal);
    return true;
}

void RunStep(int number, const ScriptStep& step, bool framesAfter) {
    WatchedName = step.name;
    WatchedStep = number;
    StepNotes.clear();
    StepTexts.clear();
    Pending.clear();
    CutShort = false;
    StepStart = GetMilliseconds();
    StepActive = true;
    step.action();
    if (framesAfter) {
        // Modeless dialogs are answered beside the frame loop.
        if (!RunPassesWhile([] { return !Pending.empty(); }, AnswerPatienceMs))
            for (const Answer& answer : Pending) Note("no " + answer.what + " (it never came)");
        Pending.clear();
        for (DialogRecord* dialog : ProgramDialogs())
            if (IsDialogShown(*dialog)) {
                Note("closed \"" + dialog->title + "\", left open");
                CloseDialog(*dialog, DialogCancel);
            }
        RunOnePass();
    }
    for (const Answer& answer : Pending) Note("no " + answer.what + " (it never came)");
    Pending.clear();
    if (int left = ScriptedAnswersLeft()) {
        Note(std::to_string(left) + " scripted answers were not asked for");
        ClearScriptedAnswers();
    }
    StepActive = false;
    Record(number, step);
}

int CloseScriptRecord() {
    StopWatchdog();
    Polling = false;
    if (Log) std::fclose(Log);
    Log = nullptr;
    return NoteCount;
}

void Expect(Answer answer) { Pending.push_back(std::move(answer)); }

void Note(const std::string& text) {
    // One line a step: the lines of a message box's text are kept apart by a slash.
    std::string line;
    for (char c : text)
        if (c == '\n')
            line += line.empty() || line.back() == ' ' ? "/ " : " / ";
        else if (c != '\r')
            line += c;
    StepNotes.push_back(line);
    ++NoteCount;
}

void Keep(const std::string& name, const std::string& text) { StepTexts.emplace_back(name, text); }

std::string MenuBarListing() {
    std::string text;
    if (!MainWindow.impl) return text;
    std::vector<std::string> captions = MenuBarCaptions(MainWindow);
    std::function<void(MenuHandle, const std::string&)> walk = [&](MenuHandle menu,
                                                                   const std::string& indent) {
        for (const MenuItemInfo& item : MenuItems(menu)) {
            text += indent;
            if (item.kind == MenuSeparator) {
                text += "-\n";
            } else if (item.kind == MenuPopup) {
                text += item.caption + " >\n";
                walk(item.id, indent + "  ");
            } else {
                text += item.caption + " [" + std::to_string(item.id) + "]";
                if (!item.keyText.empty()) text += " key " + item.keyText;
                if (!item.enabled) text += " greyed";
                if (item.checked) text += " checked";
                text += "\n";
            }
        }
    };
    for (size_t i = 0; i < MainWindow.impl->menus.size(); ++i) {
        text += (i < captions.size() ? captions[i] : "?") + "\n";
        walk(MainWindow.impl->menus[i], "  ");
    }
    return text;
}
