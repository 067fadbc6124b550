/*
 * Draws the run's scene with SDL's OpenGL renderer, into a given window or with a hidden one of
 * its own. Show and SavePicture share Device::Draw, which builds the frame, uploads new atlas
 * texels and makes one draw call per batch. They differ in the render target and in what becomes
 * of the pixels.
 */
#include "engine/graphics/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/graphics/Frame.h"
#include "engine/graphics/Owned.h"
#include "engine/scene/Run.h"

namespace Engine {

namespace {

using Texture = Owned<SDL_Texture, SDL_DestroyTexture>;

// The reason given is SDL's latest error, so call this close behind what it checks.
void Require(bool isDone, std::string_view action) {
    if (!isDone) {
        throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
    }
}

/// A video driver that needs no display, unless one is running already.
struct OffscreenVideo {
    OffscreenVideo() {
        // SDL would otherwise catch SIGINT and SIGTERM and turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority also beats a driver set in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL counts these calls: if video is running already, this only raises the count, and the
        // destructor lowers it again.
        const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
        // Reset before the result is checked, so that a failure does not leave the hint behind.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        Require(result == 0, "start the offscreen video driver");
    }
    ~OffscreenVideo() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// SDL's own choice could be its software renderer, which cannot blend premultiplied colours.
SDL_Renderer* CreateOpenGlRenderer(SDL_Window* window) {
    for (int driver = 0; driver < SDL_GetNumRenderDrivers(); ++driver) {
        SDL_RendererInfo info;
        // The prefix also admits the OpenGL ES drivers. One that cannot make a renderer is passed
        // over for the next.
        if (SDL_GetRenderDriverInfo(driver, &info) == 0 && std::string_view(info.name).starts_with("opengl")) {
            if (SDL_Renderer* renderer = SDL_CreateRenderer(window, driver, SDL_RENDERER_TARGETTEXTURE)) {
                return renderer;
            }
        }
    }
    return nullptr;
}

SDL_BlendMode PremultipliedBlending() {
    // Gives source + target * (1 - source alpha), for colour and alpha alike. The source factor is
    // one because the colours are already multiplied by their alpha.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

} // namespace

struct Display::Device {
    void Open(SDL_Window* window) {
        renderer.reset(CreateOpenGlRenderer(window));
        Require(renderer != nullptr, "draw with OpenGL");
        atlas = CreateTexture(Vec2i(Atlas::Size), SDL_TEXTUREACCESS_STATIC);
        SDL_SetTextureScaleMode(atlas.get(), SDL_ScaleModeLinear);
    }

    Texture CreateTexture(Vec2i size, SDL_TextureAccess access) const {
        // On a little-endian machine this format lies in memory as b, g, r, a, the order of
        // Texel's fields.
        Texture texture(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888, access, size.x, size.y));
        Require(texture != nullptr, "create a texture");
        return texture;
    }

    void UpdateTexture(Atlas& layout) {
        for (const auto& [at, size, texels] : layout.TakeUploads()) {
            const SDL_Rect rect{at.x, at.y, size.x, size.y};
            SDL_UpdateTexture(atlas.get(), &rect, texels.data(), size.x * sizeof(Texel));
        }
    }

    void Draw(Vec2 targetSize) {
        if (!frame) {
            frame.emplace();
        }
        const Rect area = Letterbox(targetSize);
        // Painting can add pictures to the atlas, so the upload has to come after Build and before
        // the draw calls.
        frame->Build(area.Size().x / Screen::Size().x);
        UpdateTexture(frame->GetAtlas());

        SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, 255);
        // Clearing ignores the viewport, so the bars beside the picture turn black too.
        SDL_RenderClear(renderer.get());
        const SDL_Rect viewport{RoundToInt(area.min.x), RoundToInt(area.min.y), RoundToInt(area.Size().x),
                                RoundToInt(area.Size().y)};
        // SDL counts positions from the viewport's corner, so the vertices need no offset for the
        // bars.
        SDL_RenderSetViewport(renderer.get(), &viewport);
        for (const Frame::Batch& batch : frame->Batches()) {
            // Position, colour and uv are interleaved, so each pointer starts in the batch's first
            // vertex and steps by whole vertices. There are no indices: every three vertices make
            // a triangle.
            constexpr int Stride = sizeof(Frame::Vertex);
            const Frame::Vertex& first = frame->Vertices()[batch.first];
            SDL_SetTextureBlendMode(atlas.get(), batch.isBlended ? PremultipliedBlending() : SDL_BLENDMODE_NONE);
            SDL_RenderGeometryRaw(renderer.get(), atlas.get(), &first.position.x, Stride,
                                  reinterpret_cast<const SDL_Color*>(first.color.data()), Stride, &first.uv.x, Stride,
                                  static_cast<int>(batch.count), nullptr, 0, 0);
        }
    }

    // The order matters, since members are destroyed from the last to the first: the texture
    // before its renderer, that before its window, and the window before the video driver stops.
    std::optional<OffscreenVideo> video;
    Owned<SDL_Window, SDL_DestroyWindow> hiddenWindow;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Texture atlas;
    std::optional<Frame> frame;
};

Display::Display(SDL_Window* window) : _device(std::make_unique<Device>()) {
    _device->Open(window);
}

Display::Display() : _device(std::make_unique<Device>()) {
    // The driver has to run before a window can be made. The window only provides OpenGL, as
    // pictures are drawn into a texture.
    _device->video.emplace();
    _device->hiddenWindow.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    Require(_device->hiddenWindow != nullptr, "draw with OpenGL");
    _device->Open(_device->hiddenWindow.get());
}

Display::~Display() = default;

Rect Display::Letterbox(Vec2 windowSize) {
    const Vec2 fit = windowSize / Screen::Size();
    // The tighter axis decides: a window of the screen's height and twice its width keeps scale 1
    // and gets bars of half a screen on either side. The lower bound of 1 keeps a tiny window from
    // giving an empty area.
    const Vec2 size = glm::max(glm::round(Screen::Size() * std::min(fit.x, fit.y)), 1.0f);
    // Rounded down to whole pixels, so an odd pixel left over goes to the far side.
    const Vec2 corner = glm::floor((windowSize - size) * 0.5f);
    return {corner, corner + size};
}

void Display::Show() {
    Vec2i size;
    // Asked each time, so a resized window is followed.
    SDL_GetRendererOutputSize(_device->renderer.get(), &size.x, &size.y);
    _device->Draw(size);
    SDL_RenderPresent(_device->renderer.get());
}

void Display::SavePicture(const std::filesystem::path& file) {
    SDL_Renderer* renderer = _device->renderer.get();
    const Vec2i size = Screen::Size();
    // Destroying the target hands the renderer back to its window.
    const Texture target = _device->CreateTexture(size, SDL_TEXTUREACCESS_TARGET);
    Require(SDL_SetRenderTarget(renderer, target.get()) == 0, "draw a picture");
    _device->Draw(size);
    const Owned<SDL_Surface, SDL_FreeSurface> picture(
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGB24));
    // This reads from the current render target, so it has to happen while `target` exists.
    Require(picture &&
                SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) == 0,
            "draw a picture");
    Require(IMG_SavePNG(picture.get(), file.c_str()) == 0, "save " + file.string());
}

} // namespace Engine
