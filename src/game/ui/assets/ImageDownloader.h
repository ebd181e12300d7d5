#pragma once

#include "engine/draw/Sprite.h"
#include "game/core/Singleton.h"

namespace Kel {

class ImageDownloader : public Singleton<ImageDownloader> {
public:
    using OnComplete = Callback<void(const Sprite&)>;

    /// Does nothing for an empty address. After a failure the callback gets an empty sprite.
    void Download(std::string _url, OnComplete _onComplete);

private:
    Sequence ProcessDownload(std::string _url, OnComplete _onComplete);
};

} // namespace Kel
