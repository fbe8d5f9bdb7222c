#pragma once
// Ogg Vorbis decoding (stb_vorbis lives in VorbisDecode.cpp only).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// Decodes a whole Ogg Vorbis file image into interleaved floats; false with the reason in error.
bool DecodeVorbis(const uint8_t* data, size_t size, int& channels, int& frequency, std::vector<float>& interleaved,
                  std::string& error);

}  // namespace Engine
