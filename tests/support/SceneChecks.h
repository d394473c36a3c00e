#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "com/security/model/ConfigLoader.h"
#include "com/security/model/EncryptContent.h"
#include "com/security/model/ModuleSettings.h"
#include "engine/base/FileUtils.h"
#include "engine/label/Label.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/sprites/TextureCache.h"
#include "engine/test/SceneDump.h"
#include "engine/widgets/ProgressTimer.h"
#include "engine/widgets/Scale9Sprite.h"

namespace testsupport {

// A word of the message table's key shape: a prefix c_, t_, x_ or mp_ and lower-case letters and
// digits in parts joined by '_' ("c_m21", "t_m72_1", "t_m_stt_2", "c_vnd"); also a key with a
// number glued on, as "%s%d" makes of a missing "t_m72".
inline bool looksLikeMessageKey(const std::string& word) {
    size_t at = 0;
    if (word.rfind("mp_", 0) == 0)
        at = 3;
    else if (word.size() > 2 && (word[0] == 'c' || word[0] == 't' || word[0] == 'x') && word[1] == '_')
        at = 2;
    else
        return false;
    if (at == word.size() || word.back() == '_') return false;
    for (size_t i = at; i < word.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(word[i]);
        if (c == '_' ? word[i - 1] == '_' : !(std::islower(c) || std::isdigit(c))) return false;
    }
    return true;
}

// What a screen shows for a message key: its text in the loaded table. A text that is no key
// (a server's own wording, or none) is itself.
inline std::string messageText(const std::string& key) {
    return looksLikeMessageKey(key) ? ConfigLoader::getInstance()->CFS(key) : key;
}

// The first key-shaped word of a text, or "".
inline std::string messageKeyIn(const std::string& text) {
    std::string word;
    for (size_t i = 0; i <= text.size(); ++i) {
        const unsigned char c = i < text.size() ? static_cast<unsigned char>(text[i]) : ' ';
        if (c < 0x80 && (std::isalnum(c) || c == '_')) {
            word += static_cast<char>(c);
            continue;
        }
        if (looksLikeMessageKey(word)) return word;
        word.clear();
    }
    return "";
}

// Drawn where a person sees it: visible with every ancestor, not fully transparent, and with its
// box inside the window at least in part.
inline bool isSeen(const eng::Node* node) {
    for (const eng::Node* n = node; n; n = n->getParent())
        if (!n->isVisible()) return false;
    if (node->getDisplayedOpacity() == 0) return false;
    const eng::Size size = node->getContentSize();
    const eng::Rect box = node->nodeToWorldTransform().applyToRect(eng::Rect(0, 0, size.width, size.height));
    const eng::Size window = eng::Director::getInstance()->getVisibleSize();
    return box.getMaxX() > 0 && box.getMaxY() > 0 && box.getMinX() < window.width &&
           box.getMinY() < window.height;
}

// The stand-in picture a node draws for a missing one, described, or "" when it draws none.
inline std::string placeholderShown(eng::Node* node) {
    if (auto* sprite = dynamic_cast<eng::Sprite*>(node))
        return sprite->isPlaceholder() ? eng::describeNode(sprite) : "";
    if (auto* nine = dynamic_cast<eng::Scale9Sprite*>(node))
        return nine->getSpriteFrame() && nine->getSpriteFrame()->isPlaceholder() ? eng::describeNode(nine)
                                                                                 : "";
    if (auto* bar = dynamic_cast<eng::ProgressTimer*>(node))
        return bar->getSprite() && bar->getSprite()->isPlaceholder() ? eng::describeNode(bar->getSprite())
                                                                     : "";
    return "";
}

// What the application has loaded once a player is in: the message table, so the screens a test
// builds show texts rather than keys, and every sprite sheet of the resource set in use.
inline void loadScreenResources() {
    if (eng::FileUtils::getInstance()->fullPathForFilename("localizationquorbel").empty()) return;
    EXPECT_TRUE(ConfigLoader::getInstance()->loadLookupData());
    EncryptContent content;  // fills the sheet lists
    eng::TextureCache::setProtectedTextureKey(ModuleSettings::kTextureKey);
    eng::SpriteFrameCache* frames = eng::SpriteFrameCache::getInstance();
    for (const std::string& sheet : EncryptContent::packListLoading) frames->addSpriteFramesWithFile(sheet);
    for (const std::string& sheet : EncryptContent::packListInGame) frames->addSpriteFramesWithFile(sheet);
}

// What a person would take for a fault on the running scene: a label showing a message key, a
// picture drawn as its placeholder.
inline void expectLegibleScene(const std::string& name) {
    eng::Node* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    eng::findAll(scene, [&](eng::Node* node) {
        if (!isSeen(node)) return false;
        if (auto* label = dynamic_cast<eng::Label*>(node)) {
            const std::string key = messageKeyIn(label->getString());
            EXPECT_TRUE(key.empty()) << name << ": a label shows the message key " << key << ": \""
                                     << label->getString() << "\"";
        }
        const std::string placeholder = placeholderShown(node);
        EXPECT_TRUE(placeholder.empty()) << name << ": a placeholder is on screen: " << placeholder;
        return false;
    });
}

}  // namespace testsupport
