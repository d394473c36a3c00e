/*
 * Builds the payout table popup in one go from the config rows given to create. The frame is made
 * first and a failure there ends the build; then the bars, the column headers and the payout lines
 * are added to m_panel. Each line's labels are also noted in m_rowLabels for the getters.
 */
#include "minigames/minipoker/MP_Tutorial.h"

#include <algorithm>
#include <cstdio>

#include "com/security/model/ConfigLoader.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "games/tlmn/TLMNCard.h"
#include "ui/StringUtil.h"

using namespace eng;

namespace {
// Shared by the level headers and the prizes under them; both loops stop at 3 so that they never
// index past it.
constexpr float kLevelX[] = {510, 670, 830};
}

MP_Tutorial* MP_Tutorial::create(std::vector<st_MP_Config> rows) {
    auto* view = new MP_Tutorial();
    if (!view->init(std::move(rows))) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool MP_Tutorial::init(std::vector<st_MP_Config> rows) {
    if (!initFrame("game/minipoker/text-huongDan.png")) return false;
    ConfigLoader* config = ConfigLoader::getInstance();
    const Size ps = m_panel->getContentSize();
    const float barY[] = {133, 38, -57, -152, -252};
    for (size_t i = 0; i < 5; ++i) {
        Sprite* bar = Sprite::create("game/minipoker/list.png");
        bar->setPosition(ps.width / 2, ps.height / 2 + barY[i]);
        if (i == 0 || i == 4) bar->setScale(1.2f);
        m_panel->addChild(bar, 1);
    }
    addHeader(config->CFS("mp_2"), 120);
    addHeader(config->CFS("mp_3"), 320);
    if (!rows.empty())
        for (size_t l = 0; l < 3 && l < rows.front().betLevels.size(); ++l)
            addHeader(StringUtil::formatMoneyNumber(rows.front().betLevels[l]), kLevelX[l]);

    // Rows 0 and 1 get no line; row 0 only supplies the bet levels above. Row 4 sits at y = 50 +
    // 48 * 2 = 146, takes its name from mp_4_4 and is entry 2 of m_rowLabels.
    for (size_t i = 2; i < rows.size(); ++i) {
        const st_MP_Config& row = rows[i];
        const float y = 50 + 48 * static_cast<float>(i - 2);
        std::vector<Label*> labels;
        char key[32];
        std::snprintf(key, sizeof key, "mp_4_%zu", i);
        Label* name = Label::create(config->CFS(key), "fonts/UTMNeoSansIntel.ttf", 22);
        name->setColor(Color3B(255, 255, 0));
        name->setPosition(120, y);
        m_panel->addChild(name, 2);
        labels.push_back(name);
        std::vector<int> cards;
        // The step through uint8_t keeps codes above 127 positive: a stored -1 becomes 255 and
        // sorts last instead of first.
        for (int8_t c : row.cards) cards.push_back(static_cast<uint8_t>(c));
        std::sort(cards.begin(), cards.end());
        for (size_t j = 0; j < cards.size(); ++j) {
            TLMNCard* card = TLMNCard::create(cards[j]);
            card->setCardStatus(true);
            card->setScale(0.26f);
            card->setPosition(255 + 34 * static_cast<float>(j), y);
            m_panel->addChild(card, 2);
        }
        for (size_t l = 0; l < 3 && l < row.prizes.size(); ++l) {
            const int64_t prize = row.prizes[l];
            // A prize of -1 is a marker, shown as the text mp_5 and not as a number.
            Label* amount =
                Label::create(prize == -1 ? config->CFS("mp_5") : StringUtil::formatNumber(prize, 3, false),
                              "fonts/UTMNeoSansIntel.ttf", 22);
            amount->setPosition(kLevelX[l], y);
            m_panel->addChild(amount, 2);
            labels.push_back(amount);
        }
        m_rowLabels.push_back(std::move(labels));
    }
    return true;
}
