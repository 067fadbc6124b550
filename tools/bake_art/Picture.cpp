/*
 * Paints an SVG with librsvg and cairo and cuts the result into trimmed pictures with their
 * records. Rasterize reads the drawing, then bakes it either whole, with a grey twin on request,
 * or part by part. Baking means rendering onto a canvas of the full drawing and trimming it, so
 * the parts share one coordinate system and can be put together again.
 */
#include "Picture.h"

#include <algorithm>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "Drawing.h"
#include "engine/graphics/Owned.h"
#include "engine/graphics/frame/Polygon.h"

namespace BakeArt {

using namespace Engine;

namespace {

/// Clear texels that trimming leaves, so that the edge of a turned or shrunken sprite stays soft.
constexpr int KeptMargin = 2;

// The message is copied out first, since freeing the error takes its text along.
void ThrowIfFailed(GError* error) {
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
}

/// Paints the element with that id, or everything.
std::vector<Texel> Render(RsvgHandle* handle, const std::string& id, Vec2 size, Vec2i resolution) {
    std::vector<Texel> texels(resolution.x * resolution.y);
    // Cairo paints straight into the vector's memory, so the vector must not be resized while the
    // surface is in use.
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels.data()), CAIRO_FORMAT_ARGB32,
                                            resolution.x, resolution.y, resolution.x * sizeof(Texel)));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // The resolution is rounded to whole texels, so each axis gets its own factor to fill it
    // exactly.
    cairo_scale(context.get(), resolution.x / double(size.x), resolution.y / double(size.y));
    const RsvgRectangle viewport{0, 0, size.x, size.y};
    GError* error = nullptr;
    // A layer is painted where it sits in the whole document, which keeps the parts in place
    // relative to one another.
    rsvg_handle_render_layer(handle, context.get(), id.empty() ? nullptr : ("#" + id).c_str(), &viewport, &error);
    ThrowIfFailed(error);
    cairo_surface_flush(surface.get());
    return texels;
}

/// The largest rectangle of opaque texels, from the top left.
Rect LargestSolid(const std::vector<Texel>& texels, Vec2i resolution) {
    Rect largest;
    // How far the opaque texels reach up from the row. The extra column ends every run.
    std::vector<int> heights(resolution.x + 1);
    for (int y = 0; y < resolution.y; ++y) {
        // Columns whose heights rise from left to right. Each of them may still be the lowest of a
        // wider rectangle.
        std::vector<int> rising;
        for (int x = 0; x <= resolution.x; ++x) {
            heights[x] = x < resolution.x && texels[y * resolution.x + x].a == 255 ? heights[x] + 1 : 0;
            // A column that is no higher closes the taller ones before it. With heights 2, 3, 1
            // the third column closes the 3 as 1 wide, area 3, and then the 2 as 2 wide, area 4.
            while (!rising.empty() && heights[rising.back()] >= heights[x]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const Rect found{Vec2(rising.empty() ? 0 : rising.back() + 1, y + 1 - height), Vec2(x, y + 1)};
                largest = std::ranges::max(largest, found, {}, AreaOf);
            }
            rising.push_back(x);
        }
    }
    return largest;
}

Picture Trim(SpriteRecord record, const std::vector<Texel>& texels, Vec2i resolution) {
    // Starting from the far corner and from zero lets the first visible texel set both bounds. If
    // none is found, end stays at 0.
    Vec2i first = resolution;
    Vec2i end(0);
    for (Vec2i at(0); at.y < resolution.y; ++at.y) {
        for (at.x = 0; at.x < resolution.x; ++at.x) {
            if (texels[at.y * resolution.x + at.x].a > 0) {
                first = glm::min(first, at);
                end = glm::max(end, at + 1);
            }
        }
    }
    if (end.x == 0) {
        throw std::runtime_error(fmt::format("'{}' shows nothing", record.name.data()));
    }
    // The margin stops at the edge of the picture: visible columns 1 to 9 of 20 become 0 to 11.
    first = glm::max(first - KeptMargin, 0);
    end = glm::min(end + KeptMargin, resolution);

    const Vec2 texelSize = record.size / Vec2(resolution);
    // Turns texel rows counted from the top into points counted from the bottom. With 100 rows of
    // half a point each, rows 10 to 30 become heights 35 to 45.
    const auto inPicture = [&](const Rect& fromTop) {
        return Rect{Vec2(fromTop.min.x, resolution.y - fromTop.max.y) * texelSize,
                    Vec2(fromTop.max.x, resolution.y - fromTop.min.y) * texelSize};
    };
    record.trimmed = inPicture({first, end});
    record.solid = inPicture(LargestSolid(texels, resolution));
    record.resolution = end - first;
    Picture picture{record};
    // Copies the kept rows without gaps, so the texel count is the product of the record's
    // resolution, on which the cache reader relies.
    for (int y = first.y; y < end.y; ++y) {
        const Texel* row = &texels[y * resolution.x];
        picture.texels.insert(picture.texels.end(), row + first.x, row + end.x);
    }
    return picture;
}

SpriteRecord NewRecord(const std::string& name, Vec2 size, Vec2 pivot) {
    SpriteRecord record{.size = size, .pivot = pivot};
    // One character of the field must stay free, because the name is read as text that ends with a
    // zero.
    if (name.size() >= record.name.size()) {
        throw std::runtime_error(fmt::format("the name '{}' is too long", name));
    }
    std::ranges::copy(name, record.name.begin());
    return record;
}

Picture GreyTwin(Picture picture, const std::string& name) {
    // Goes through NewRecord so that the longer name is checked too.
    picture.record.name = NewRecord(name + "_grey", {}, {}).name;
    for (Texel& texel : picture.texels) {
        // A little darker than the colours were, so that it reads as switched off.
        texel.r = texel.g = texel.b = static_cast<unsigned char>(0.26f * texel.r + 0.5f * texel.g + 0.1f * texel.b);
    }
    return picture;
}

} // namespace

std::vector<Picture> Rasterize(const std::string& svg, const std::string& name) {
    const Drawing drawing = ReadDrawing(svg);
    GError* error = nullptr;
    // Loads the text from the drawing rather than the input, as only the former has the opacity of
    // its parts removed.
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.svg.data()), drawing.svg.size(), &error));
    ThrowIfFailed(error);

    // At least one texel each way, even where a tiny drawing would round to 0.
    const Vec2i resolution = glm::max(glm::round(drawing.size * drawing.scale), 1.0f);
    const auto bake = [&](const SpriteRecord& record, const std::string& id) {
        return Trim(record, Render(handle.get(), id, drawing.size, resolution), resolution);
    };

    SpriteRecord whole = NewRecord(name, drawing.size, drawing.pivot);
    whole.border = drawing.border;
    whole.partCount = static_cast<int>(drawing.parts.size());
    // A puppet starts with a record without texels that carries the border and the number of
    // parts. The parts follow it in the drawing's order, which is the order that parentPart counts
    // in.
    std::vector<Picture> pictures{drawing.parts.empty() ? bake(whole, "") : Picture{whole}};
    if (drawing.hasGreyTwin) {
        pictures.push_back(GreyTwin(pictures.front(), name));
    }
    for (const Drawing::Part& part : drawing.parts) {
        SpriteRecord record = NewRecord(name + "/" + part.id, drawing.size, part.pivot);
        record.parentPart = part.parent;
        record.restAlpha = part.restAlpha;
        pictures.push_back(bake(record, part.id));
    }
    return pictures;
}

} // namespace BakeArt
