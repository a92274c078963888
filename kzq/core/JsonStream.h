// A typed view on one JSON value that it does not own: named push and pop of
// scalars, strings, vectors, sets, pairs, int-keyed maps and nested records.
#pragma once

#include <json/json.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kzq/core/IntKeyName.h"
#include "kzq/core/JsonStreamObj.h"

namespace kzq {

// Field types and how they travel:
//   int, unsigned int, long long, long (int64_t), unsigned char, signed char,
//   bool, float, std::string: one JSON member. Reads use JsonCpp's checked
//   conversions; unsigned int reads through the signed 32-bit conversion (a
//   value above 2^31 - 1 is refused), the character types keep the low 8 bits.
//   A missing key reads as null: 0, false, 0.0 or the empty string. A refused
//   conversion (a string where a number is expected, a number out of range, an
//   array or object where a scalar is expected) throws; the coders catch it.
//   std::vector<T>, std::set<T>: a JSON array; read only from an array and
//     appended to (never cleared); anything else leaves the container as it was.
//   std::map<int, V>: an object whose member names are the keys in decimal;
//     read from such an object (name -> leading decimal integer) or from an
//     array (index -> key); entries are assigned over existing ones.
//   std::pair<A, B>: [first, second]; read only from an array, a missing
//     element reads 0.
//   a JsonStreamObj: a nested object written and read by the record itself.
// An empty container writes nothing, so its key holds null, and reads back empty.
// Member lookup on a value that is neither null nor an object (or index lookup
// on one that is neither null nor an array) throws like a refused conversion;
// writes instead replace such a value with an object (or array).
class JsonStream {
public:
    // A member name (string literal or std::string) or an array index.
    class Key {
    public:
        Key(const char* name) : name_(name ? name : ""), length_(std::char_traits<char>::length(name_)) {}
        Key(const std::string& name) : name_(name.data()), length_(name.size()) {}
        // A negative index names nothing: pushes to it are dropped, pops read null.
        Key(int index) : index_(index) {}
        Key(unsigned int index) : index_(index) {}

        bool isName() const { return name_ != nullptr; }
        std::string name() const { return std::string(name_, length_); }
        long long index() const { return index_; }

    private:
        const char* name_ = nullptr;
        size_t length_ = 0;
        long long index_ = 0;
    };

    // A stream over value, kept by address: pushes write into it, so never push
    // through a stream over a value that is itself const.
    explicit JsonStream(const Json::Value& value) : value_(const_cast<Json::Value*>(&value)) {}

    // The wrapped value, for records that read or write a member directly.
    Json::Value& value() { return *value_; }
    const Json::Value& value() const { return *value_; }

    // Calls the record's encode with this stream: its keys merge into this value.
    JsonStream& push(const JsonStreamObj& record);
    // Calls the record's decode with this stream.
    const JsonStream& pop(JsonStreamObj& record) const;
    // Exchanges the contents of the two wrapped values.
    void swap(JsonStream& other);

    // Writes v under key (the member is created when missing and replaced).
    template <class T>
    JsonStream& push(const Key& key, const T& v) {
        if (Json::Value* slot = writeSlot(key)) JsonStream(*slot).put(v);
        return *this;
    }
    // Reads the member under key into out by out's type (see above).
    template <class T>
    const JsonStream& pop(const Key& key, T& out) const {
        JsonStream(readSlot(key)).get(out);
        return *this;
    }

private:
    Json::Value* writeSlot(const Key& key);
    const Json::Value& readSlot(const Key& key) const;

    void put(int v);
    void put(unsigned int v);
    void put(long long v);
    void put(long v);
    void put(unsigned char v);
    void put(signed char v);
    void put(bool v);
    void put(float v);
    void put(const std::string& v);
    void put(const char* v);
    void put(const JsonStreamObj& record) { record.encode(*this); }

    template <class T>
    void put(const std::vector<T>& v) {
        for (size_t i = 0; i < v.size(); ++i) JsonStream(element(i)).put(v[i]);
    }
    template <class T>
    void put(const std::set<T>& v) {
        size_t i = 0;
        for (const T& e : v) JsonStream(element(i++)).put(e);
    }
    template <class V>
    void put(const std::map<int, V>& m) {
        for (const auto& entry : m) JsonStream(member(IntKeyName::format(entry.first))).put(entry.second);
    }
    template <class A, class B>
    void put(const std::pair<A, B>& p) {
        JsonStream(element(0)).put(p.first);
        JsonStream(element(1)).put(p.second);
    }

    void get(int& out) const;
    void get(unsigned int& out) const;
    void get(long long& out) const;
    void get(long& out) const;
    void get(unsigned char& out) const;
    void get(signed char& out) const;
    void get(bool& out) const;
    void get(float& out) const;
    void get(std::string& out) const;
    void get(JsonStreamObj& record) const { record.decode(*this); }

    template <class T>
    void get(std::vector<T>& v) const {
        if (!value_->isArray()) return;
        const Json::ArrayIndex n = value_->size();
        v.reserve(v.size() + n);
        for (Json::ArrayIndex i = 0; i < n; ++i) {
            T e{};
            JsonStream((*value_)[i]).get(e);
            v.push_back(std::move(e));
        }
    }
    template <class T>
    void get(std::set<T>& v) const {
        if (!value_->isArray()) return;
        for (const Json::Value& item : *value_) {
            T e{};
            JsonStream(item).get(e);
            v.insert(std::move(e));
        }
    }
    template <class V>
    void get(std::map<int, V>& m) const {
        if (value_->isObject()) {
            for (auto it = value_->begin(); it != value_->end(); ++it) {
                V e{};
                JsonStream(*it).get(e);
                m[IntKeyName::parse(it.name())] = std::move(e);
            }
        } else if (value_->isArray()) {
            const Json::ArrayIndex n = value_->size();
            for (Json::ArrayIndex i = 0; i < n; ++i) {
                V e{};
                JsonStream((*value_)[i]).get(e);
                m[static_cast<int>(i)] = std::move(e);
            }
        }
    }
    template <class A, class B>
    void get(std::pair<A, B>& p) const {
        if (!value_->isArray()) return;
        JsonStream((*value_)[0u]).get(p.first);
        JsonStream((*value_)[1u]).get(p.second);
    }

    // The member or element of this value, made an object or array first when
    // it is something else.
    Json::Value& member(const std::string& name);
    Json::Value& element(size_t index);

    Json::Value* value_;
};

}  // namespace kzq
