#pragma once

#include <filesystem>
#include <span>

#include "Picture.h"

namespace BakeArt {

/// Replaces the file in one step, so that an interrupted build leaves no half of one.
void WriteFile(const std::filesystem::path& file, const std::vector<std::span<const std::byte>>& pieces);

/// The pictures of an SVG file. They are kept in `cacheFile` until the SVG or the baker changes.
std::vector<Picture> LoadPictures(const std::filesystem::path& svgFile, const std::string& name,
                                  const std::filesystem::path& cacheFile);

} // namespace BakeArt
