/*
 * Loads the pictures baked from an SVG, from a cache file where possible, and writes files by way
 * of a draft. LoadPictures fingerprints the SVG together with the running program, tries the
 * cache, and on a miss rasterizes and stores the result. The cache holds the fingerprint, then the
 * raw record and texels of each picture in turn, so ReadCache and WriteCache must keep the same
 * layout.
 */
#include "Files.h"

#include <fstream>
#include <sstream>

namespace BakeArt {

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, which ReadDrawing later rejects.
std::string ReadFile(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(text).str();
}

// Hashing the program's own executable makes the cache stale whenever the baker is rebuilt. The
// static keeps that to one read per run.
std::size_t Fingerprint(const std::string& svg) {
    static const std::size_t baker = std::hash<std::string>()(ReadFile("/proc/self/exe"));
    return baker ^ std::hash<std::string>()(svg);
}

template <class T> bool Read(std::istream& stream, T* values, std::size_t count = 1) {
    return !stream.read(reinterpret_cast<char*>(values), count * sizeof(T)).fail();
}

/// Nothing when the cache is missing or stale.
std::vector<Picture> ReadCache(const fs::path& file, std::size_t fingerprint) {
    std::ifstream stream(file, std::ios::binary);
    std::vector<Picture> pictures;
    if (std::size_t found = 0; Read(stream, &found) && found == fingerprint) {
        // The record is read first, since its resolution tells how many texels follow. If those
        // are cut short, the whole cache is dropped.
        for (Picture picture; Read(stream, &picture.record); pictures.push_back(picture)) {
            picture.texels.resize(picture.record.resolution.x * picture.record.resolution.y);
            if (!Read(stream, picture.texels.data(), picture.texels.size())) {
                return {};
            }
        }
    }
    return pictures;
}

void WriteCache(const fs::path& file, std::size_t fingerprint, const std::vector<Picture>& pictures) {
    // The pieces are views, not copies, so the fingerprint and the pictures must outlive the
    // write.
    std::vector<std::span<const std::byte>> pieces{std::as_bytes(std::span(&fingerprint, 1))};
    for (const Picture& picture : pictures) {
        pieces.push_back(std::as_bytes(std::span(&picture.record, 1)));
        pieces.push_back(std::as_bytes(std::span(picture.texels)));
    }
    WriteFile(file, pieces);
}

} // namespace

void WriteFile(const fs::path& file, const std::vector<std::span<const std::byte>>& pieces) {
    fs::create_directories(file.parent_path());
    // The draft lies beside its target, because a rename replaces a file in one step only within
    // one file system.
    const fs::path draft = file.string() + ".new";
    std::ofstream stream(draft, std::ios::binary);
    for (const auto& piece : pieces) {
        stream.write(reinterpret_cast<const char*>(piece.data()), piece.size());
    }
    // Write errors may surface only on flushing, so this comes before the old file is replaced.
    if (!stream.flush()) {
        throw std::runtime_error("cannot write " + draft.string());
    }
    fs::rename(draft, file);
}

std::vector<Picture> LoadPictures(const fs::path& svgFile, const std::string& name, const fs::path& cacheFile) {
    const std::string svg = ReadFile(svgFile);
    std::vector<Picture> pictures = ReadCache(cacheFile, Fingerprint(svg));
    // Empty can only mean a miss, as Rasterize returns at least one picture.
    if (pictures.empty()) {
        pictures = Rasterize(svg, name);
        WriteCache(cacheFile, Fingerprint(svg), pictures);
    }
    return pictures;
}

} // namespace BakeArt
