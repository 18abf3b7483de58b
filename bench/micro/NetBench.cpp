// Decoding must take time in proportion to the bytes: each case runs at one size and at ten times that.

#include <benchmark/benchmark.h>

#include "protocol/wire/Codec.h"
#include "protocol/wire/TableMessages.h"

namespace {

constexpr size_t kWholeReceive = 40'960;

// One ring serves the whole run, so whatever DecodeFrames leaves in it is still there for the next
// piece and the next iteration.
void Decode(benchmark::State& state, std::string_view stream, size_t pieceSize) {
    CZunIStm ring;
    const FrameHandler read = [](const FrameHeader& header, CZunIStm& body) {
        if (MessageId{header.id} == JoinTableBody::kId) {
            benchmark::DoNotOptimize(ReadBody<JoinTableBody>(body));
        } else {
            benchmark::DoNotOptimize(ReadBody<OwnTablesBody>(body));
        }
    };
    for ([[maybe_unused]] auto iteration : state) {
        // The last substr is cut at the end of the stream, so its length need not be a multiple of
        // pieceSize.
        for (size_t at = 0; at < stream.size(); at += pieceSize) {
            ring.AttachData(stream.substr(at, pieceSize));
            benchmark::DoNotOptimize(DecodeFrames(ring, read));
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(stream.size()));
}

std::string Repeated(std::string_view unit, const benchmark::State& state) {
    // Only whole units are added, so the stream can run past the asked size by less than one unit:
    // the 18 bytes of garbage reach 60'012 for 60'000. An empty unit would loop without end.
    std::string stream;
    while (std::ssize(stream) < state.range()) stream += unit;
    return stream;
}

void DecodeGoodFrames(benchmark::State& state) {
    JoinTableBody table;
    table.joins.resize(TableState::kMaxJoins);
    Decode(state, Repeated(EncodeFrame(table), state), kWholeReceive);
}

void DecodeGarbage(benchmark::State& state) {
    Decode(state, Repeated("$-x$$ near misses ", state), kWholeReceive);
}

void DecodeLargeFrameInSmallPieces(benchmark::State& state) {
    OwnTablesBody list;
    // At 60'000 this makes 15'000 items. The single frame then arrives 64 bytes at a time, so
    // DecodeFrames is called many times before the frame is complete.
    list.items.resize(state.range() / sizeof(int32_t));
    Decode(state, EncodeFrame(list), 64);
}

void TwoSizes(benchmark::internal::Benchmark* run) {
    run->Arg(60'000)->Arg(600'000)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(DecodeGoodFrames)->Apply(TwoSizes);
BENCHMARK(DecodeGarbage)->Apply(TwoSizes);
BENCHMARK(DecodeLargeFrameInSmallPieces)->Apply(TwoSizes);

}  // namespace
