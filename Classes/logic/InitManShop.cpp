// The coin shop's callbacks, installed by the game's initialisation.
#include "logic/InitMan.h"

void InitMan::initShopManCallbacks() {
    // TODO(coin shop): not built yet; the four purchase callbacks and the
    // verify-request callbacks of the App Store and Google Play come with the
    // coin-shop glue. Until then no shop manager can send a purchase to the server.
}
