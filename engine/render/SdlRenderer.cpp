#include "engine/render/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/render/DecodedPictures.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleFill.h"
#include "engine/render/UprightQuad.h"

namespace engine {

// Vertices go to SDL_RenderGeometry as they are, so they must be laid out as SDL's.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Vertex, position) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Vertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

namespace {

bool IsSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

/// The texture's pixels between two texture coordinates (0..1) along one axis, as a start
/// and a length; nothing when they fall outside the texture.
bool PixelSpan(float from, float to, int extent, int& start, int& length) {
    float low = std::min(from, to), high = std::max(from, to);
    if (low < 0 || high > 1) return false;
    start = static_cast<int>(std::lround(low * static_cast<float>(extent)));
    length = static_cast<int>(std::lround(high * static_cast<float>(extent))) - start;
    return length > 0;
}

/// The box around one attribute of every vertex (its position, or its texture coordinate).
struct Bounds {
    Vec2 low, high;
};

Bounds BoundsOf(std::span<const Vertex> vertices, Vec2 Vertex::*attribute) {
    Bounds box{vertices[0].*attribute, vertices[0].*attribute};
    for (const Vertex& v : vertices.subspan(1)) {
        const Vec2 p = v.*attribute;
        box.low = {std::min(box.low.x, p.x), std::min(box.low.y, p.y)};
        box.high = {std::max(box.high.x, p.x), std::max(box.high.y, p.y)};
    }
    return box;
}

/// No vertex comes inside the output: SDL would draw nothing of these triangles.
bool WhollyOutside(const Bounds& box, SizeInt output) {
    // Written so that a NaN corner counts as inside and reaches SDL as before.
    return !(box.high.x >= 0 && box.high.y >= 0 && box.low.x <= static_cast<float>(output.width) &&
             box.low.y <= static_cast<float>(output.height));
}

/// A picture halved this much may be drawn up to this many screen pixels per texel: a
/// little enlargement does not show, and the street's scale on a 540 x 960 window (0.53 of
/// its art's size) keeps its art at half size.
constexpr float MOST_PIXELS_PER_TEXEL = 1.1f;
/// A texture got ready ahead of its first draw is kept this many frames as if drawn: the
/// loading bar's few seconds, a level's setup.
constexpr uint64_t PREPARED_FRAMES = 600;

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer)
    : renderer_(renderer), decoded_(std::make_unique<DecodedPictures>()) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    if (IsSoftware(renderer_)) {
        scaledCopies_ = std::make_unique<ScaledCopyCache>(renderer_, ScaledCopyCache::DEFAULT_BUDGET_BYTES,
                                                          decoded_.get());
    }
}

SdlRenderer::~SdlRenderer() {
    DestroyRenderer();
}

void SdlRenderer::DestroyRenderer() {
    if (!renderer_) return;
    if (scaledCopies_) scaledCopies_->Clear();
    for (auto& [serial, upload] : uploads_) {
        if (upload.texture) SDL_DestroyTexture(upload.texture);
    }
    uploads_.clear();
    uploadedBytes_ = 0;
    decoded_->Clear();
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
}

SizeInt SdlRenderer::OutputSize() const {
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    return {viewport.w, viewport.h};
}

void SdlRenderer::BeginFrame(Color background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    Color32 c = Color32::From(background);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::DrawTriangles(const Texture* texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    if (vertices.empty() || indices.empty()) return;
    if (!frameOutput_) frameOutput_ = OutputSize();
    const Bounds onScreen = BoundsOf(vertices, &Vertex::position);
    if (WhollyOutside(onScreen, *frameOutput_)) return;
    if (!texture) {
        if (SDL_Surface* target = SoftwareTarget()) {
            FillInto(target, vertices, indices);
            return;
        }
    }
    if (texture && scaledCopies_ && DrawScaledCopy(*texture, vertices, indices)) return;
    SDL_Texture* uploaded =
        texture ? Uploaded(*texture, HalvingsFor(*texture, vertices, onScreen.high - onScreen.low)) : nullptr;
    if (texture && !uploaded) return;
    SDL_RenderGeometry(renderer_, uploaded, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                       static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
}

void SdlRenderer::FillInto(SDL_Surface* target, std::span<const Vertex> vertices,
                           std::span<const int> indices) {
    // What SDL has batched is drawn first, so the triangles go over it.
    SDL_RenderFlush(renderer_);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    viewport.w = std::min(viewport.w, target->w - viewport.x);
    viewport.h = std::min(viewport.h, target->h - viewport.y);
    if (viewport.x < 0 || viewport.y < 0 || viewport.w <= 0 || viewport.h <= 0) return;
    RectInt clip{0, 0, viewport.w, viewport.h};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect rect;
        SDL_RenderGetClipRect(renderer_, &rect);
        clip = {rect.x, rect.y, rect.w, rect.h};
    }
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    const int pitch = target->pitch / 4;
    PixelTarget pixels{
        static_cast<uint32_t*>(target->pixels) + static_cast<ptrdiff_t>(viewport.y) * pitch + viewport.x,
        viewport.w, viewport.h, pitch};
    FillTriangles(pixels, clip, vertices, indices);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
}

void SdlRenderer::SetClipRect(const RectInt* clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect rect{clip->x, clip->y, clip->width, clip->height};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_);
    ReleaseStaleUploads();
    KeepWithinBudget();
    if (scaledCopies_) scaledCopies_->EndFrame();
    decoded_->EndFrame();
    frameOutput_.reset();
    ++frame_;
}

bool SdlRenderer::ReadPixels(PixelBuffer& out) {
    SizeInt size = OutputSize();
    out.width = size.width;
    out.height = size.height;
    out.rgba.resize(static_cast<size_t>(size.width) * size.height * 4);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), size.width * 4) !=
        0) {
        Log::Error(std::string("cannot read the frame back: ") + SDL_GetError());
        return false;
    }
    return true;
}

void SdlRenderer::Prepare(const Texture& texture) {
    const SizeInt output = OutputSize();
    Uploaded(texture, HalvingsAt(texture, static_cast<float>(output.height) / Screen::DESIGN_HEIGHT));
    decoded_->Drop(texture);
    // Counted as drawn a while ahead, so the budget does not let it go before its first draw.
    uploads_.at(texture.serial()).lastFrame = frame_ + PREPARED_FRAMES;
}

SDL_Texture* SdlRenderer::Uploaded(const Texture& texture, int halvings) {
    auto found = uploads_.find(texture.serial());
    if (found != uploads_.end()) {
        if (found->second.halvings <= halvings || !found->second.texture) {
            found->second.lastFrame = std::max(found->second.lastFrame, frame_);
            return found->second.texture;
        }
        Drop(found);  // shown larger now than its upload can
    }
    SDL_Surface* pixels = halvings > 0 ? decoded_->Get(texture, halvings) : nullptr;
    if (!pixels) {
        halvings = 0;
        pixels = decoded_->Get(texture, 0);
    }
    SDL_Texture* uploaded = SDL_CreateTextureFromSurface(renderer_, pixels);
    Upload upload{texture.weak_from_this(), uploaded, 0, halvings, frame_};
    if (uploaded) {
        SDL_SetTextureBlendMode(uploaded, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
        upload.bytes = static_cast<size_t>(pixels->w) * pixels->h * 4;
        uploadedBytes_ += upload.bytes;
    } else {
        // Kept as a failure so a texture that cannot be uploaded logs once, not every frame.
        Log::Error(std::string("cannot upload a texture: ") + SDL_GetError());
    }
    uploads_.emplace(texture.serial(), upload);
    return uploaded;
}

int SdlRenderer::HalvingsFor(const Texture& texture, std::span<const Vertex> vertices, Vec2 drawnSize) const {
    if (mostHalvings_ == 0 || texture.file().empty()) return 0;  // before the look at every vertex
    const Bounds uv = BoundsOf(vertices, &Vertex::uv);
    const float texelsAcross = (uv.high.x - uv.low.x) * static_cast<float>(texture.width());
    const float texelsDown = (uv.high.y - uv.low.y) * static_cast<float>(texture.height());
    if (!(texelsAcross >= 1 && texelsDown >= 1)) return 0;
    return HalvingsAt(texture, std::max(drawnSize.x / texelsAcross, drawnSize.y / texelsDown));
}

int SdlRenderer::HalvingsAt(const Texture& texture, float pixelsPerTexel) const {
    if (texture.file().empty()) return 0;
    int halvings = 0;
    while (halvings < mostHalvings_ &&
           pixelsPerTexel * static_cast<float>(2 << halvings) <= MOST_PIXELS_PER_TEXEL)
        ++halvings;
    return halvings;
}

void SdlRenderer::Drop(std::unordered_map<uint64_t, Upload>::iterator upload) {
    if (upload->second.texture) SDL_DestroyTexture(upload->second.texture);
    uploadedBytes_ -= upload->second.bytes;
    uploads_.erase(upload);
}

void SdlRenderer::SetScaledCopyBudget(size_t bytes) {
    if (scaledCopies_) scaledCopies_->SetBudget(bytes);
}

size_t SdlRenderer::scaledCopyCount() const {
    return scaledCopies_ ? scaledCopies_->copyCount() : 0;
}

bool SdlRenderer::DrawScaledCopy(const Texture& texture, std::span<const Vertex> vertices,
                                 std::span<const int> indices) {
    // Quads reaching far past any screen keep the plain path: their corners might not
    // convert to ints, and no copy of them would fit the budget.
    constexpr float MAX_REACH = 1 << 20;
    std::optional<UprightQuad> quad = UprightQuad::Find(vertices, indices);
    if (!quad || !(std::fabs(quad->left) < MAX_REACH && std::fabs(quad->right) < MAX_REACH &&
                   std::fabs(quad->top) < MAX_REACH && std::fabs(quad->bottom) < MAX_REACH))
        return false;
    ScaledCopyCache::Request request;
    RectInt& region = request.region;
    if (!PixelSpan(quad->uvTopLeft.x, quad->uvBottomRight.x, texture.width(), region.x, region.width) ||
        !PixelSpan(quad->uvTopLeft.y, quad->uvBottomRight.y, texture.height(), region.y, region.height))
        return false;
    // Rounded toward zero, as SDL's own copy of a quad rounds, so both paths place it alike.
    const SDL_Rect target{static_cast<int>(quad->left), static_cast<int>(quad->top),
                          static_cast<int>(quad->right - quad->left),
                          static_cast<int>(quad->bottom - quad->top)};
    request.size = {target.w, target.h};
    request.flipX = quad->uvTopLeft.x > quad->uvBottomRight.x;
    request.flipY = quad->uvTopLeft.y > quad->uvBottomRight.y;
    const bool plainCopy =
        !request.flipX && !request.flipY && target.w == region.width && target.h == region.height;
    if (plainCopy || target.w <= 0 || target.h <= 0) return false;
    const float pixelsPerTexel = std::max(static_cast<float>(target.w) / static_cast<float>(region.width),
                                          static_cast<float>(target.h) / static_cast<float>(region.height));
    const SDL_Surface* drawnInto = SoftwareTarget();
    const ScaledCopyCache::Copy* copy =
        scaledCopies_->Find(texture, request, HalvingsAt(texture, pixelsPerTexel),
                            drawnInto ? drawnInto->format->format : ScaledCopyCache::DEFAULT_TARGET_FORMAT);
    if (!copy) return false;
    const Color32 c = quad->color;
    SDL_SetTextureColorMod(copy->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(copy->texture, c.a);
    SDL_SetTextureBlendMode(copy->texture,
                            copy->opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopy(renderer_, copy->texture, nullptr, &target);
    return true;
}

void SdlRenderer::ReleaseStaleUploads() {
    for (auto it = uploads_.begin(); it != uploads_.end();) {
        auto next = std::next(it);
        if (it->second.source.expired()) Drop(it);
        it = next;
    }
}

void SdlRenderer::KeepWithinBudget() {
    if (uploadedBytes_ <= uploadBudget_) return;
    std::vector<std::pair<uint64_t, uint64_t>> idle;  // last frame drawn, serial
    for (const auto& [serial, upload] : uploads_) {
        if (upload.lastFrame < frame_ && upload.bytes > 0) idle.emplace_back(upload.lastFrame, serial);
    }
    std::sort(idle.begin(), idle.end());
    for (const auto& [lastFrame, serial] : idle) {
        if (uploadedBytes_ <= uploadBudget_) break;
        Drop(uploads_.find(serial));
    }
}

}  // namespace engine
