// Records as JSON text: encoded to JsonCpp's styled text, decoded from any
// JSON text (comments allowed, any kind of value at the top level).
#pragma once

#include <json/json.h>

#include <string>

#include "kzq/core/JsonStreamObj.h"
#include "kzq/core/StreamCoder.h"

namespace kzq {

class JsonStreamCoder : public StreamCoder {
public:
    // The shared instance.
    static const JsonStreamCoder* getDefaultInstance();

    // Replaces text with the record's styled JSON text ("null\n" for a record
    // that writes nothing).
    void encode(const StreamObj& record, std::string& text) const override;
    // Parses text and lets the record read itself. Text that does not parse:
    // false, no log line. A refused conversion or a value of the wrong kind:
    // false with "error:JsonStreamCoder decode exception".
    bool decode(const std::string& text, StreamObj& record) const override;
    // The same for records that live only in JSON.
    void encode(const JsonStreamObj& record, std::string& text) const;
    bool decode(const std::string& text, JsonStreamObj& record) const;

    // Parses text with the settings above into root. False when the text is not
    // JSON; throws when the reader gives up (nesting beyond its limit).
    static bool parse(const std::string& text, Json::Value& root);
};

}  // namespace kzq
