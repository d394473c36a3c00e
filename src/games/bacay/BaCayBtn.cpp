#include "games/bacay/BaCayBtn.h"

#include "engine/label/Label.h"
#include "engine/sprites/Sprite.h"
#include "ui/StringUtil.h"

using namespace eng;

Node* BaCayBtn::padded(const std::string& image) {
    // Twice the picture's size: a larger touch area.
    Sprite* picture = Sprite::create(image);
    const Size s = picture->getContentSize();
    Node* holder = Node::create();
    holder->setContentSize(Size(s.width * 2, s.height * 2));
    picture->setPosition(s.width, s.height);
    holder->addChild(picture);
    return holder;
}

BaCayBtn* BaCayBtn::create(const std::string& normal, const std::string& selected,
                           const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    BaCayBtn* button = createRef<BaCayBtn>();
    button->initWithNormalSprite(padded(normal), padded(selected), padded(disabled), target, selector);
    button->m_normalImage = normal;
    button->m_selectedImage = selected;
    const Size s = button->getContentSize();
    button->m_label = Label::create("100", "fonts/UTMNeoSansIntel.ttf", 20);
    button->m_label->setPosition(s.width / 2, s.height / 2);
    button->addChild(button->m_label, 10, kLabelTag);
    button->setStatus(0);
    return button;
}

void BaCayBtn::colourLabel() {
    m_label->setColor(m_status == 0 ? Color3B(255, 255, 255) : Color3B(255, 255, 0));
}

void BaCayBtn::setStatus(int status) {
    stopAllActions();
    m_label->setVisible(true);
    m_status = status;
    switch (status) {
        case 0:
            setNormalImage(padded(m_normalImage));
            break;
        case 1:
            setNormalImage(padded(m_selectedImage));
            break;
        case 2: {
            Node* empty = Node::create();
            empty->setContentSize(getContentSize());
            setNormalImage(empty);
            m_label->setVisible(false);
            break;
        }
        default:
            break;
    }
    colourLabel();
}

void BaCayBtn::setBet(int64_t amount) {
    m_label->setString(StringUtil::formatMoneyNumber(amount, 3));
}

void BaCayBtn::selected() {
    MenuItemSprite::selected();
    m_label->setColor(Color3B(255, 255, 0));
}

void BaCayBtn::unselected() {
    MenuItemSprite::unselected();
    colourLabel();
    setStatus(m_status);
}
