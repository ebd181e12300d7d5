#pragma once

#include <functional>
#include <future>
#include <memory>

namespace Kel {

/// A few threads, one fewer than the processors that the program may use, that take work off the frame's: a frame
/// that sets much work going at once can then take a share of it back, with Help, instead of waiting.
class Workers {
public:
    template <class Work>
    static auto Run(Work _work) -> std::shared_future<decltype(_work())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(_work())()>>(std::move(_work));
        std::shared_future<decltype(_work())> result = task->get_future().share();
        Queue([task] { (*task)(); });
        return result;
    }

    /// Does what no worker has begun yet on this thread, until nothing is left waiting.
    static void Help();

private:
    static void Queue(std::function<void()> _work);
};

} // namespace Kel
