#pragma once

#include <functional>
#include <span>

#include "engine/core/Geometry.h"
#include "engine/draw/Bitmap.h"

namespace Kel {

/// Where a picture lies in the atlas. It lapses when the atlas starts afresh.
struct AtlasRegion {
    int page = 0;
    /// Texture coordinates of the lower left and the upper right corner.
    Rect uv;
    uint32_t generation = 0;
};

/// The few pages that all sprites and glyphs are drawn from. Pictures are added when they are first drawn, so what is
/// on screen together lies together and takes a handful of draw calls.
class Atlas {
public:
    static constexpr int PAGE_SIZE = 2048;

    struct Page {
        /// A column of large pictures, one below the other.
        struct Shelf {
            int x = 0;
            int width = 0;
            int used = 0;
        };
        /// Columns side by side that small pictures have filled down to the same row.
        struct Step {
            int x = 0;
            int width = PAGE_SIZE;
            /// The first row that is free.
            int top = 0;
        };

        /// Empty where a renderer's textures hold the page instead.
        Bitmap pixels;
        /// On a page of large pictures.
        std::vector<Shelf> shelves;
        /// On a page of small pictures, left to right: how far down they reach.
        std::vector<Step> skyline{Step{}};
        /// What a renderer has not seen yet.
        std::vector<Bitmap::Area> changes;
        /// Backdrops keep to pages of their own, which leaves the small things together.
        bool isForLarge = false;
        /// For plain rectangles.
        AtlasRegion white;
    };

    static AtlasRegion Add(const Bitmap& _picture);
    static bool Holds(const AtlasRegion& _region) { return _region.generation == m_generation; }
    /// A picture that lapsed with the last fresh start, copied from the pages it left behind, which are kept for a few
    /// frames: that costs far less than drawing or decoding it again. Empty when they are gone. Where its page was
    /// kept, it stays where it is, until the next fresh start.
    static std::optional<AtlasRegion> Recover(const AtlasRegion& _lapsed);
    /// The pixels of a picture that the atlas holds as it was added; empty when it does not, or took it halved.
    static std::optional<Bitmap> Read(const AtlasRegion& _region);
    /// A white spot, on that page if it exists.
    static AtlasRegion White(int _page);
    /// Between frames, with how many draw calls the last one took and the pages it drew from: starts afresh if the
    /// pages have grown too many, or if that frame was split between pages of small pictures that it would fit in one
    /// of. The pages of large pictures that the frame drew are kept as they are.
    static void Trim(int _lastDrawCalls = 0, std::span<const int> _lastPages = {});

    static std::vector<Page>& Pages();
    /// Packs afresh from the next picture on, as for a new scene: what was drawn before goes in again when it is drawn.
    /// The pages of large pictures named are kept where they are: what they hold lapses too, and is recovered as it
    /// stands, without a copy, since a backdrop costs more to copy than a frame has.
    static void Restart(std::span<const int> _kept = {});
    /// Keeps the page of large pictures through the next fresh start, as for those put in ahead of the scene that
    /// draws them.
    static void KeepThroughRestart(int _page);
    /// Takes each picture, with its border, to the place on its page where it was put.
    using Uploader = std::function<void(int _page, const Bitmap::Area& _area, const Bitmap& _piece)>;
    /// A renderer whose textures hold the pages is given the pictures put in since the last flush, and the pages made
    /// from then on keep no pixels: that halves what the atlas costs. Drawing without a GPU, reading a picture back and
    /// copying a lapsed one need the pixels, and a lapsed picture is drawn again instead. Null, for a renderer that is
    /// gone, starts afresh with pages that keep their pixels.
    static void SetUploader(Uploader _upload);
    /// Gives the uploader what waits for it: the renderer does so before it draws, and the atlas itself when a frame
    /// puts in more than a few large pictures.
    static void Flush();

private:
    static AtlasRegion Insert(int _page, const Bitmap& _picture, const Bitmap::Area& _area);
    static int AddPage(bool _isForLarge);

    static inline uint32_t m_generation = 1;
    struct Piece {
        int page = 0;
        Bitmap::Area area;
        Bitmap pixels;
    };
    static inline Uploader m_upload;
    static inline std::vector<Piece> m_pending;
    static inline size_t m_pendingBytes = 0;
    static inline std::vector<Page> m_retired;
    /// Pages for the next fresh start to keep.
    static inline std::vector<int> m_keptAhead;
    /// By page, whether the last fresh start kept it.
    static inline std::vector<bool> m_kept;
    static inline int m_retiredFrames = 0;
    static inline std::vector<Bitmap> m_spares;
};

} // namespace Kel
