/*
 * Loads clips by name and works out their length from the WAV header alone, without decoding
 * samples. Each file is examined once per engine and its description shared by all clips loaded
 * from that path. Malformed or unsupported files are refused at loading with an AssetError.
 */
#include <fstream>
#include <map>

#include "platform/audio.h"
#include "platform/engine/audio/clip_file.h"
#include "platform/per_engine.h"
#include "platform/resources.h"

namespace {

constexpr int kPcmEncoding = 1;
constexpr int kFormatBytes = 16;

using ClipFiles = std::map<std::string, std::shared_ptr<const ClipFile>>;

std::string ReadTag(std::istream& stream) {
    std::string tag(4, '\0');
    stream.read(tag.data(), std::ssize(tag));
    return tag;
}

std::int64_t ReadNumber(std::istream& stream, int bytes) {
    std::int64_t number = 0;
    // WAV numbers have their lowest byte first: 0x44 then 0xAC make 0xAC44, or 44100.
    for (int byte = 0; byte < bytes; ++byte) number |= std::int64_t{stream.get() & 0xff} << (8 * byte);
    return number;
}

// The bytes of one second, from a "fmt " chunk; 0 unless it describes 16-bit PCM in mono or stereo.
std::int64_t ReadByteRate(std::istream& stream) {
    const auto encoding = ReadNumber(stream, 2);
    const auto channels = ReadNumber(stream, 2);
    const auto frameRate = ReadNumber(stream, 4);
    // Skips the stored byte rate and block size, as the rate is worked out from the other fields:
    // 44100 frames in stereo make 176400.
    stream.ignore(6);
    const auto bits = ReadNumber(stream, 2);
    return encoding == kPcmEncoding && bits == 16 && channels <= 2 ? frameRate * channels * 2 : 0;
}

// SDL_mixer can tell a length only once a sound device is open, and a silent game needs it too.
float SecondsOfWave(const std::string& asset, const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    const bool riff = ReadTag(stream) == "RIFF";
    stream.ignore(4);
    if (!riff || ReadTag(stream) != "WAVE") throw AssetError(asset, "not a WAV file");

    const auto fileBytes = static_cast<std::int64_t>(file_size(path));
    std::int64_t byteRate = 0;
    for (;;) {
        const std::string tag = ReadTag(stream);
        const std::int64_t bytes = ReadNumber(stream, 4);
        const std::int64_t end = std::streamoff(stream.tellg()) + bytes;
        // Also ends the search when no "data" chunk turns up, since reading a tag past the end
        // fails the stream.
        if (!stream || end > fileBytes) throw AssetError(asset, "cut short");
        if (tag == "fmt " && bytes >= kFormatBytes) byteRate = ReadByteRate(stream);
        if (tag == "data") {
            // The format has to come before the samples, or the rate is still 0 here.
            if (byteRate == 0) throw AssetError(asset, "not 16-bit PCM in mono or stereo");
            if (bytes == 0) throw AssetError(asset, "holds no samples");
            return static_cast<float>(bytes) / static_cast<float>(byteRate);
        }
        // Chunks are padded to an even length. Seeking from the computed end works however much of
        // the chunk was read.
        stream.seekg(end + bytes % 2);
    }
}

}  // namespace

AudioClip AudioClip::Load(const std::string& path) {
    // A failed load leaves an empty entry behind, so the next call tries the file again.
    auto& file = PerEngine<ClipFiles>()[path];
    if (!file) {
        const std::string asset = path + ".wav";
        const auto found = Resources::PathOf(asset);
        file =
            std::make_shared<ClipFile>(ClipFile{asset, found, SecondsOfWave(asset, found), path.starts_with("music/")});
    }
    AudioClip clip;
    clip.file_ = file;
    return clip;
}

std::string AudioClip::Name() const {
    return file_ ? file_->path.stem().string() : "";
}

float AudioClip::Length() const {
    return file_ ? file_->seconds : 0;
}
