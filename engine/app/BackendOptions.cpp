/*
 * Walks the arguments once, writing each recognised option straight into the caller's struct and
 * handing the others on if a list was given. The first bad value ends the walk with earlier
 * options already stored, so the struct is complete only after true.
 */
#include "engine/app/BackendOptions.h"

#include <charconv>
#include <cstring>

namespace Engine {

namespace {
// from_chars takes no leading blank or plus sign and stops at the first character it cannot use.
// Requiring it to reach the end makes "12px" a bad value.
template <class T>
bool Number(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [p, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && p == end;
}
}  // namespace

bool BackendOptions::Parse(int argc, const char* const* argv, BackendOptions& out, std::vector<std::string>* rest,
                           std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    bool framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Moves i onto the value, so the loop does not read it again as an option.
        auto value = [&](const char*& v) {
            if (i + 1 >= argc) return false;
            v = argv[++i];
            return true;
        };
        const char* v = nullptr;
        if (a == "--screenshot") {
            if (!value(v) || !*v) return fail("--screenshot needs a file name");
            out.screenshotPath = v;
        } else if (a == "--frames") {
            if (!value(v) || !Number(v, out.frames) || out.frames < 1) return fail("--frames needs a count of 1 or more");
            framesGiven = true;
        } else if (a == "--width") {
            if (!value(v) || !Number(v, out.width) || out.width < 1) return fail("--width needs a positive number");
        } else if (a == "--height") {
            if (!value(v) || !Number(v, out.height) || out.height < 1) return fail("--height needs a positive number");
        } else if (a == "--fixed-dt") {
            if (!value(v) || !Number(v, out.fixedFrameTime) || out.fixedFrameTime < 0)
                return fail("--fixed-dt needs seconds (0 or more)");
        } else if (a == "--vsync") {
            out.vsync = true;
        } else if (a == "--fullscreen") {
            out.fullScreen = true;
        } else if (rest) {
            rest->push_back(a);
        }
    }
    // --screenshot alone turns the default of -1 into one frame; with --frames 5 the fifth is
    // saved.
    if (!out.screenshotPath.empty() && !framesGiven && out.frames < 1) out.frames = 1;
    return true;
}

}  // namespace Engine
