/*
 * Closes a file descriptor when its owner goes, with -1 standing for none.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace server {

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&&) = delete;
    ~Descriptor() { Close(); }

    void Close() {
        // The number is cleared as it is handed over, so a second Close does nothing.
        if (IsOpen()) ::close(std::exchange(number_, -1));
    }
    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

}  // namespace server
