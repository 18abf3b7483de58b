#include "GavoCtrl/text/LineWrap.h"

#include <algorithm>
#include <cmath>

#include "GavoCtrl/text/Characters.h"
#include "engine/base/Utf8.h"

namespace {

constexpr float kFaceIconWidth = 40;
constexpr int kMostRounds = 100;

bool StartsWithClosingMark(std::string_view text) {
    return !text.empty() && engine::utf8::isClosingMark(engine::utf8::takeCharacter(text));
}

class LineWrapper {
public:
    LineWrapper(float width, float fontSize, const MeasureText& measure)
        : width_(width), font_size_(fontSize), measure_(measure) {}

    void AddFaceIcon(const CZnGlyph& icon) {
        if (used_ + kFaceIconWidth > width_) FinishLine();
        line_.push_back(icon);
        used_ += kFaceIconWidth;
    }

    void AddText(std::string_view text, Color color) {
        for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
            AddParagraph(text.substr(0, end), color);
            FinishLine();
            text.remove_prefix(end + 1);
        }
        AddParagraph(text, color);
    }

    std::vector<TextRuns> TakeLines() {
        FinishLine();
        return std::move(lines_);
    }

private:
    void AddParagraph(std::string_view text, Color color) {
        while (!text.empty()) {
            const float needed = measure_(text);
            if (used_ + needed <= width_) {
                line_.push_back({color, std::string(text)});
                used_ += needed;
                return;
            }
            // An empty line takes a character even when it is too wide, or the text would never end.
            int count = std::max(CountFitting(text, needed), line_.empty() ? 1 : 0);
            // Closing punctuation hangs at the end of the line rather than begin the next one.
            while (StartsWithClosingMark(ZunSplitChar(text, count).second)) ++count;
            const auto [piece, rest] = ZunSplitChar(text, count);
            if (!piece.empty()) line_.push_back({color, std::string(piece)});
            FinishLine();
            text = rest;
        }
    }

    /// Guesses from the average character width, then corrects the guess by measuring.
    int CountFitting(std::string_view text, float needed) const {
        const float room = width_ - used_;
        if (room <= 0) return 0;
        const float shortest = room - font_size_ / 4;
        const float longest = room + font_size_ / 2;
        const auto widthOf = [&](int count) { return measure_(ZunSplitChar(text, count).first); };

        const int total = ZunCalcCharCount(text);
        auto count = static_cast<int>(std::lround(static_cast<float>(total) * room / needed));
        // A cut costs at most this many measurements, however long the text.
        int rounds = kMostRounds;
        while (count > 0 && rounds-- > 0 && widthOf(count) > longest) --count;
        while (count < total && rounds-- > 0 && widthOf(count) < shortest && widthOf(count + 1) <= longest) ++count;
        return count;
    }

    void FinishLine() {
        if (!line_.empty()) lines_.push_back(std::move(line_));
        line_.clear();
        used_ = 0;
    }

    float width_;
    float font_size_;
    const MeasureText& measure_;
    float used_ = 0;
    TextRuns line_;
    std::vector<TextRuns> lines_;
};

}  // namespace

std::vector<TextRuns> NtfToMulLine(const TextRuns& runs, float width, float fontSize, const MeasureText& measure) {
    LineWrapper wrapper(width, fontSize, measure);
    for (const CZnGlyph& run : runs) {
        if (run.IsFaceIcon()) {
            wrapper.AddFaceIcon(run);
        } else {
            wrapper.AddText(run.text, run.color);
        }
    }
    return wrapper.TakeLines();
}
