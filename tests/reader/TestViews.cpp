#include "TestViews.h"

namespace readertest {

int TestPopup::created = 0;

}  // namespace readertest
