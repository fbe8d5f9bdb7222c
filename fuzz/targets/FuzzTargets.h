#pragma once
// The loaders under the fuzzer, one entry per target. The libFuzzer programs call these, and the
// test suite replays every kept crash input through them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Fuzz {

using Target = void (*)(const uint8_t* data, size_t size);

// A scene or template document built and activated over the game's registered types.
void SceneLoader(const uint8_t* data, size_t size);
// A document read into each of the game's configuration records.
void Records(const uint8_t* data, size_t size);
// A localisation table (the CSV reader and the term table on top of it).
void CsvTable(const uint8_t* data, size_t size);
// The JSON helpers: parse, write back, read into a settings record.
void JsonHelpers(const uint8_t* data, size_t size);
// A backend reply read by the kit's request types, the secret mask and the referrer parser.
void Replies(const uint8_t* data, size_t size);

struct Entry {
    const char* name;  // as ./fuzz names it
    Target run;
};
const std::vector<Entry>& Targets();

}  // namespace Fuzz
