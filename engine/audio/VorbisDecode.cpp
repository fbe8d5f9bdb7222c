/*
 * Turns an Ogg Vorbis image held in memory into one list of interleaved float samples. The stream
 * is opened from the buffer, its channel count and rate are read, blocks are pulled until no more
 * frames come, and the amount decoded is then compared with the length found in the stream. Each
 * return after a successful open closes the decoder first.
 */
#include "engine/audio/VorbisDecode.h"

#include <climits>

// The implementation of stb_vorbis, compiled once here.
#include <stb_vorbis.h>

namespace Engine {

namespace {
const char* VorbisErrorText(int e) {
    switch (e) {
        case VORBIS_outofmem: return "out of memory";
        case VORBIS_unexpected_eof: return "the file ends early";
        case VORBIS_invalid_setup: return "invalid setup header";
        case VORBIS_invalid_stream: return "invalid stream";
        case VORBIS_missing_capture_pattern: return "not an Ogg stream";
        case VORBIS_invalid_stream_structure_version: return "unsupported Ogg version";
        case VORBIS_invalid_first_page: return "invalid first page";
        case VORBIS_bad_packet_type: return "bad packet type";
        case VORBIS_cant_find_last_page: return "cannot find the last page";
        case VORBIS_seek_failed: return "seek failed";
        case VORBIS_ogg_skeleton_not_supported: return "Ogg skeleton streams are not supported";
        case VORBIS_feature_not_supported: return "uses a Vorbis feature that is not supported";
        default: return "cannot be decoded";
    }
}
}  // namespace

bool DecodeVorbis(const uint8_t* data, size_t size, int& channels, int& frequency, std::vector<float>& interleaved,
                  std::string& error) {
    // stb_vorbis takes the length as an int, so a larger size would change value in the cast
    // below.
    if (size > static_cast<size_t>(INT_MAX)) {
        error = "Ogg file too large";
        return false;
    }
    int err = 0;
    stb_vorbis* v = stb_vorbis_open_memory(data, static_cast<int>(size), &err, nullptr);
    if (!v) {
        error = std::string("Ogg Vorbis: ") + VorbisErrorText(err);
        return false;
    }
    stb_vorbis_info info = stb_vorbis_get_info(v);
    channels = info.channels;
    frequency = static_cast<int>(info.sample_rate);
    if (channels <= 0 || frequency <= 0) {
        stb_vorbis_close(v);
        error = "Ogg Vorbis: no channels or no sample rate";
        return false;
    }
    interleaved.clear();
    unsigned int total = stb_vorbis_stream_length_in_samples(v);
    // The length is only a hint for reserving and comes from the file, so from 2^28 frames up
    // nothing is reserved and the vector grows as samples arrive.
    if (total > 0 && total < (1u << 28)) interleaved.reserve(static_cast<size_t>(total) * channels);
    // Room for 4096 frames: with 2 channels this is 8192 floats. The decoder is given the float
    // count but returns frames per channel, hence the multiplication when appending.
    std::vector<float> chunk(4096 * static_cast<size_t>(channels));
    for (;;) {
        int frames = stb_vorbis_get_samples_float_interleaved(v, channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        interleaved.insert(interleaved.end(), chunk.begin(), chunk.begin() + static_cast<ptrdiff_t>(frames) * channels);
    }
    // The error must be read before the close frees the decoder. A failure from here on leaves the
    // samples decoded so far in the output.
    int late = stb_vorbis_get_error(v);
    stb_vorbis_close(v);
    if (late != VORBIS__no_error && late != VORBIS_need_more_data) {
        error = std::string("Ogg Vorbis: ") + VorbisErrorText(late);
        return false;
    }
    // The decoder stops quietly at a damaged page; the last page's position tells what was due.
    size_t decoded = interleaved.size() / static_cast<size_t>(channels);
    if (total > 0 && decoded < total) {
        error = "Ogg Vorbis: the file ends early (" + std::to_string(decoded) + " of " + std::to_string(total) +
                " samples decoded)";
        return false;
    }
    return true;
}

}  // namespace Engine
