#include "view/PayTableRule.h"

#include "engine/nodes/Label.h"
#include "view/NodeFactory.h"

PayTableRule::PayTableRule() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("rule1", rule1);
    bindMember("rule2", rule2);
    bindMember("rule3", rule3);
}

PayTableRule* PayTableRule::create() { return createNode<PayTableRule>(); }

void PayTableRule::onLoaded() {
    // TODO(screens): not built yet; the title and the three rules from the language file.
}
