#pragma once

// Downloads of pictures by URL and their memory cache. For now only the release the loading
// screen asks for; the downloads are added by the image work.
class ImageUrlLoaderUtil {
public:
    // Empties the memory cache of downloaded pictures. Nothing is cached yet.
    static void releaseImgLoaded();
};
