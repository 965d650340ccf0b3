/*
 * Bakes each distinct recipe once, on several threads, then rewrites the draft's timelines to show
 * the stored pictures. Recipes with equal keys share a `Job`, which carries the raster or error
 * from the workers back to the calling thread. Problems are added and pictures numbered only after
 * the workers have finished, so neither needs a lock.
 */
#include "bake/Oven.h"

#include "bake/Rasteriser.h"
#include "runtime/bundle/format/Digest.h"
#include "runtime/bundle/format/PictureHeader.h"

#include <fmt/core.h>

#include <atomic>
#include <cstring>
#include <future>
#include <thread>
#include <utility>

namespace qm::bake {
namespace {

// The rasteriser's version is part of the key, so a new version does not pick up old cache
// entries. `fromPixels` is left out, as it affects only the placement.
std::string keyOf(const Recipe& recipe) {
    const Rect crop = recipe.crop.value_or(Rect{});
    return digestOf(
        fmt::format("{}\n{} {} {} {}\n{}", rasteriserVersion(), crop.x, crop.y, crop.width, crop.height, recipe.svg));
}

/// An entry is the raster's box followed by its bytes.
Raster cachedRaster(const Recipe& recipe, const fs::path& entry) {
    Raster raster;
    // An entry too short to hold a box counts as missing and is rendered again.
    if (const std::optional<std::string> kept = tryRead(entry); kept && kept->size() >= sizeof raster.box) {
        std::memcpy(static_cast<void*>(&raster.box), kept->data(), sizeof raster.box);
        raster.bytes = kept->substr(sizeof raster.box);
        return raster;
    }
    // If this throws, nothing is written, so a failing recipe is tried again on the next run.
    raster = rasterise(recipe);
    writeFile(entry, std::string(reinterpret_cast<const char*>(&raster.box), sizeof raster.box) + raster.bytes);
    return raster;
}

struct Job {
    const Recipe* recipe = nullptr;
    std::string key;
    Raster raster;
    std::string error;
    std::optional<int> picture;
};

// Takes the list by value: sorting must not disturb the caller's order, which decides the picture
// numbers.
void runAll(std::vector<Job*> jobs, const fs::path& cache) {
    // The longest first, so that no core is left alone with a whole room at the end.
    std::ranges::sort(jobs, std::greater{}, [](const Job* job) { return job->recipe->svg.size(); });
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one worker, so no two write to the same job.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            Job& job = *jobs[index];
            try {
                job.raster = cache.empty() ? rasterise(*job.recipe) : cachedRaster(*job.recipe, cache / job.key);
            } catch (const MarkupError& error) {
                job.error = error.what();
            }
        }
    };
    // `hardware_concurrency` may return 0, hence at least one worker.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    std::ranges::generate(workers, [&] { return std::async(std::launch::async, work); });
    // Waits for the workers, and rethrows whatever was not a `MarkupError`.
    std::ranges::for_each(workers, &std::future<void>::get);
}

int store(std::string bytes, std::vector<PictureFile>& pictures) {
    // The id is the first 16 hex digits of the digest, which fill 64 bits.
    const std::uint64_t id = std::stoull(digestOf(bytes).substr(0, 16), nullptr, 16);
    const auto index = std::ranges::find(pictures, id, &PictureFile::id) - pictures.begin();
    // With three pictures and no match, `index` is 3, which is where the new one lands.
    if (index == std::ssize(pictures)) {
        pictures.push_back(identifyPicture(std::move(bytes), id).value());
    }
    return static_cast<int>(index);
}

} // namespace

BundleContents bakePictures(const Draft& draft, const fs::path& cache, Problems& problems) {
    // Map nodes stay put as others are added, so the two lists below can point to the jobs.
    std::map<std::string, Job> jobs;
    std::vector<Job*> distinct;
    std::vector<const Job*> jobOfRecipe;
    for (const Recipe& recipe : draft.recipes) {
        const std::string key = keyOf(recipe);
        const auto [entry, added] = jobs.try_emplace(key, Job{&recipe, key});
        jobOfRecipe.push_back(&entry->second);
        if (added) {
            distinct.push_back(&entry->second);
        }
    }
    runAll(distinct, cache);

    BundleContents contents{.timelines = draft.timelines};
    for (Job* job : distinct) {
        if (!job->error.empty()) {
            // Reported once, at the first recipe that has this key.
            problems.add(job->recipe->location, job->error);
        } else if (!job->raster.box.empty()) {
            job->picture = store(std::move(job->raster.bytes), contents.pictures);
        }
    }
    for (Timeline& timeline : contents.timelines) {
        // Takes the old list out, so that the placements worth keeping can be added to the emptied
        // one.
        for (Placement& placement : std::exchange(timeline.placements, {})) {
            if (auto* art = std::get_if<PictureArt>(&placement.content)) {
                // Up to here `picture` is an index into the draft's recipes; below it becomes one
                // into the stored pictures.
                const auto recipe = static_cast<std::size_t>(art->picture);
                const Job& job = *jobOfRecipe[recipe];
                if (!job.picture) {
                    // Drops the placement, as its picture was blank or failed.
                    continue;
                }
                *art = {*job.picture, draft.recipes[recipe].fromPixels.map(job.raster.box)};
            }
            timeline.placements.push_back(std::move(placement));
        }
    }
    return contents;
}

} // namespace qm::bake
