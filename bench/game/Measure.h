/*
 * Times work, reduces the samples to one figure, reads the process's memory and prints each figure
 * against its limit.
 */
#pragma once

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

inline double Milliseconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The index rounds down: of 200 samples the 50th percentile is 199 * 50 / 100 = 99, the hundredth
// smallest. There must be at least one sample, or size() - 1 wraps around.
inline double Percentile(std::vector<double> samples, size_t percent) {
    std::ranges::sort(samples);
    return samples[(samples.size() - 1) * percent / 100];
}

inline double Median(int count, const std::function<double()>& measure) {
    std::vector<double> samples;
    while (std::ssize(samples) < count) samples.push_back(measure());
    return Percentile(samples, 50);
}

inline void DrawToTheEnd() {
    engine::draw();
    // Waits until the GPU is done; without it a timing would cover little more than handing over
    // the commands.
    glFinish();
}

inline double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string word;
    // If the label is missing, the loop ends with the stream and the result is 0.
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

/// What is allocated and not freed. Unlike the resident size, it shows a slow leak without the allocator's moods.
inline double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    // Adds the large blocks that malloc maps separately, which uordblks leaves out.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// One figure with its limit, and whether it is met.
inline void Report(const std::string& figure, double value, const char* unit, double limit) {
    std::printf("%-76s %8.2f %-3s limit %6.2f  %s\n", figure.c_str(), value, unit, limit,
                value > limit ? "MISSED" : "met");
    std::fflush(stdout);
}
