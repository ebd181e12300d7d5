/*
 * Fetches an image in a sequence that waits for the request and then hands the callback a sprite.
 */
#include "game/ui/assets/ImageDownloader.h"

#include "engine/device/HttpRequest.h"

namespace Kel {

void ImageDownloader::Download(std::string _url, OnComplete _onComplete)
{
    if (!_url.empty())
        StartSequence(ProcessDownload(std::move(_url), std::move(_onComplete)));
}

// Both parameters are taken by value, because the sequence outlives the call to Download.
Sequence ImageDownloader::ProcessDownload(std::string _url, OnComplete _onComplete)
{
    HttpRequest request(_url);
    co_await Wait::Until([&] { return request.IsDone(); });
    _onComplete(request.GetError().empty() ? Sprite::FromImageBytes(request.GetBody()) : Sprite());
}

} // namespace Kel
