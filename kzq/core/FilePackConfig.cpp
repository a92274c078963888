#include "kzq/core/FilePackConfig.h"

#include "kzq/BuildSettings.h"

namespace kzq {

std::string FilePackConfig::_commonHeaderEncryptKey = settings::kFilePackCommonHeaderKey;
std::string FilePackConfig::_fileHeaderEncrypytKey = settings::kFilePackFileHeaderKey;
std::string FilePackConfig::_fileContentEncryptKey = settings::kFilePackContentKey;
int32_t FilePackConfig::_saverVersion = -1;

}  // namespace kzq
