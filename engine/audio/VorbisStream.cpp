// Thin ownership wrapper over the stb_vorbis pull decoder.
#include "engine/audio/VorbisStream.h"

#include <climits>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace zc {

std::unique_ptr<VorbisStream> VorbisStream::Open(std::string_view bytes, std::string* error) {
    if (bytes.size() > size_t(INT_MAX)) {
        if (error) *error = "file too large";
        return nullptr;
    }
    int code = 0;
    stb_vorbis* decoder = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                 int(bytes.size()), &code, nullptr);
    if (!decoder) {
        if (error) *error = "not a readable Ogg Vorbis stream (decoder error " + std::to_string(code) + ")";
        return nullptr;
    }
    return std::unique_ptr<VorbisStream>(new VorbisStream(decoder));
}

VorbisStream::VorbisStream(stb_vorbis* decoder) : decoder_(decoder) {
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
    return stb_vorbis_get_samples_short_interleaved(decoder_, channels_, out, maxFrames * channels_);
}

void VorbisStream::Rewind() {
    stb_vorbis_seek_start(decoder_);
}

} // namespace zc
