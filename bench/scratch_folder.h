// A program folder of its own for one benchmark: a new temporary folder holding the built images
// and the empty data folders, so no benchmark reads another's undo files or settings.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::string MakeScratchProgramFolder(const char* name) {
    namespace fs = std::filesystem;
    std::string pattern = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return "";
    fs::path folder(pattern);
    for (const char* sub : {"undo", "textures", "designs", "patterns"})
        fs::create_directories(folder / sub);
    std::string from = std::string(SPINDORA_PROGRAM_DIR) + "/";
    for (const char* file :
         {"3Dwindowbuttons4.bmp", "frontwindowbuttons.bmp", "textures/defaultwoodtexture.jpg"})
        fs::copy_file(from + file, folder / file, fs::copy_options::overwrite_existing);
    return folder.string() + "/";
}

// Removes a folder made by MakeScratchProgramFolder.
inline void RemoveScratchProgramFolder(const std::string& folder) {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
}
