/*
 * Turns JSON text into the sealed bytes of a channel file and puts them on disk. writeFile reads
 * the input and hands it to encode, which decodes it into a record, checks the release channel,
 * writes the record back to text and seals that. Each failing step fills error and returns before
 * the output is touched.
 */
#include "ChannelFileWriter.h"

#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/platform/KZQConfigMan.h"
#include "kzq/platform/ReleasePlatform.h"
#include "logic/QuorvaneKZQConfig.h"

bool ChannelFileWriter::encode(const std::string& jsonText, std::string& stored, std::string& error) {
    const kzq::JsonStreamCoder* coder = kzq::JsonStreamCoder::getDefaultInstance();
    QuorvaneKZQConfig channel;
    if (!coder->decode(jsonText, channel)) {
        error = "not a channel configuration (JSON with values of the right kinds)";
        return false;
    }
    if (!kzq::ReleasePlatform::isValidReleasePlatform(kzq::KZQConfigMan::_targetPlatform, channel.releasePlatform)) {
        error = "releasePlatform " + std::to_string(channel.releasePlatform) + " is not a channel of this platform";
        return false;
    }
    // The record's own text: what the game reads back, without keys it ignores.
    std::string text;
    coder->encode(channel, text);
    // Seals text in place, so from here on it holds the file's bytes and no longer JSON.
    if (!kzq::CommonUtils::encodeData(text, kzq::settings::kChannelFileKey, kzq::settings::kChannelFileOffset,
                                      kzq::settings::kChannelFileMask, true)) {
        error = "compression failed";
        return false;
    }
    // Reached only on success, so a failed call leaves the caller's stored as it was.
    stored.swap(text);
    return true;
}

bool ChannelFileWriter::writeFile(const std::string& input, const std::string& output, std::string& error) {
    std::string json;
    if (!kzq::CommonUtils::readFile(input, json)) {
        error = "cannot read " + input;
        return false;
    }
    std::string stored;
    if (!encode(json, stored, error)) return false;
    std::string present;
    // An output that cannot be read, such as one not yet made, falls through to the write.
    if (kzq::CommonUtils::readFile(output, present) && present == stored) return true;
    if (!kzq::CommonUtils::writeFile(output, stored)) {
        error = "cannot write " + output;
        return false;
    }
    return true;
}
