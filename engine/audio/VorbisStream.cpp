// The stb_vorbis pull decoder behind checked headers, a bounded memory arena and clamped samples.
#include "engine/audio/VorbisStream.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace zc {

namespace {

uint32_t ReadLe32(std::string_view bytes, size_t at) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

/// The three header packets (identification, comments, setup) joined across their Ogg pages; fewer
/// when the file ends or its pages are damaged before they are complete.
std::vector<std::string> HeaderPackets(std::string_view bytes) {
    std::vector<std::string> packets(1);
    constexpr size_t PageHeader = 27, Wanted = 3;
    for (size_t page = 0; packets.size() <= Wanted && page + PageHeader <= bytes.size();) {
        if (bytes.substr(page, 4) != "OggS") break;
        const size_t segments = static_cast<unsigned char>(bytes[page + 26]);
        size_t data = page + PageHeader + segments;
        if (data > bytes.size()) break;
        for (size_t segment = 0; segment < segments && packets.size() <= Wanted; ++segment) {
            const size_t lacing = static_cast<unsigned char>(bytes[page + PageHeader + segment]);
            if (data + lacing > bytes.size()) return {};
            packets.back().append(bytes.substr(data, lacing));
            data += lacing;
            if (lacing < 255) packets.emplace_back(); // a short segment ends its packet
        }
        page = data;
    }
    packets.pop_back(); // the one still open
    return packets;
}

bool IsHeader(std::string_view packet, char type, size_t minimumSize) {
    return packet.size() >= minimumSize && packet[0] == type && packet.substr(1, 6) == "vorbis";
}

std::string CheckIdentification(std::string_view packet) {
    if (!IsHeader(packet, 1, 30)) return "no Vorbis identification header";
    const int channels = static_cast<unsigned char>(packet[11]);
    const uint32_t rate = ReadLe32(packet, 12);
    if (channels < 1 || channels > 2) return "only mono or stereo Vorbis is supported";
    if (rate < 8000 || rate > 192000) return "sample rate " + std::to_string(rate) + " is out of range";
    return {};
}

/// Every length in the comment header must lie inside the packet, so none can ask for a huge buffer.
std::string CheckComments(std::string_view packet) {
    if (!IsHeader(packet, 3, 11)) return "no Vorbis comment header";
    size_t at = 7;
    const uint64_t vendor = ReadLe32(packet, at);
    at += 4;
    if (at + vendor + 4 > packet.size()) return "the comment header is damaged";
    at += vendor;
    const uint32_t count = ReadLe32(packet, at);
    at += 4;
    for (uint32_t i = 0; i < count; ++i) {
        if (at + 4 > packet.size()) return "the comment header is damaged";
        at += 4 + uint64_t(ReadLe32(packet, at));
        if (at > packet.size()) return "the comment header is damaged";
    }
    return {};
}

/// Reads the setup header's bit fields, least significant bit first.
class BitReader {
public:
    explicit BitReader(std::string_view bytes) : bytes_(bytes) {}
    uint32_t Read(int bits) {
        uint32_t value = 0;
        for (int i = 0; i < bits; ++i, ++bit_) {
            if (Overrun()) return 0;
            value |= uint32_t((static_cast<unsigned char>(bytes_[bit_ / 8]) >> (bit_ % 8)) & 1) << i;
        }
        return value;
    }
    void Skip(uint64_t bits) { bit_ += bits; }
    bool Overrun() const { return bit_ >= uint64_t(bytes_.size()) * 8; }

private:
    std::string_view bytes_;
    uint64_t bit_ = 0;
};

int BitsOf(uint32_t value) {
    int bits = 0;
    for (; value; value >>= 1)
        ++bits;
    return bits;
}

/// The largest r with r^dimensions <= entries, in whole numbers.
uint64_t LookupValues(uint64_t entries, uint32_t dimensions) {
    if (dimensions == 1) return entries;
    uint64_t r = 0;
    for (;; ++r) {
        uint64_t power = 1;
        for (uint32_t d = 0; d < dimensions && power <= entries; ++d)
            power *= r + 1;
        if (power > entries) return r;
    }
}

/// The longest codeword the decoder reads safely: it masks a codeword with (1 << length) - 1 in int,
/// which overflows at 31 bits (it refuses 32 itself).
constexpr uint32_t LongestCodeword = 30;
constexpr const char* CodewordTooLong = "a codebook of the setup header has codewords longer than 30 bits";

/// Walks the codebooks at the start of the setup header. The decoder turns a codebook of no
/// dimensions into a float beyond int range and overflows on codewords of 31 bits, so such a stream
/// is refused here.
std::string CheckCodebooks(std::string_view packet) {
    if (!IsHeader(packet, 5, 8)) return "no Vorbis setup header";
    BitReader bits(packet.substr(7));
    const uint32_t count = bits.Read(8) + 1;
    for (uint32_t book = 0; book < count && !bits.Overrun(); ++book) {
        if (bits.Read(24) != 0x564342) return "the setup header is damaged";
        const uint32_t dimensions = bits.Read(16);
        const uint32_t entries = bits.Read(24);
        if (dimensions == 0) return "a codebook of the setup header has no dimensions";
        if (bits.Read(1) == 0) { // unordered lengths, each maybe absent
            const bool sparse = bits.Read(1);
            for (uint32_t e = 0; e < entries && !bits.Overrun(); ++e) {
                if ((!sparse || bits.Read(1)) && bits.Read(5) + 1 > LongestCodeword) return CodewordTooLong;
            }
        } else { // runs of entries, each run one bit longer than the one before
            uint32_t length = bits.Read(5) + 1;
            for (uint32_t current = 0; current < entries && !bits.Overrun(); ++length) {
                const uint32_t run = bits.Read(BitsOf(entries - current));
                if (run > 0 && length > LongestCodeword) return CodewordTooLong;
                current += run;
            }
        }
        const uint32_t lookup = bits.Read(4);
        if (lookup > 2) return "the setup header is damaged";
        if (lookup == 0) continue;
        bits.Read(32); // minimum value
        bits.Read(32); // delta value
        const uint32_t valueBits = bits.Read(4) + 1;
        bits.Read(1); // sequence flag
        const uint64_t values =
            lookup == 1 ? LookupValues(entries, dimensions) : uint64_t(entries) * dimensions;
        bits.Skip(values * valueBits);
    }
    return bits.Overrun() ? "the setup header is cut" : "";
}

/// Checks the three headers before the decoder sees them, so a damaged or hostile header is refused
/// at once; empty when they are plausible (with the channels and rate in *info), else the reason.
std::string CheckHeaders(std::string_view bytes, VorbisInfo* info = nullptr) {
    if (bytes.substr(0, 4) != "OggS") return "not an Ogg file";
    const std::vector<std::string> packets = HeaderPackets(bytes);
    if (packets.size() < 3) return "the Vorbis headers are cut or damaged";
    for (const std::string& problem :
         {CheckIdentification(packets[0]), CheckComments(packets[1]), CheckCodebooks(packets[2])}) {
        if (!problem.empty()) return problem;
    }
    if (info) {
        info->channels = static_cast<unsigned char>(packets[0][11]);
        info->sampleRate = int(ReadLe32(packets[0], 12));
    }
    return {};
}

/// The Ogg page checksum (CRC-32, polynomial 0x04c11db7, most significant bit first).
uint32_t PageCrc(std::string_view page) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> entries{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int bit = 0; bit < 8; ++bit)
                r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            entries[i] = r;
        }
        return entries;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < page.size(); ++i) {
        // The checksum field itself (bytes 22 to 25) counts as zeros.
        const uint8_t byte = i >= 22 && i < 26 ? 0 : static_cast<unsigned char>(page[i]);
        crc = (crc << 8) ^ table[(crc >> 24) ^ byte];
    }
    return crc;
}

struct Page {
    size_t start = 0, end = 0;
    bool last = false; ///< flagged as the stream's last page
};

/// The first whole page with a right checksum at or after `from`, as the decoder looks for pages.
std::optional<Page> NextPage(std::string_view bytes, size_t from) {
    constexpr size_t HeaderSize = 27;
    for (size_t at = bytes.find("OggS", from); at != std::string_view::npos;
         at = bytes.find("OggS", at + 1)) {
        if (at + HeaderSize > bytes.size()) return std::nullopt;
        if (bytes[at + 4] != 0) continue; // only version 0 exists
        const size_t segments = static_cast<unsigned char>(bytes[at + 26]);
        if (at + HeaderSize + segments > bytes.size()) continue;
        size_t end = at + HeaderSize + segments;
        for (size_t segment = 0; segment < segments; ++segment)
            end += static_cast<unsigned char>(bytes[at + HeaderSize + segment]);
        if (end > bytes.size() || PageCrc(bytes.substr(at, end - at)) != ReadLe32(bytes, at + 22)) continue;
        return Page{at, end, (static_cast<unsigned char>(bytes[at + 5]) & 0x04) != 0};
    }
    return std::nullopt;
}

/// Frames of the whole stream: the position of its last page, searched for from 64 KiB before the
/// end (a page is shorter), as the decoder finds it; 0 when unknown.
int64_t LengthFromLastPage(std::string_view bytes) {
    constexpr size_t Window = 65536;
    std::optional<Page> page = NextPage(bytes, bytes.size() > Window ? bytes.size() - Window : 0);
    if (!page) return 0;
    for (std::optional<Page> next = page; !page->last && (next = NextPage(bytes, page->end));)
        page = next;
    const uint64_t position =
        uint64_t(ReadLe32(bytes, page->start + 6)) | (uint64_t(ReadLe32(bytes, page->start + 10)) << 32);
    // The decoder counts in 32 bits: larger positions saturate, and all ones means unknown.
    if (position == ~uint64_t{0} || position == 0xffffffffu) return 0;
    return int64_t(std::min<uint64_t>(position, 0xfffffffeu));
}

/// Empty when the bytes may go to the decoder, else the reason.
std::string CheckStream(std::string_view bytes, VorbisInfo* info = nullptr) {
    if (bytes.size() > size_t(INT_MAX)) return "file too large";
    return CheckHeaders(bytes, info);
}

} // namespace

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string_view bytes, std::string* error) {
    if (std::string problem = CheckStream(bytes); !problem.empty()) {
        if (error) *error = problem;
        return nullptr;
    }
    std::unique_ptr<char[]> arena(new char[ArenaBytes]); // not zero-filled: the decoder sets what it takes
    const stb_vorbis_alloc memory{arena.get(), ArenaBytes};
    int code = 0;
    stb_vorbis* decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 int(bytes.size()), &code, &memory);
    if (!decoder) {
        if (error) {
            *error = code == VORBIS_outofmem
                         ? "the headers ask for more decoder memory than a clip may use"
                         : "not a readable Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
        }
        return nullptr;
    }
    return std::unique_ptr<VorbisStream>(new VorbisStream(std::move(arena), decoder));
}

std::optional<VorbisInfo> VorbisStream::Probe(std::string_view bytes, std::string* error) {
    VorbisInfo info;
    if (std::string problem = CheckStream(bytes, &info); !problem.empty()) {
        if (error) *error = problem;
        return std::nullopt;
    }
    info.lengthFrames = LengthFromLastPage(bytes);
    return info;
}

VorbisStream::VorbisStream(std::unique_ptr<char[]> arena, stb_vorbis* decoder)
    : arena_(std::move(arena)), decoder_(decoder) {
    stb_vorbis_info info = stb_vorbis_get_info(decoder_);
    channels_ = info.channels;
    sampleRate_ = int(info.sample_rate);
    lengthFrames_ = stb_vorbis_stream_length_in_samples(decoder_);
    stb_vorbis_seek_start(decoder_);
}

VorbisStream::~VorbisStream() {
    stb_vorbis_close(decoder_);
}

int VorbisStream::Read(int16_t* out, int maxFrames) {
    // The decoder's own 16-bit conversion overflows on the wild values a damaged stream decodes to,
    // so it hands over floats and they are clamped here, rounded the same way.
    floats_.resize(size_t(maxFrames) * size_t(channels_));
    const int frames =
        stb_vorbis_get_samples_float_interleaved(decoder_, channels_, floats_.data(), maxFrames * channels_);
    for (size_t i = 0; i < size_t(frames) * size_t(channels_); ++i) {
        const float sample = std::isnan(floats_[i]) ? 0.0f : std::clamp(floats_[i], -1.0f, 1.0f);
        out[i] = int16_t(std::clamp(std::lrint(sample * 32768.0f), -32768L, 32767L));
    }
    return frames;
}

void VorbisStream::Rewind() {
    stb_vorbis_seek_start(decoder_);
}

} // namespace zc
