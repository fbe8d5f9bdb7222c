#pragma once
// A minimal Ogg Vorbis encoder for tests: valid headers (one two-entry codebook, a floor 1
// with no partitions, an empty residue, one short-block mode) and audio packets whose floors
// are all unused, so the stream decodes to silence of the requested channels, rate and length.
// No Vorbis encoder is installed here; this is enough to test the decoder's plumbing.
#include <cstdint>
#include <string>
#include <vector>

namespace AudioTest {

class BitWriter {
public:
    // Vorbis packs bits least significant first.
    void Put(uint32_t value, int bits) {
        for (int i = 0; i < bits; ++i) {
            if (bit_ == 0) bytes_.push_back(0);
            if ((value >> i) & 1u) bytes_.back() = static_cast<uint8_t>(bytes_.back() | (1u << bit_));
            bit_ = (bit_ + 1) & 7;
        }
    }
    void Bytes(const std::string& s) {
        for (char c : s) Put(static_cast<uint8_t>(c), 8);
    }
    std::vector<uint8_t> Take() { return std::move(bytes_); }

private:
    std::vector<uint8_t> bytes_;
    int bit_ = 0;
};

inline uint32_t OggCrc(const std::vector<uint8_t>& data) {
    uint32_t crc = 0;
    for (uint8_t b : data) {
        crc ^= static_cast<uint32_t>(b) << 24;
        for (int i = 0; i < 8; ++i) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
    }
    return crc;
}

// One Ogg page holding whole packets (each shorter than 255 bytes times the segments left).
inline std::vector<uint8_t> OggPage(const std::vector<std::vector<uint8_t>>& packets, uint8_t flags, int64_t granule,
                                    uint32_t sequence) {
    std::vector<uint8_t> segments, body;
    for (const auto& p : packets) {
        size_t n = p.size();
        while (n >= 255) {
            segments.push_back(255);
            n -= 255;
        }
        segments.push_back(static_cast<uint8_t>(n));
        body.insert(body.end(), p.begin(), p.end());
    }
    std::vector<uint8_t> page = {'O', 'g', 'g', 'S', 0, flags};
    for (int i = 0; i < 8; ++i) page.push_back(static_cast<uint8_t>(static_cast<uint64_t>(granule) >> (8 * i)));
    const uint32_t serial = 0x1234;
    for (int i = 0; i < 4; ++i) page.push_back(static_cast<uint8_t>(serial >> (8 * i)));
    for (int i = 0; i < 4; ++i) page.push_back(static_cast<uint8_t>(sequence >> (8 * i)));
    for (int i = 0; i < 4; ++i) page.push_back(0);  // CRC, filled below
    page.push_back(static_cast<uint8_t>(segments.size()));
    page.insert(page.end(), segments.begin(), segments.end());
    page.insert(page.end(), body.begin(), body.end());
    uint32_t crc = OggCrc(page);
    for (int i = 0; i < 4; ++i) page[22 + i] = static_cast<uint8_t>(crc >> (8 * i));
    return page;
}

// samples must stay below 128 × 250 (all audio packets go on one page).
inline std::vector<uint8_t> SilentVorbis(int channels, int rate, int samples) {
    BitWriter id;
    id.Put(1, 8);
    id.Bytes("vorbis");
    id.Put(0, 32);  // version
    id.Put(static_cast<uint32_t>(channels), 8);
    id.Put(static_cast<uint32_t>(rate), 32);
    id.Put(0, 32);
    id.Put(0, 32);
    id.Put(0, 32);
    id.Put(8, 4);  // short blocks of 256
    id.Put(8, 4);  // long blocks of 256 (never used)
    id.Put(1, 1);

    BitWriter comment;
    comment.Put(3, 8);
    comment.Bytes("vorbis");
    const std::string vendor = "test";
    comment.Put(static_cast<uint32_t>(vendor.size()), 32);
    comment.Bytes(vendor);
    comment.Put(0, 32);
    comment.Put(1, 1);

    BitWriter setup;
    setup.Put(5, 8);
    setup.Bytes("vorbis");
    setup.Put(0, 8);          // one codebook
    setup.Put(0x564342, 24);  // sync
    setup.Put(1, 16);         // dimensions
    setup.Put(2, 24);         // entries
    setup.Put(0, 1);          // not ordered
    setup.Put(0, 1);          // not sparse
    setup.Put(0, 5);          // entry lengths 1 and 1
    setup.Put(0, 5);
    setup.Put(0, 4);   // no lookup
    setup.Put(0, 6);   // one time-domain transform
    setup.Put(0, 16);
    setup.Put(0, 6);   // one floor
    setup.Put(1, 16);  // floor type 1
    setup.Put(0, 5);   // no partitions
    setup.Put(0, 2);   // multiplier 1
    setup.Put(8, 4);   // range bits
    setup.Put(0, 6);   // one residue
    setup.Put(0, 16);  // type 0
    setup.Put(0, 24);  // begin
    setup.Put(0, 24);  // end
    setup.Put(0, 24);  // partition size 1
    setup.Put(0, 6);   // one classification
    setup.Put(0, 8);   // class book 0
    setup.Put(0, 3);   // no cascade books
    setup.Put(0, 1);
    setup.Put(0, 6);   // one mapping
    setup.Put(0, 16);  // type 0
    setup.Put(0, 1);   // one submap
    setup.Put(0, 1);   // no coupling
    setup.Put(0, 2);   // reserved
    setup.Put(0, 8);   // submap: time, floor 0, residue 0
    setup.Put(0, 8);
    setup.Put(0, 8);
    setup.Put(0, 6);   // one mode
    setup.Put(0, 1);   // short blocks
    setup.Put(0, 16);
    setup.Put(0, 16);
    setup.Put(0, 8);   // mapping 0
    setup.Put(1, 1);   // framing

    // Every packet after the first yields 128 samples; the last page's granule trims the end.
    int packets = (samples + 127) / 128 + 1;
    std::vector<std::vector<uint8_t>> audio;
    for (int i = 0; i < packets; ++i) {
        BitWriter p;
        p.Put(0, 1);  // audio packet (one mode: no mode bits)
        for (int c = 0; c < channels; ++c) p.Put(0, 1);  // floor unused: silence
        audio.push_back(p.Take());
    }
    std::vector<uint8_t> out;
    auto append = [&out](const std::vector<uint8_t>& page) { out.insert(out.end(), page.begin(), page.end()); };
    append(OggPage({id.Take()}, 0x02, 0, 0));
    append(OggPage({comment.Take(), setup.Take()}, 0x00, 0, 1));
    append(OggPage(audio, 0x04, samples, 2));
    return out;
}

}  // namespace AudioTest
