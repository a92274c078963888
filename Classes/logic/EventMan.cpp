/*
 * Hands out one function-local static bus, constructed on the first call.
 */
#include "logic/EventMan.h"

EventMan* EventMan::getInstance() {
    static EventMan instance;
    return &instance;
}
