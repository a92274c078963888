#include "kzq/core/KeyedStream.h"

#include <cstdint>
#include <cstring>
#include <utility>

#include "kzq/core/BinaryStreamException.h"

namespace kzq {

namespace {

// Reads the serialised node format straight from a byte range, so parsing
// copies each value once instead of every level's bytes once per level.
class Cursor {
public:
    Cursor(const char* begin, const char* end) : p_(begin), end_(end) {}

    uint32_t u32() {
        need(4);
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(p_[i])) << (8 * i);
        p_ += 4;
        return v;
    }
    // A length-prefixed run of bytes; the length is compared as an unsigned
    // size, so FF FF FF FF is never taken for a small or negative one.
    std::pair<const char*, size_t> bytes() {
        const size_t length = u32();
        need(length);
        const char* start = p_;
        p_ += length;
        return {start, length};
    }

private:
    void need(size_t n) const {
        if (static_cast<size_t>(end_ - p_) < n) throw BinaryStreamException();
    }

    const char* p_;
    const char* end_;
};

}  // namespace

bool KeyedStream::ByteOrder::operator()(const std::string& a, const std::string& b) const {
    const size_t common = a.size() < b.size() ? a.size() : b.size();
    const int order = common == 0 ? 0 : std::memcmp(a.data(), b.data(), common);
    return order != 0 ? order < 0 : a.size() < b.size();
}

KeyedStream::KeyedStream(const std::string& bytes) : own_(bytes) {
    if (!bytes.empty()) beginPop();
}

KeyedStream& KeyedStream::push(const std::string& key, const KeyedStreamObj& record) {
    record.encode(child(key));
    return *this;
}

KeyedStream& KeyedStream::push(const KeyedStreamObj& record) {
    record.encode(*this);
    finishPush();
    return *this;
}

const KeyedStream& KeyedStream::pop(const std::string& key, KeyedStreamObj& record) const {
    if (const KeyedStream* node = find(key)) record.decode(*node);
    return *this;
}

const KeyedStream& KeyedStream::pop(KeyedStreamObj& record) const {
    record.decode(*this);
    return *this;
}

void KeyedStream::finishPush() {
    for (auto& entry : children_) entry.second.finishPush();
    BinaryStream out;
    out << static_cast<uint32_t>(children_.size());
    for (const auto& entry : children_) {
        out << entry.first;
        out << entry.second.own_.data();
    }
    out << own_.data();
    own_.swap(out);
    own_.beginRead();
}

void KeyedStream::beginPop() {
    BinaryStream in;
    in.swap(own_);
    children_.clear();
    const std::string& bytes = in.data();
    parse(bytes.data(), bytes.data() + bytes.size(), 0);
}

void KeyedStream::parse(const char* begin, const char* end, int depth) {
    if (depth > kMaxParseDepth) throw BinaryStreamException();
    Cursor cursor(begin, end);
    const uint32_t count = cursor.u32();
    // Every child takes at least 8 bytes, so a huge count with few bytes behind
    // it fails at the first missing child instead of looping on.
    for (uint32_t i = 0; i < count; ++i) {
        const auto key = cursor.bytes();
        const auto node = cursor.bytes();
        auto inserted = children_.emplace(std::string(key.first, key.second), KeyedStream());
        // A repeated key's bytes would land behind the first node's, where no
        // reader looks: the first one wins.
        if (inserted.second) inserted.first->second.parse(node.first, node.first + node.second, depth + 1);
    }
    const auto own = cursor.bytes();
    own_ = BinaryStream(std::string(own.first, own.second));
    // Bytes after the node's own bytes are ignored.
}

void KeyedStream::encode(BinaryStream& out) const { own_.encode(out); }

void KeyedStream::decode(const BinaryStream& in) { own_.decode(in); }

const KeyedStream* KeyedStream::find(const std::string& key) const {
    const auto it = children_.find(key);
    return it == children_.end() ? nullptr : &it->second;
}

void KeyedStream::swap(KeyedStream& other) {
    children_.swap(other.children_);
    own_.swap(other.own_);
}

}  // namespace kzq
