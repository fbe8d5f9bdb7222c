/*
 * Turns the command line into an AppOptions and hands back either nothing or a message for the
 * user. One pass goes left to right over the arguments, and options that take a value consume the
 * argument after them. The pass stops at the first bad argument with the fields set so far left
 * changed, so a caller should drop the options when a message comes back.
 */
#include "AppOptions.h"

#include <charconv>

namespace {
// The whole string has to be a number: "30" passes, while "30x" and "" fail, as does a value too
// large for int.
bool ToInt(const std::string& s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

const char* AppUsage() {
    return "usage: hidehouse [--assets DIR] [--data-dir DIR] [--scene NAME] [--headless] [--frames N]\n"
           "                 [--screenshot FILE.png] [--size WxH] [--backend-url URL]\n";
}

std::optional<std::string> ParseAppOptions(const std::vector<std::string>& args, AppOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--help" || a == "-h") o.showHelp = true;
        else if (a == "--headless") o.headless = true;
        else if (a == "--assets") {
            if (!value(o.assetsRoot)) return "--assets needs a folder";
        } else if (a == "--data-dir") {
            if (!value(o.dataDir)) return "--data-dir needs a folder";
        } else if (a == "--scene") {
            if (!value(o.scene)) return "--scene needs a scene name";
        } else if (a == "--screenshot") {
            if (!value(o.screenshot)) return "--screenshot needs a file name";
        } else if (a == "--frames") {
            if (!value(v) || !ToInt(v, o.frames) || o.frames < 1) return "--frames needs a positive number";
        } else if (a == "--backend-url") {
            if (!value(o.backendUrl) || (o.backendUrl.rfind("http://", 0) != 0 && o.backendUrl.rfind("https://", 0) != 0))
                return "--backend-url needs an http:// or https:// address";
        } else if (a == "--size") {
            // For "1280x720" x is 4, so the width is read from "1280" and the height from "720"; a
            // missing value takes the npos path to the same message.
            auto x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ToInt(v.substr(0, x), o.width) || !ToInt(v.substr(x + 1), o.height) ||
                o.width < 64 || o.height < 64)
                return "--size needs WxH, e.g. 1280x720";
        } else {
            return "unknown option '" + a + "'";
        }
    }
    // Done after the pass, so the order of --screenshot and --frames does not matter; a given
    // --frames 5 stays 5.
    if (!o.screenshot.empty() && o.frames < 0) o.frames = 30;
    return std::nullopt;
}
