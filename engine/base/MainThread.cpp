/*
 * Collects work from any thread under a mutex and runs it outside the lock, so work may post more,
 * which then waits for the next runPostedWork().
 */
#include "engine/base/MainThread.h"

#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

std::mutex queueMutex;
std::vector<std::function<void()>> queue;

std::vector<std::function<void()>> takeQueue() {
    const std::lock_guard lock(queueMutex);
    return std::exchange(queue, {});
}

}  // namespace

void postToMainThread(std::function<void()> work) {
    const std::lock_guard lock(queueMutex);
    queue.push_back(std::move(work));
}

void runPostedWork() {
    for (const auto& work : takeQueue()) work();
}

void dropPostedWork() {
    takeQueue();
}

}  // namespace engine
