/*
 * Starts the windowed game with the default folders and a fresh random seed, and turns an
 * exception into a log entry and a failing exit code.
 */
#include <cstdlib>
#include <random>

#include "app/App.h"

int main() {
    using Tarnwick::Brennova::App;
    try {
        Engine::RunOptions options = App::DefaultOptions();
        std::random_device entropy;
        // Without bounds the distribution runs from 0 to the largest 64-bit value.
        options.seed = std::uniform_int_distribution<std::uint64_t>()(entropy);
        App::PlayInWindow(std::move(options));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        Engine::Log::Write(Engine::LogLevel::Error, failure.what());
        return EXIT_FAILURE;
    }
}
