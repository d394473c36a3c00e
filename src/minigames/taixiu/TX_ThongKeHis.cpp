/*
 * Draws line charts of the latest dice games: one chart for the sums and one shared by the three
 * dice. init builds the fixed parts, then setData reads the histories from the game view, turns
 * them into points with dicePoints and sumPoints, and keeps a dot sprite for each point in m_dots.
 * drawLines joins those sprites whenever the visible layer is visited, so there is no separate
 * record of the lines. m_boxes, m_hidden and m_dots share the Series index. setData only appends
 * dots, so reloadHisTX has to call clearDots first.
 */
#include "minigames/taixiu/TX_ThongKeHis.h"

#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/SoundManager.h"
#include "engine/base/Ref.h"
#include "engine/label/Label.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/sprites/Sprite.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItemSprite.h"
#include "minigames/taixiu/TX_GameView.h"
#include "minigames/taixiu/TX_Thongke2.h"

using namespace eng;

namespace {

constexpr const char* kFont = "fonts/UTMNeoSansIntelBold.ttf";
// Check box x positions in Series order, the sum first and then the three dice; the line colours
// below follow the same order.
constexpr float kBoxX[TX_ThongKeHis::kSeries] = {180, 340, 540, 750};
const Color4B kLineColours[TX_ThongKeHis::kSeries] = {Color4B(0, 255, 0, 255), Color4B(255, 217, 43, 255),
                                                      Color4B(255, 0, 0, 255), Color4B(77, 102, 255, 255)};

std::string text(const char* key) {
    return ConfigLoader::getInstance()->CFS(key);
}

// The newest `n` values, oldest first.
std::vector<int8_t> lastOf(const std::vector<int8_t>& v, size_t n) {
    // With 23 values and n = 20 the copy starts at index 3. A shorter history is returned whole,
    // so callers can get fewer than n values.
    return v.size() <= n ? v : std::vector<int8_t>(v.end() - static_cast<std::ptrdiff_t>(n), v.end());
}

// Starts with no text; setData fills the label in later. The fixed box keeps its size whatever the
// text is.
Label* caption(Node* parent, const Size& box, const Vec2& anchor, const Vec2& at) {
    Label* l = Label::create("", kFont, 25, box);
    l->setAnchorPoint(anchor);
    l->setPosition(at);
    parent->addChild(l, 2);
    return l;
}

}  // namespace

std::vector<TX_ThongKeHis::Point> TX_ThongKeHis::dicePoints(const std::vector<int8_t>& history) {
    std::vector<Point> out;
    const std::vector<int8_t> taken = lastOf(history, kGames);
    for (size_t p = 0; p < taken.size(); ++p) {
        const int v = taken[p];
        // x comes from the slot and y from the value: a 4 in the third slot lands at x 80, y 105.
        // A value outside the range still gets a point, so the dots of a die match its games one
        // to one.
        out.push_back({30 + 25.0f * static_cast<float>(p), v >= 1 && v <= 6 ? 25.0f * v + 5 : 0.0f, v});
    }
    return out;
}

std::vector<TX_ThongKeHis::Point> TX_ThongKeHis::sumPoints(const std::vector<int8_t>& sums) {
    std::vector<Point> out;
    const std::vector<int8_t> taken = lastOf(sums, kGames);
    for (size_t p = 0; p < taken.size(); ++p) {
        const int t = taken[p];
        // The skipped game still uses up its slot, because x is computed from p and not from the
        // number of points so far. The line then runs straight across the gap between its
        // neighbours.
        if (t < 3 || t > 18) continue;
        // A sum of 3 sits at y 10, 11 at y 90 and 18 at y 160.
        out.push_back({30 + 25.0f * static_cast<float>(p), 10.0f * t - 20, t});
    }
    return out;
}

TX_ThongKeHis* TX_ThongKeHis::create(TX_GameView* view) {
    return createRef<TX_ThongKeHis>(view);
}

// The view is kept as a plain pointer and is read here and again on each reload, so it must be
// non-null and outlive this layer.
bool TX_ThongKeHis::init(TX_GameView* view) {
    if (!Layer::init()) return false;
    m_view = view;
    setTouchEnabled(true);
    const Size visible = Director::getInstance()->getVisibleSize();
    addChild(LayerColor::create(Color4B(0, 0, 0, 0)), -2);
    m_panel = Sprite::create("game/taixiu/bgthongke.png");
    m_panel->setPosition(visible.width / 2, visible.height / 2);
    addChild(m_panel, -1);
    const Size ps = m_panel->getContentSize();

    m_sumChart = Sprite::create("game/taixiu/BangTong.png");
    m_sumChart->setPosition(visible.width / 2 - 10, visible.height / 2 + 25);
    addChild(m_sumChart);
    m_diceChart = Sprite::create("game/taixiu/Bangxucxac.png");
    m_diceChart->setAnchorPoint(Vec2(0.5f, 1));
    // The dice chart is a child of the sum chart, so this position is in the sum chart's space.
    // With a top-centre anchor, y -25 hangs it 25 units below that chart's bottom edge, and it
    // follows the chart if that moves.
    m_diceChart->setPosition(m_sumChart->getContentSize().width / 2, -25);
    m_sumChart->addChild(m_diceChart);

    m_caption = caption(m_panel, Size(200, 30), Vec2(1, 1), Vec2(ps.width / 2 - 10, ps.height - 90));
    m_side = caption(m_panel, Size(88, 30), Vec2(0.5f, 1), Vec2(ps.width / 2 + 30, ps.height - 90));
    m_dice = caption(m_panel, Size(188, 30), Vec2(0.5f, 1), Vec2(ps.width / 2 + 110, ps.height - 90));

    m_menu = Menu::create();
    m_menu->setPosition(0, 0);
    m_menu->setTouchPriority(kMenuPriority);
    m_panel->addChild(m_menu, 5);
    m_back =
        MenuItemSprite::create(Sprite::create("game/taixiu/prev.png"), Sprite::create("game/taixiu/prev.png"),
                               this, static_cast<SEL_MenuHandler>(&TX_ThongKeHis::onBack));
    m_back->setPosition(170, ps.height / 2 - 20);
    m_menu->addChild(m_back);
    // The right arrow is a plain picture without a handler; only the left one is a button here.
    Sprite* next = Sprite::create("game/taixiu/nextEnable.png");
    next->setPosition(ps.width - 170, ps.height / 2 - 30);
    m_panel->addChild(next, 4);
    // Must stay in Series order, because the loop uses one index for the handler, the position and
    // the entry in m_boxes.
    const SEL_MenuHandler handlers[kSeries] = {
        static_cast<SEL_MenuHandler>(&TX_ThongKeHis::clickbtnTong),
        static_cast<SEL_MenuHandler>(&TX_ThongKeHis::clickbtnXX1),
        static_cast<SEL_MenuHandler>(&TX_ThongKeHis::clickbtnXX2),
        static_cast<SEL_MenuHandler>(&TX_ThongKeHis::clickbtnXX3),
    };
    for (int s = 0; s < kSeries; ++s) {
        Sprite* pressed = Sprite::create("game/taixiu/checkBox.png");
        pressed->setColor(Color3B(166, 166, 166));
        MenuItemSprite* box =
            MenuItemSprite::create(Sprite::create("game/taixiu/checkBox.png"), pressed, this, handlers[s]);
        box->setPosition(kBoxX[s], ps.height - 170);
        // Each box starts with its mark on, which agrees with m_hidden starting as all false.
        Sprite* mark = Sprite::create("game/taixiu/checkselect.png");
        mark->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(mark, 1, kMarkTag);
        m_menu->addChild(box);
        m_boxes[static_cast<size_t>(s)] = box;
    }
    // Compares 16:9 with the screen's shape. A 2:1 screen gives about 0.89 and shrinks the panel;
    // a 4:3 screen gives about 1.33 and leaves it at full size.
    const float r = (16.0f / 9.0f) / (visible.width / visible.height);
    if (r < 1) m_panel->setScale(r);
    // Comes last because it needs the charts to hold the dots and the three labels to write to.
    setData();
    return true;
}

// Adds dots for the dice and the sums and refreshes the three captions. It does not remove earlier
// dots.
void TX_ThongKeHis::setData() {
    const std::vector<int8_t> histories[3] = {m_view->his_dice_1(), m_view->his_dice_2(),
                                              m_view->his_dice_3()};
    for (int d = 0; d < 3; ++d) {
        const std::string picture = "game/taixiu/colorxx" + std::to_string(d + 1) + ".png";
        for (const Point& p : dicePoints(histories[d])) {
            Sprite* dot = Sprite::create(picture);
            dot->setPosition(p.x, p.y);
            // New dots take the current state of their check box, so a series that was switched
            // off stays hidden after a reload.
            dot->setVisible(!m_hidden[static_cast<size_t>(kDie1 + d)]);
            m_diceChart->addChild(dot, 2);
            m_dots[static_cast<size_t>(kDie1 + d)].push_back(dot);
        }
    }
    setTableTong();
    const std::vector<int8_t> last = m_view->TurnLastTX();
    std::string dice = "(";
    // Values 2, 5 and 6 give "(2-5-6)", and an empty turn gives "()". to_string takes the int8_t
    // as an int, so digits are written and not a character.
    for (size_t i = 0; i < last.size(); ++i) dice += (i ? "-" : "") + std::to_string(last[i]);
    m_dice->setString(dice + ")");
    const std::vector<int8_t> sums = m_view->TotalTX();
    // The split lies between 10 and 11, as in setTableTong. Without any sums the label keeps the
    // text it had.
    if (!sums.empty()) m_side->setString(text(sums.back() < 11 ? "t_m57" : "t_m56"));
    m_caption->setString(text("t_m_phien"));
}

void TX_ThongKeHis::setTableTong() {
    for (const Point& p : sumPoints(m_view->TotalTX())) {
        const bool tai = p.value > 10;
        Sprite* dot = Sprite::create(tai ? "game/taixiu/TongTai.png" : "game/taixiu/TongXiu.png");
        dot->setPosition(p.x, p.y);
        dot->setVisible(!m_hidden[kSum]);
        // The number is a child of its dot, so it is hidden and removed together with it.
        Label* value = Label::create(std::to_string(p.value), kFont, 15);
        value->setColor(tai ? Color3B(255, 255, 255) : Color3B(0, 0, 0));
        value->setPosition(dot->getContentSize().width / 2, dot->getContentSize().height / 2);
        dot->addChild(value);
        m_sumChart->addChild(dot, 2);
        m_dots[kSum].push_back(dot);
    }
}

// The lists hold plain pointers, so each must be emptied once its sprites leave the chart;
// otherwise drawLines and toggle would go on using them.
void TX_ThongKeHis::clearDots() {
    for (auto& series : m_dots) {
        for (Sprite* dot : series) dot->removeFromParent();
        series.clear();
    }
}

void TX_ThongKeHis::reloadHisTX() {
    clearDots();
    setData();
}

void TX_ThongKeHis::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    Layer::visit(renderer, parentTransform);
    // Over the charts' pictures: the lines join the dots where they are drawn on the screen.
    if (isVisible()) drawLines(renderer);
}

void TX_ThongKeHis::drawLines(Renderer& renderer) {
    // Sum dots and dice dots have different parents, so each position is converted through its own
    // parent before the two ends of a line are joined.
    auto at = [](const Sprite* dot) { return dot->getParent()->convertToWorldSpace(dot->getPosition()); };
    for (int s = 0; s < kSeries; ++s) {
        const auto& dots = m_dots[static_cast<size_t>(s)];
        if (m_hidden[static_cast<size_t>(s)]) continue;
        // Starts at the second dot: 20 dots give 19 segments, and one dot or none gives no line.
        for (size_t i = 1; i < dots.size(); ++i) {
            renderer.drawLine(at(dots[i - 1]), at(dots[i]), kLineColours[s], 2);
        }
    }
}

// Flips the flag first, then makes the mark and the dots follow it. The lines need no step here,
// since drawLines reads the flag itself.
void TX_ThongKeHis::toggle(Series s) {
    const size_t i = static_cast<size_t>(s);
    m_hidden[i] = !m_hidden[i];
    MenuItemSprite* box = m_boxes[i];
    if (m_hidden[i]) {
        box->removeChildByTag(kMarkTag);
    } else if (!box->getChildByTag(kMarkTag)) {
        Sprite* mark = Sprite::create("game/taixiu/checkselect.png");
        mark->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
        box->addChild(mark, 1, kMarkTag);
    }
    for (Sprite* dot : m_dots[i]) dot->setVisible(!m_hidden[i]);
}

void TX_ThongKeHis::clickbtnTong(Ref*) {
    toggle(kSum);
}
void TX_ThongKeHis::clickbtnXX1(Ref*) {
    toggle(kDie1);
}
void TX_ThongKeHis::clickbtnXX2(Ref*) {
    toggle(kDie2);
}
void TX_ThongKeHis::clickbtnXX3(Ref*) {
    toggle(kDie3);
}

void TX_ThongKeHis::onBack(Ref*) {
    SoundManager::playButtonClick();
    // Copied to a local because removing the layer may destroy it; no member is touched after
    // that. The popup is told last, so it drops its pointer to a layer that has already left.
    TX_Thongke2* parent = m_parentView;
    removeFromParent();
    if (parent) parent->isShowTK2();
}

// Keeps the menu one step below the layer's own priority, replacing the value set in init.
void TX_ThongKeHis::setTouchPriority(int priority) {
    Layer::setTouchPriority(priority);
    m_menu->setTouchPriority(priority - 1);
}
