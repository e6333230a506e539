// Temporary program folders for tests.
#include "tests/support/test_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/toolkit.h"
#include "platform/toolkit_test_seam.h"

namespace fs = std::filesystem;

// Gives a test a new directory of its own and makes it the program's start path. The constructor
// creates the directory and its subfolders before SetStartPath names it, and the destructor
// removes the whole tree. The path ends in a slash, so the other methods simply append a name to
// it.
TestFolder::TestFolder() {
    std::string pattern = (fs::temp_directory_path() / "spindora-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path = std::string(made ? made : pattern.c_str()) + "/";
    for (const char* sub : {"designs", "patterns", "undo", "textures"}) {
        fs::create_directories(path + sub);
    }
    SetStartPath(path);
}

TestFolder::~TestFolder() {
    // With an error code remove_all reports a failure instead of throwing, which in a destructor
    // would end the test process.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

std::string ReadWholeFile(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return "";
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

std::string TestFolder::Read(const std::string& name) const { return ReadWholeFile(path + name); }

void TestFolder::Write(const std::string& name, const std::string& bytes) const {
    // Replaces an existing file; a subfolder in the name must already exist, as the stream creates
    // none.
    std::ofstream out(path + name, std::ios::binary);
    out << bytes;
}

bool TestFolder::Exists(const std::string& name) const { return fs::exists(path + name); }
