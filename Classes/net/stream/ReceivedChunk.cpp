#include "net/stream/ReceivedChunk.h"

#include "GavoUtil/text/Format.h"
#include "net/stream/Cipher.h"

const char* CZunRecv::GetBuf(size_t count) {
    if (count > bytes_.size() - read_) return nullptr;
    const char* start = bytes_.data() + read_;
    read_ += count;
    return start;
}

std::string CZunRecv::GetASCII() const {
    constexpr size_t kValuesPerLine = 10;
    std::string dump;
    for (size_t i = 0; i < bytes_.size(); ++i) {
        if (i > 0) dump += i % kValuesPerLine == 0 ? ",\r\n" : ",";
        dump += Format("0x%X", static_cast<unsigned char>(bytes_[i]));
    }
    return dump;
}

void CZunRecv::EcryptStm(size_t from, std::string_view key) {
    if (from < bytes_.size()) NtfEncrypt(std::span(bytes_).subspan(from), key);
}
