/*
 * Builds the pay table of the current machine as pages side by side in a scroll layer. onLoaded
 * first counts the pages, then sizes the scroll layer, and only then loads each page and places it
 * by index through addPage. The fixed pages come first and the ordinary symbols follow in groups.
 * The previous and next buttons move one page from the current one, and the back button closes the
 * popup.
 */
#include "view/PayTablePopup.h"

#include <vector>

#include "engine/nodes/Label.h"
#include "engine/ui/ControlButton.h"
#include "kzq/core/Localization.h"
#include "kzq/ui/PagedScrollContainer.h"
#include "kzq/ui/PagedScrollView.h"
#include "logic/SlotConfig.h"
#include "view/NodeFactory.h"
#include "view/PayTableJackpot.h"
#include "view/PayTableNormalSymbol.h"
#include "view/PayTableRule.h"
#include "view/PayTableSpecialSymbol.h"
#include "view/PayTableSpecialSymbol2.h"
#include "view/PayTableSymbols.h"

PayTablePopup::PayTablePopup() : ViewBinder(this, kClassName) {
    popIn_ = true;
    bindMember("prevBtn", prevBtn);
    bindMember("nextBtn", nextBtn);
    bindMember("backBtn", backBtn);
    bindMember("labelPrev", labelPrev);
    bindMember("labelBack", labelBack);
    bindMember("labelNext", labelNext);
    bindMember("pagedScrollLayer", pagedScrollLayer);
    bindSelector("prevBtnCallBack", &PayTablePopup::prevBtnCallBack);
    bindSelector("nextBtnCallBack", &PayTablePopup::nextBtnCallBack);
    bindSelector("backBtnCallBack", &PayTablePopup::backBtnCallBack);
}

PayTablePopup* PayTablePopup::create() { return createPopup<PayTablePopup>(); }

namespace {

// Pages before the ordinary symbols: rules, two of special symbols, jackpot.
constexpr int kFixedPages = 4;

}  // namespace

void PayTablePopup::onLoaded() {
    const kzq::Localization* texts = kzq::Localization::getInstance();
    labelPrev->setString(texts->getLocalizedString("paytable.prev"));
    labelBack->setString(texts->getLocalizedString("paytable.back"));
    labelNext->setString(texts->getLocalizedString("paytable.next"));

    std::vector<int> ordinary;
    // With no current machine the list stays empty, so no symbol pages follow the fixed ones.
    if (const SlotConfig* slot = paytable::currentMachine()) {
        for (const auto& entry : slot->symbols) {
            // Lower ids are left out here; the jackpot letters, for one, have a page of their own.
            if (entry.first >= kSymbolOrdinaryFirst) ordinary.push_back(entry.first);
        }
    }
    const int perPage = static_cast<int>(PayTableNormalSymbol::kSymbolsPerPage);
    // Rounds up so that a partly filled page still counts: 17 symbols give (17 + 7) / 8 = 3 pages,
    // 16 give 2 and none gives 0.
    const int symbolPages = (static_cast<int>(ordinary.size()) + perPage - 1) / perPage;
    const engine::Size size = pagedScrollLayer->getContentSize();
    // Comes before the first addPage, which reads the page size and the container from this layer.
    pagedScrollLayer->setParam(kzq::kScrollHorizontal, kFixedPages + symbolPages, size, size);

    addPage(PayTableRuleLoader::getInstance()->loadNode(PayTableRule::kSceneFile, nullptr), 0);
    addPage(PayTableSpecialSymbolLoader::getInstance()->loadNode(PayTableSpecialSymbol::kSceneFile, nullptr), 1);
    addPage(PayTableSpecialSymbol2Loader::getInstance()->loadNode(PayTableSpecialSymbol2::kSceneFile, nullptr), 2);
    addPage(PayTableJackpotLoader::getInstance()->loadNode(PayTableJackpot::kSceneFile, nullptr), 3);
    for (int page = 0; page < symbolPages; ++page) {
        PayTableNormalSymbol* symbols =
            PayTableNormalSymbolLoader::getInstance()->loadNode(PayTableNormalSymbol::kSceneFile, nullptr);
        // A page that fails to load leaves its place empty; the later ones keep their index and
        // their symbols.
        if (symbols == nullptr) continue;
        const auto from = ordinary.begin() + page * perPage;
        // The last page takes what is left, since a full step could run past the end. With 17
        // symbols the pages hold 8, 8 and 1.
        const auto to = page + 1 < symbolPages ? from + perPage : ordinary.end();
        addPage(symbols, kFixedPages + page);
        symbols->setSymbols(std::vector<int>(from, to));
    }
}

void PayTablePopup::addPage(engine::Node* page, int index) {
    if (page == nullptr) return;
    const engine::Size size = pagedScrollLayer->pageSize;
    page->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // The anchor is the page's middle, so this is the centre of its slot: with a width of 400,
    // index 0 sits at 200 and index 2 at 5 * 400 / 2 = 1000, the middle of 800 to 1200.
    page->setPosition(engine::Vec2((2.0f * static_cast<float>(index) + 1.0f) * size.width / 2, size.height / 2));
    pagedScrollLayer->getContainer()->addChild(page);
}

void PayTablePopup::prevBtnCallBack(engine::Ref*, engine::Control::EventType) {
    pagedScrollLayer->moveToPage(pagedScrollLayer->getCurrentPage() - 1, true);
    playClick();
}

void PayTablePopup::nextBtnCallBack(engine::Ref*, engine::Control::EventType) {
    pagedScrollLayer->moveToPage(pagedScrollLayer->getCurrentPage() + 1, true);
    playClick();
}

void PayTablePopup::backBtnCallBack(engine::Ref*, engine::Control::EventType) {
    removeFromParent();
    playClick();
}
