/*
 * Turns manifest text into checked Entry records, one line at a time. A line loses its comment, is
 * split on whitespace and goes through the checks in order; the first one it fails is reported and
 * the line skipped. Good lines are appended even when others fail, so the return value tells
 * whether the text is usable.
 */
#include "Manifest.h"

#include <cmath>
#include <set>
#include <sstream>

#include "Synth.h"

namespace SoundGen {

namespace {
// Refuses empty, "." and ".." segments: "doors/open.wav" passes, "../open.wav" and "a//b.wav" do
// not.
bool SafeRelativePath(const std::string& f) {
    if (f.empty() || f.front() == '/' || f.find('\\') != std::string::npos) return false;
    std::stringstream parts(f);
    std::string part;
    while (std::getline(parts, part, '/'))
        if (part.empty() || part == "." || part == "..") return false;
    return true;
}
}  // namespace

bool ParseManifest(const std::string& text, std::vector<Entry>& entries, std::vector<std::string>& errors) {
    std::istringstream in(text);
    std::string raw;
    std::set<std::string> files;
    int lineNo = 0;
    // The caller's vector may already hold errors, so success means this call added none.
    size_t before = errors.size();
    while (std::getline(in, raw)) {
        ++lineNo;
        if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
        std::istringstream fields(raw);
        std::vector<std::string> f;
        for (std::string w; fields >> w;) f.push_back(w);
        if (f.empty()) continue;
        auto fail = [&](const std::string& why) { errors.push_back("line " + std::to_string(lineNo) + ": " + why); };
        if (f.size() != 4) {
            fail("expected 'id file kind seconds', found " + std::to_string(f.size()) + " fields");
            continue;
        }
        Entry e;
        e.id = f[0];
        e.file = f[1];
        e.kind = f[2];
        e.line = lineNo;
        // The length test must precede the compare, whose start would wrap around for names under
        // four characters.
        if (!SafeRelativePath(e.file) || e.file.size() < 5 || e.file.compare(e.file.size() - 4, 4, ".wav") != 0) {
            fail("file '" + e.file + "' must be a relative path ending in .wav");
            continue;
        }
        // The name is claimed here, even if a later check rejects the line.
        if (!files.insert(e.file).second) {
            fail("file '" + e.file + "' is listed twice");
            continue;
        }
        if (!KnownKind(e.kind)) {
            fail("unknown kind '" + e.kind + "'");
            continue;
        }
        char* end = nullptr;
        double s = std::strtod(f[3].c_str(), &end);
        // "1.5s" leaves text at end; isfinite catches nan, which passes both range comparisons.
        if (!end || *end != '\0' || !std::isfinite(s) || s <= 0 || s > 60) {
            fail("seconds '" + f[3] + "' must be a number above 0 and at most 60");
            continue;
        }
        e.seconds = static_cast<float>(s);
        entries.push_back(e);
    }
    return errors.size() == before;
}

}  // namespace SoundGen
