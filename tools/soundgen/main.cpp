// soundgen: makes the game's placeholder sounds from a manifest.
//   soundgen <manifest> <output folder>     write every listed file
//   soundgen --kinds                        list the known kinds
// The output is the same on every run (fixed seeds from the file names).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Manifest.h"
#include "Synth.h"
#include "WavFile.h"

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--kinds") {
        for (const auto& k : SoundGen::Kinds()) std::printf("%s\n", k.c_str());
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: soundgen <manifest> <output folder> | soundgen --kinds\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "soundgen: cannot read %s\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::vector<SoundGen::Entry> entries;
    std::vector<std::string> errors;
    if (!SoundGen::ParseManifest(text.str(), entries, errors)) {
        for (const auto& e : errors) std::fprintf(stderr, "soundgen: %s: %s\n", argv[1], e.c_str());
        return 1;
    }
    std::filesystem::path out = argv[2];
    int failed = 0;
    for (const auto& e : entries) {
        SoundGen::Sound sound;
        std::string error;
        if (!SoundGen::Synthesize(e.kind, e.seconds, SoundGen::SeedFor(e.file), sound, error) ||
            !SoundGen::WriteWav((out / e.file).string(), sound.channels, SoundGen::kRate, sound.samples, error)) {
            std::fprintf(stderr, "soundgen: %s: line %d (%s): %s\n", argv[1], e.line, e.file.c_str(), error.c_str());
            ++failed;
        }
    }
    if (failed) return 1;
    std::printf("soundgen: %zu sounds in %s\n", entries.size(), out.string().c_str());
    return 0;
}
