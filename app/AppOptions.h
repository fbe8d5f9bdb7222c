#pragma once
// Command line of the game executable.
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    std::string assetsRoot = "assets";
    std::string dataDir;          // default: the user's data folder
    std::string scene;            // start scene name; default: the build list's start
    bool headless = false;
    int frames = -1;              // -1: until quit
    std::string screenshot;       // save a PNG after the frames and exit
    int width = 1280, height = 720;
    std::string backendUrl;       // both backend kits and the ping host use it in place of their own
    bool showHelp = false;
};

// Parses argv; returns an error message on bad input.
std::optional<std::string> ParseAppOptions(const std::vector<std::string>& args, AppOptions& out);
const char* AppUsage();
