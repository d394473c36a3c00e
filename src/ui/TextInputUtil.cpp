/*
 * Wraps an EditBox child and acts as its delegate, turning its end and return events into one
 * callback on a weakly held target. The setters use the box without checking it, so
 * initWithPlaceholder must have succeeded before they are called.
 */
#include "ui/TextInputUtil.h"

#include "com/security/model/ConfigLoader.h"
#include "engine/widgets/Scale9Sprite.h"

using namespace eng;

TextInputUtil* TextInputUtil::create(const std::string& placeholder) {
    auto* obj = new TextInputUtil();
    if (!obj->initWithPlaceholder(placeholder)) {
        delete obj;
        return nullptr;
    }
    obj->autorelease();
    return obj;
}

bool TextInputUtil::initWithPlaceholder(const std::string& placeholder) {
    if (!Layer::init()) return false;
    // Only this starting size follows the UI scale: a scale of 2 gives 636 by 108, while setSize
    // takes its numbers as they are.
    const float scale = ConfigLoader::getInstance()->getUIScale();
    m_box = EditBox::create(Size(318 * scale, 54 * scale),
                            Scale9Sprite::create("startProfile_btnNickname_D@2x.png"),
                            Scale9Sprite::create("startProfile_btnNickname_P@2x.png"));
    if (!m_box) return false;
    m_box->setPlaceHolder(placeholder);
    m_box->setMaxLength(100);
    m_box->setReturnType(EditBox::KeyboardReturnType::DONE);
    m_box->setTouchPriority(0);
    m_box->setAnchorPoint(Vec2(0, 0));
    m_box->setDelegate(this);
    addChild(m_box);
    return true;
}

void TextInputUtil::setSize(const Size& size) {
    m_box->setContentSize(size);
    // The layer is 2 units larger than the box each way, so a 200 by 40 box gives a 202 by 42
    // layer.
    setContentSize(Size(size.width + 2, size.height + 2));
}

void TextInputUtil::setCharacterLimit(int limit) {
    m_box->setMaxLength(limit);
}

std::string TextInputUtil::getText() const {
    return m_box->getText();
}

void TextInputUtil::setTouchPriority(int priority) {
    m_box->setTouchPriority(priority);
}

void TextInputUtil::setOnTextInsertCallBackFunc(Ref* target, SEL_CallFuncO selector) {
    m_target.reset(target);
    m_selector = selector;
}

void TextInputUtil::editBoxEditingDidBegin(EditBox* box) {
    // The earlier entry is lost here, so a caller that needs it must read it before the next edit
    // begins.
    box->setText("");
}

void TextInputUtil::editBoxEditingDidEnd(EditBox* /*box*/) {
    notifyInsert();
}

// Ending and return both notify, so an edit that raises both events runs the callback twice.
void TextInputUtil::editBoxReturn(EditBox* /*box*/) {
    notifyInsert();
}

void TextInputUtil::notifyInsert() {
    // Nothing is called when the target is gone or was not set, or when the selector is null.
    if (Ref* target = m_target.get())
        if (m_selector) (target->*m_selector)(this);
}
