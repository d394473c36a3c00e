#include "ui/ImageUrlLoaderUtil.h"

void ImageUrlLoaderUtil::releaseImgLoaded() {}
