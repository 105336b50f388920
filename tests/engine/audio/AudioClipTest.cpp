// Clip decoding (WAV, OGG, streamed OGG) and loading a folder of clips.
#include "engine/audio/AudioClip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioTestSupport.h"
#include "engine/audio/VorbisStream.h"
#include "engine/core/Log.h"

namespace zc {
namespace {

using test::MakeWav;
using test::WavFormat;

// Fixtures (tests/engine/audio/fixtures): Blip.ogg is 0.5 s of 440 Hz, mono 44.1 kHz;
// LongTune.ogg is 12 s of 220 Hz, stereo 22.05 kHz (made with sox and oggenc).

TEST(AudioClip, DecodesPcmWav) {
    struct Case {
        WavFormat wav;
        float length;
    };
    for (const Case& c : {Case{{.channels = 1, .sampleRate = 8000, .frames = 4000}, 0.5f},
                          Case{{.channels = 2, .sampleRate = 44100, .frames = 44100}, 1.0f}}) {
        std::string error;
        AudioClipPtr clip = AudioClip::FromWav("Tick", MakeWav(c.wav), &error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Name(), "Tick");
        EXPECT_EQ(clip->Channels(), c.wav.channels);
        EXPECT_EQ(clip->SampleRate(), c.wav.sampleRate);
        EXPECT_FLOAT_EQ(clip->Length(), c.length);
        EXPECT_FALSE(clip->IsStreamed());
        EXPECT_EQ(clip->Samples().size(), size_t(c.wav.frames * c.wav.channels));
    }
}

TEST(AudioClip, ReadsWavSamplesLittleEndianAfterOtherChunks) {
    std::string wav = MakeWav({.channels = 1, .sampleRate = 8000, .frames = 2});
    // An odd-sized "LIST" chunk (with its pad byte) between fmt and data must be skipped.
    wav.insert(36, std::string("LIST\x03\x00\x00\x00", 8) + "abc" + std::string(1, '\0'));
    std::string error;
    AudioClipPtr clip = AudioClip::FromWav("x", wav, &error);
    ASSERT_TRUE(clip) << error;
    ASSERT_EQ(clip->Samples().size(), 2u);
    EXPECT_EQ(clip->Samples()[0], int16_t(0x0700));
    EXPECT_EQ(clip->Samples()[1], int16_t(0x150E));
}

TEST(AudioClip, RejectsDamagedOrUnsupportedWav) {
    std::string good = MakeWav({});
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::vector<Case> cases = {
        {"empty", ""},
        {"not RIFF", "RIFX" + good.substr(4)},
        {"8-bit", MakeWav({.bitsPerSample = 8})},
        {"float", MakeWav({.formatTag = 3})},
        {"three channels", MakeWav({.channels = 3})},
        {"zero sample rate", MakeWav({.sampleRate = 0})},
        {"no data chunk", good.substr(0, 36)},
        {"truncated fmt chunk", good.substr(0, 26)},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav("x", c.bytes, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

TEST(AudioClip, DecodesShortOggWhole) {
    std::string error;
    const std::string bytes = test::ReadFixture("Blip.ogg");
    AudioClipPtr clip = AudioClip::FromOgg("Blip", bytes, &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->Channels(), 1);
    EXPECT_EQ(clip->SampleRate(), 44100);
    EXPECT_NEAR(clip->Length(), 0.5f, 0.01f);
    EXPECT_FALSE(clip->IsStreamed());
    EXPECT_FALSE(clip->OpenStream());
    // Decoded on first use, the samples are the stream's, whole.
    auto stream = VorbisStream::Open(bytes, nullptr);
    ASSERT_TRUE(stream);
    std::vector<int16_t> direct(size_t(clip->Frames()) + 1);
    direct.resize(size_t(stream->Read(direct.data(), int(direct.size()))));
    EXPECT_EQ(int64_t(direct.size()), clip->Frames());
    EXPECT_EQ(clip->Samples(), direct);
}

TEST(AudioClip, StreamsLongOggFromItsBytes) {
    std::string error;
    AudioClipPtr clip = AudioClip::FromOgg("LongTune", test::ReadFixture("LongTune.ogg"), &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_TRUE(clip->IsStreamed());
    EXPECT_TRUE(clip->Samples().empty());
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_NEAR(clip->Length(), 12.0f, 0.01f);

    // Two streams decode independently, and rewinding yields the same frames again.
    auto first = clip->OpenStream();
    auto second = clip->OpenStream();
    ASSERT_TRUE(first && second);
    std::vector<int16_t> chunk(4096 * 2);
    int64_t total = 0;
    for (int got; (got = first->Read(chunk.data(), 4096)) > 0;)
        total += got;
    EXPECT_EQ(total, clip->Frames());
    std::vector<int16_t> a(512 * 2), b(512 * 2);
    first->Rewind();
    ASSERT_EQ(first->Read(a.data(), 512), 512);
    ASSERT_EQ(second->Read(b.data(), 512), 512);
    EXPECT_EQ(a, b);
}

// The length read from the last page without setting a decoder up is the decoder's own, also when
// the file is cut or its last page damaged: the silent device times sounds by it. The game's music
// is longer than the 64 KiB searched back from the end.
TEST(VorbisStream, ProbeReadsTheLengthTheDecoderReads) {
    const std::string tune = test::ReadFixture("LongTune.ogg");
    const std::string previousRoot = Assets::Root();
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    const std::string music = Assets::ReadFile("音效/FightMusic.ogg").value_or("");
    Assets::SetRoot(previousRoot);
    std::string badChecksum = tune;
    badChecksum[tune.rfind("OggS") + 22] ^= 0x5a;
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"short", test::ReadFixture("Blip.ogg")},        {"long", tune},
        {"first half", tune.substr(0, tune.size() / 2)}, {"last byte cut", tune.substr(0, tune.size() - 1)},
        {"last page's checksum wrong", badChecksum},     {"the game's music", music},
    };
    for (const Case& c : cases) {
        if (c.bytes.empty()) continue; // no music in the assets yet
        std::optional<VorbisInfo> info = VorbisStream::Probe(c.bytes, nullptr);
        std::unique_ptr<VorbisStream> stream = VorbisStream::Open(c.bytes, nullptr);
        ASSERT_TRUE(info && stream) << c.what;
        EXPECT_EQ(info->channels, stream->Channels()) << c.what;
        EXPECT_EQ(info->sampleRate, stream->SampleRate()) << c.what;
        EXPECT_EQ(info->lengthFrames, stream->LengthFrames()) << c.what;
    }
}

// The header checks refuse what the decoder cannot read safely, and nothing a real encoder writes:
// every clip of the game opens, and a codebook with 31-bit codewords (the decoder's masks overflow)
// is refused with its reason.
TEST(VorbisStream, HeaderChecksPassEveryGameClipAndRefuseOverlongCodewords) {
    const std::filesystem::path clips = std::filesystem::path(ZC_TEST_ASSETS_DIR) / "音效";
    int opened = 0;
    for (const auto& file : std::filesystem::directory_iterator(clips)) {
        if (file.path().extension() != ".ogg") continue;
        std::ifstream in(file.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        EXPECT_NE(VorbisStream::Open(bytes, &error), nullptr) << file.path() << ": " << error;
        ++opened;
    }
    EXPECT_GT(opened, 0);
    std::ifstream in(std::filesystem::path(ZC_TEST_SOURCE_DIR) /
                         "tests/fuzz/regressions/OggClip/codeword-of-31-bits.ogg",
                     std::ios::binary);
    const std::string overlong((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(overlong.empty());
    std::string error;
    EXPECT_EQ(VorbisStream::Open(overlong, &error), nullptr);
    EXPECT_NE(error.find("longer than 30 bits"), std::string::npos) << error;
}

TEST(AudioClip, RejectsDamagedOgg) {
    std::string ogg = test::ReadFixture("Blip.ogg");
    for (const std::string& bytes : {std::string(), std::string("OggS not really"), ogg.substr(0, 60)}) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromOgg("x", bytes, &error));
        EXPECT_FALSE(error.empty());
    }
}

// Header values that would make the decoder allocate or compute without bound are refused before
// it runs, each with its reason. Offsets are those of the fixture's first two pages.
TEST(AudioClip, RefusesImplausibleOggHeaders) {
    const std::string ogg = test::ReadFixture("Blip.ogg");
    ASSERT_EQ(ogg.substr(28, 7), "\x01vorbis");
    ASSERT_EQ(ogg.substr(100, 7), "\x03vorbis");
    struct Case {
        size_t at;
        uint32_t value;
        int bytes;
        const char* reason;
    };
    const Case cases[] = {
        {39, 6, 1, "only mono or stereo"},
        {39, 0, 1, "only mono or stereo"},
        {40, 4000, 4, "sample rate 4000 is out of range"},
        {40, 400000, 4, "sample rate 400000 is out of range"},
        {107, 0x7fffffff, 4, "the comment header is damaged"},
    };
    for (const Case& c : cases) {
        std::string bytes = ogg;
        std::string value;
        test::PutLe(value, c.value, c.bytes);
        bytes.replace(c.at, size_t(c.bytes), value);
        std::string error;
        EXPECT_FALSE(AudioClip::FromOgg("x", bytes, &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

struct LogCapture {
    LogCapture() {
        previous = Log::SetSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { Log::SetSink(previous); }
    Log::Sink previous;
    std::vector<std::string> lines;
};

TEST(LoadClipsFromFolder, LoadsInNameOrderAndSkipsOthersWithOneLineEach) {
    test::TempAssets assets;
    assets.Write("音效/Boom.wav", MakeWav({}));
    assets.Write("音效/Banana rifle.ogg", test::ReadFixture("Blip.ogg"));
    assets.Write("音效/Cracked.ogg", "OggS broken");
    assets.Write("音效/readme.txt", "notes");
    assets.Write("音效/LongTune.OGG", test::ReadFixture("LongTune.ogg"));
    std::filesystem::create_directories(std::filesystem::path(Assets::Root()) / "音效/sub.wav");

    LogCapture log;
    std::vector<AudioClipPtr> clips = LoadClipsFromFolder("音效");

    std::vector<std::string> names;
    for (const auto& clip : clips)
        names.push_back(clip->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Banana rifle", "Boom", "LongTune"}));
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("音效/Cracked.ogg"), std::string::npos);
    EXPECT_NE(log.lines[1].find("音效/readme.txt"), std::string::npos);
}

TEST(LoadClipsFromFolder, MissingFolderGivesNoClips) {
    test::TempAssets assets;
    EXPECT_TRUE(LoadClipsFromFolder("音效").empty());
}

TEST(LoadClipsFromFolder, LoadsTheGameClips) {
    std::string previous = Assets::Root();
    Assets::SetRoot(ZC_TEST_ASSETS_DIR);
    std::vector<std::string> files = Assets::ListFolder("音效");
    std::vector<AudioClipPtr> clips = LoadClipsFromFolder("音效");
    Assets::SetRoot(previous);
    if (files.empty()) GTEST_SKIP() << "no clips in assets/音效 yet";

    EXPECT_EQ(clips.size(), files.size()) << "every file of the folder is a loadable clip";
    for (const auto& clip : clips) {
        EXPECT_GT(clip->Length(), 0.0f) << clip->Name();
        EXPECT_EQ(clip->IsStreamed(), clip->Length() > AudioClip::StreamingThresholdSeconds) << clip->Name();
        // The length known before decoding is the one that plays: the silent device times sounds by it.
        if (!clip->IsStreamed()) {
            EXPECT_EQ(int64_t(clip->Samples().size()), clip->Frames() * clip->Channels()) << clip->Name();
        }
    }
}

} // namespace
} // namespace zc
