#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/draw/Image.h"

namespace engine {

/// A picture ready for drawing; one pixel is one design point. It reaches the GPU when it is first drawn.
class Texture final : public Object {
public:
    explicit Texture(Image image, std::string name = {});
    /// Decodes a PNG file of that size on another thread, and waits for it only when the pixels are needed. A sheet
    /// holds other pictures, which say themselves where their ink lies, so its own is not sought.
    Texture(std::string png, Size size, std::string name, bool sheet = false);
    /// An empty sheet of coverage values, for glyphs.
    explicit Texture(int side);
    /// A picture that the pack put into a shared atlas, with what the pack knows of its pixels.
    Texture(std::string name, Size size, Ref<Texture> atlas, Point place, const Rect& inked, bool opaque,
            const Rect& hiding = {});
    ~Texture() override;

    /// The cached texture of a file, or of a name given to add(); null, with one log line, when there is none.
    static Texture* load(std::string_view file);
    /// The cached texture, or null. Reads nothing.
    static Texture* find(std::string_view name);
    /// Puts a picture into the cache, in place of any other of that name.
    static Texture* add(std::string_view name, Image image);
    /// Drops one name from the cache, so that the next load reads its file again.
    static void forget(std::string_view name);
    /// Drops from the cache what no node uses.
    static void purgeUnused();
    static void forgetAll();
    /// Starts decoding pictures that many screens share, before any screen needs them, and keeps them for good.
    /// Each reaches the GPU by a frame after its decoding ends, through uploadPreloaded().
    static void preload(std::span<const std::string_view> files);
    /// Uploads some of what preload() has decoded by now. The host calls it after each frame it draws.
    static void uploadPreloaded();

    const std::string& name() const { return name_; }
    Size size() const { return {width_, height_}; }
    bool isOpaque() { return content().opaque; }
    bool isCoverage() const { return coverage_; }
    /// The part that is not wholly transparent, from the upper left.
    const Rect& inkedArea() { return content().inked; }
    /// A convex outline of that part, from the upper left, when it is much smaller than the box: a slanted beam
    /// of light fills only a quarter of its box. Empty otherwise.
    const std::vector<Point>& inkedOutline() { return content().outline; }
    /// Large rectangles, from the upper left and largest first, where the picture hides whatever lies under it,
    /// even when smoothed at its edges; none when there is none worth knowing.
    const std::vector<Rect>& hidingAreas() { return content().hiding; }
    /// The largest of them, or an empty one.
    Rect hidingArea() { return hidingAreas().empty() ? Rect() : hidingAreas().front(); }

    /// The texture that holds the pixels: the shared atlas of a picture that lies in one, else this one.
    Texture* atlas() { return atlas_ ? atlas_.get() : this; }
    /// The picture's upper-left corner in its atlas, in the atlas's pixels.
    Point placeInAtlas() const { return place_; }

    /// Writes a block of a coverage sheet.
    void setCoverage(int x, int y, int width, int height, const uint8_t* values, int pitch);
    /// Binds to the active texture unit, uploading first what has changed.
    void bind();

private:
    struct Content {
        std::vector<uint8_t> pixels;  ///< Premultiplied.
        Rect inked;
        bool opaque = false;
        std::vector<Point> outline;
        std::vector<Rect> hiding;

        static Content of(Image image);
        /// Only premultiplied: the whole of it counts as ink, and none of it as hiding.
        static Content ofSheet(Image image);
    };
    struct Decoding;

    Content& content() {
        if (decoding_) finishDecoding();
        return content_;
    }
    void finishDecoding();
    static Texture* loadFile(std::string_view file, bool sheet);

    std::string name_;
    int width_;
    int height_;
    bool coverage_ = false;
    Content content_;
    std::unique_ptr<Decoding> decoding_;
    Ref<Texture> atlas_;
    Point place_;
    int firstDirtyRow_ = 0;
    int endDirtyRow_ = 0;
    unsigned id_ = 0;
};

/// A part of a texture, from its upper left.
struct SpriteFrame {
    Ref<Texture> texture;
    Rect area;

    /// The whole of a picture file; without a texture when it cannot be loaded.
    static SpriteFrame ofFile(std::string_view file);
};

}  // namespace engine
