#pragma once
// The list of sounds to generate: one entry a line, "id file kind seconds"; '#' starts a comment.
#include <string>
#include <vector>

namespace SoundGen {

struct Entry {
    std::string id;    // the sound id the game configuration names (variants share it)
    std::string file;  // relative to the sounds folder, ending in .wav
    std::string kind;  // the recipe (Synth.h)
    float seconds = 0;
    int line = 0;
};

// Parses and checks the manifest text; false with every problem in errors ("line N: ...").
bool ParseManifest(const std::string& text, std::vector<Entry>& entries, std::vector<std::string>& errors);

}  // namespace SoundGen
