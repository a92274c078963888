/*
 * Binds four labels by name in the constructor and gives them their localized texts in onLoaded,
 * which uses the pointers directly and so must run after all four are bound.
 */
#include "view/PayTableRule.h"

#include "engine/nodes/Label.h"
#include "kzq/core/Localization.h"
#include "view/NodeFactory.h"

PayTableRule::PayTableRule() : ViewBinder(this, kClassName) {
    bindMember("title", title);
    bindMember("rule1", rule1);
    bindMember("rule2", rule2);
    bindMember("rule3", rule3);
}

PayTableRule* PayTableRule::create() { return createNode<PayTableRule>(); }

void PayTableRule::onLoaded() {
    // One text table serves all four lookups, so the labels share whatever language it holds.
    const kzq::Localization* texts = kzq::Localization::getInstance();
    title->setString(texts->getLocalizedString("paytable.rule.title"));
    rule1->setString(texts->getLocalizedString("paytable.rule.rule1"));
    rule2->setString(texts->getLocalizedString("paytable.rule.rule2"));
    rule3->setString(texts->getLocalizedString("paytable.rule.rule3"));
}
