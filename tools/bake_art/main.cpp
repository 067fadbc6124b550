// bake_art ART_FOLDER OUTPUT_FOLDER: turns every SVG below the art folder into the game's atlas.

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <libxml/parser.h>

#include "Files.h"

namespace BakeArt {
namespace {

namespace fs = std::filesystem;

// A worker fills in either the pictures or the mistake; an empty mistake means that the file was
// read without trouble.
struct Job {
    fs::path file;
    std::vector<Picture> pictures;
    std::string mistake;
};

std::vector<Job> LoadAll(const fs::path& art, const fs::path& cache) {
    std::vector<Job> jobs;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() == ".svg") {
            jobs.push_back({entry.path()});
        }
    }
    // A directory is listed in no particular order, so sorting by path gives the same texel
    // offsets and index for the same art.
    std::ranges::sort(jobs, {}, &Job::file);

    // The workers share this counter. Each increment hands an index to one thread only, so that
    // thread alone writes to jobs[i] and the vector needs no lock.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            // The file art/units/a.svg gets the name "units/a" and the cache file units/a.bin.
            const std::string name = jobs[i].file.lexically_relative(art).replace_extension().generic_string();
            try {
                jobs[i].pictures = LoadPictures(jobs[i].file, name, cache / (name + ".bin"));
            } catch (const std::exception& failure) {
                // An exception that left a thread's function would end the whole program, so it is
                // kept as text for Bake to report.
                jobs[i].mistake = failure.what();
            }
        }
    };
    // libxml2 wants its global state set up once, in one thread, before several threads parse.
    xmlInitParser();
    // hardware_concurrency may return 0 when the number is unknown, and without a worker no job
    // would run.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::thread(work); });
    std::ranges::for_each(workers, &std::thread::join);
    return jobs;
}

void Write(const std::vector<Picture>& pictures, const fs::path& output) {
    std::vector<Engine::SpriteRecord> index;
    std::vector<std::span<const std::byte>> texels;
    int texelCount = 0;
    for (const Picture& picture : pictures) {
        // The offset counts texels, not bytes: pictures of 100, 50 and 20 texels start at 0, 100
        // and 150.
        index.emplace_back(picture.record).firstTexel = texelCount;
        texels.push_back(std::as_bytes(std::span(picture.texels)));
        texelCount += static_cast<int>(picture.texels.size());
    }
    WriteFile(output / Engine::AtlasFormat::TexelFile, texels);
    WriteFile(output / Engine::AtlasFormat::IndexFile, {std::as_bytes(std::span(index))});
}

bool Bake(const fs::path& art, const fs::path& output) {
    std::vector<Picture> pictures;
    std::set<std::string> names;
    bool isSound = true;
    for (Job& job : LoadAll(art, output / "cache")) {
        for (Picture& picture : job.pictures) {
            // The set spans all files, so a name must be unique in the whole atlas.
            if (!names.emplace(picture.record.name.data()).second) {
                job.mistake = fmt::format("there is another sprite '{}'", picture.record.name.data());
            }
            pictures.push_back(std::move(picture));
        }
        if (!job.mistake.empty()) {
            fmt::print(stderr, "{}: error: {}\n", job.file.string(), job.mistake);
            isSound = false;
        }
    }
    if (isSound) {
        // One mistake anywhere withholds both files, but only after every faulty SVG has been
        // reported.
        Write(pictures, output);
    }
    return isSound;
}

} // namespace
} // namespace BakeArt

int main(int argumentCount, char** arguments) {
    try {
        if (argumentCount != 3) {
            throw std::invalid_argument("expected the art folder and the output folder");
        }
        return BakeArt::Bake(arguments[1], arguments[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "bake_art: error: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
