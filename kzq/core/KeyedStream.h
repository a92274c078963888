// A node of the nested keyed binary layout (the save file): named children in
// unsigned-byte key order and the node's own value bytes.
#pragma once

#include <cstddef>
#include <map>
#include <string>

#include "kzq/core/BinaryStream.h"
#include "kzq/core/BinaryStreamObj.h"
#include "kzq/core/IntKeyName.h"
#include "kzq/core/KeyedStreamObj.h"

namespace kzq {

// Serialised node, all integers unsigned 32-bit little-endian: child count;
// for each child in key order its key (length, bytes) and its serialised node
// (length, bytes); then the node's own bytes (length, bytes). A value under a
// key is a child without children whose own bytes are the value's BinaryStream
// encoding; a record under a key is a child whose children are its keys.
//
// There is deliberately no bool overload: a bool is promoted to int and stored
// as 4 bytes, which files already written rely on. Store a flag as signed char
// where one byte is wanted. A plain char is likewise stored as an int.
class KeyedStream : public BinaryStreamObj {
public:
    // Keys compared byte by byte as unsigned values; a prefix sorts first.
    struct ByteOrder {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    using Children = std::map<std::string, KeyedStream, ByteOrder>;

    // Nesting deeper than this is refused when parsing, so damaged or hostile
    // bytes cannot exhaust the stack; real records nest a few levels.
    static constexpr int kMaxParseDepth = 64;

    KeyedStream() = default;
    // A node over bytes; when bytes is not empty the whole tree is parsed at
    // once. Throws BinaryStreamException when the bytes run short anywhere or
    // nest deeper than kMaxParseDepth.
    explicit KeyedStream(const std::string& bytes);

    // Append the value's encoding to the own bytes of the child named key
    // (created when missing). A second push to a key appends behind the first;
    // reads see only the first.
    KeyedStream& push(const std::string& key, signed char v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, unsigned char v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, short v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, unsigned short v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, int v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, unsigned int v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, long v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, unsigned long v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, long long v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, unsigned long long v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, float v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, double v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, const std::string& v) { return pushPrimaryType(key, v); }
    KeyedStream& push(const std::string& key, const char* v) { return pushPrimaryType(key, v); }
    // Calls the record's encode with the child named key (created when missing).
    KeyedStream& push(const std::string& key, const KeyedStreamObj& record);
    // An int-keyed map of records: a child named key (created even for an
    // empty map) with one child per entry, named by the entry's key in decimal.
    template <class V>
    KeyedStream& push(const std::string& key, const std::map<int, V>& entries) {
        KeyedStream& node = child(key);
        for (const auto& entry : entries) {
            node.push(IntKeyName::format(entry.first), static_cast<const KeyedStreamObj&>(entry.second));
        }
        return *this;
    }
    // Calls the record's encode with this node, then finishPush(): data() then
    // holds the whole serialised tree.
    KeyedStream& push(const KeyedStreamObj& record);

    // When a child named key exists, read one value from the start of its own
    // bytes into out (BinaryStreamException when they are too short); when it
    // does not, out is left untouched.
    const KeyedStream& pop(const std::string& key, signed char& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, unsigned char& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, short& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, unsigned short& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, int& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, unsigned int& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, long& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, unsigned long& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, long long& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, unsigned long long& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, float& out) const { return popPrimaryType(key, out); }
    const KeyedStream& pop(const std::string& key, double& out) const { return popPrimaryType(key, out); }
    // Appends to out, which records read into freshly built, empty strings.
    const KeyedStream& pop(const std::string& key, std::string& out) const { return popPrimaryType(key, out); }
    // When the child exists, calls the record's decode with it; else the record
    // is left untouched.
    const KeyedStream& pop(const std::string& key, KeyedStreamObj& record) const;
    // An int-keyed map of records written by the push above: each entry name is
    // parsed back to an int, the entry created when missing and read into.
    // Entries absent from the node stay; a missing key leaves the map as it was.
    template <class V>
    const KeyedStream& pop(const std::string& key, std::map<int, V>& entries) const {
        if (const KeyedStream* node = find(key)) {
            for (const auto& entry : node->children_) {
                entry.second.pop(static_cast<KeyedStreamObj&>(entries[IntKeyName::parse(entry.first)]));
            }
        }
        return *this;
    }
    // Calls the record's decode with this node.
    const KeyedStream& pop(KeyedStreamObj& record) const;

    // The node's own bytes; after push(record) or finishPush() the whole
    // serialised tree.
    const std::string& data() const { return own_.data(); }
    const Children& children() const { return children_; }

    // Serialises every child (children first, recursively), then this node,
    // into own bytes. The children are kept.
    void finishPush();
    // Parses the own bytes as a serialised node: children replaced by the
    // parsed ones, own bytes by the node's own value. Throws
    // BinaryStreamException like the constructor. A key that appears twice
    // keeps the first node.
    void beginPop();

    // Writes the own bytes into out as a string.
    void encode(BinaryStream& out) const override;
    // Reads a string from in and appends it to the own bytes.
    void decode(const BinaryStream& in) override;
    // Exchanges children and own bytes.
    void swap(KeyedStream& other);

private:
    template <class T>
    KeyedStream& pushPrimaryType(const std::string& key, const T& v) {
        child(key).own_ << v;
        return *this;
    }
    template <class T>
    const KeyedStream& popPrimaryType(const std::string& key, T& out) const {
        if (const KeyedStream* node = find(key)) {
            node->own_.beginRead();
            node->own_ >> out;
        }
        return *this;
    }

    KeyedStream& child(const std::string& key) { return children_[key]; }
    const KeyedStream* find(const std::string& key) const;
    void parse(const char* begin, const char* end, int depth);

    Children children_;
    BinaryStream own_;
};

}  // namespace kzq
