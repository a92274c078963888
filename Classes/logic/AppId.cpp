/*
 * Looks an app id up in a four-entry name table built on the first call.
 */
#include "logic/AppId.h"

#include "kzq/platform/NameTable.h"

const std::string& AppId::getAppName(int appId) {
    static const kzq::NameTable::Entries kNames = {{0, "Quorvane"}, {1, "Velmoric"}, {2, "Tarnquil"}, {3, "Ostrevar"}};
    return kzq::NameTable::lookup(kNames, appId);
}
