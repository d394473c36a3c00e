#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"
#include "engine/views/TableViewCell.h"

namespace eng {
class Sprite;
}

// One banner of the slider, copied by value.
struct bannerdata {
    static constexpr int kBuiltIn = -1;

    int index = 0;
    int kind = kBuiltIn;  // kBuiltIn: an image file named by path; otherwise downloaded from path
    std::string path;
    std::string url;                    // opened on tap; "" none
    eng::RefPtr<eng::Texture2D> image;  // the downloaded picture, once it has come
};

// One page of the banner slider: the banner's picture.
class Banners : public eng::TableViewCell {
public:
    static Banners* create() { return eng::createRef<Banners>(); }
    const char* typeName() const override { return "Banners"; }

    void setBanner(const bannerdata& data);
    void highLight();
    void unhightLight();
    bannerdata getBannerId() const { return m_data; }
    eng::Sprite* getSprite() const { return m_sprite; }

private:
    eng::Sprite* m_sprite = nullptr;
    bannerdata m_data;
};
