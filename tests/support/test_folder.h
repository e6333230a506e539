// A temporary program folder for one test: GetStartPath points at it, and it holds the data
// folders the build makes ("designs", "patterns", "undo", "textures"). Removed at the end.
#pragma once

#include <string>

struct TestFolder {
    TestFolder();
    ~TestFolder();
    std::string path;  // with a trailing "/"
    // The whole content of a file below the folder ("" when it does not exist).
    std::string Read(const std::string& name) const;
    void Write(const std::string& name, const std::string& bytes) const;
    bool Exists(const std::string& name) const;
};

// The whole content of a file ("" when it does not exist).
std::string ReadWholeFile(const std::string& path);
