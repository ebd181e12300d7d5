#pragma once

#include <functional>
#include <future>
#include <memory>

namespace Kel {

/// A few threads, one fewer than the processors that the program may use, that take work off the frame's: a frame
/// that sets much work going at once can then take a share of it back, with Help, instead of waiting. They are made
/// with the first work, and the program stops them as it quits.
class Workers {
public:
    template <class Work>
    static auto Run(Work _work) -> std::shared_future<decltype(_work())>
    {
        return Submit(std::move(_work), false);
    }

    /// Work for later, such as a picture decoded ahead of its first drawing: the workers take it when nothing that a
    /// frame waits for is left, and Help leaves it to them.
    template <class Work>
    static auto RunAside(Work _work) -> std::shared_future<decltype(_work())>
    {
        return Submit(std::move(_work), true);
    }

    /// Does what no worker has begun yet on this thread, until nothing is left waiting but the work set aside.
    static void Help();

    /// Lets go of the work set aside that no worker has begun, whose results then hold a broken promise, does what
    /// else is waiting on this thread, and ends the threads once they have finished what they were doing; the next
    /// work makes them again. A program calls it as it quits: work set aside reads statics, such as the content's
    /// folder, that go before a pool kept to the end would.
    static void Stop();

private:
    template <class Work>
    static auto Submit(Work _work, bool _isAside) -> std::shared_future<decltype(_work())>
    {
        auto task = std::make_shared<std::packaged_task<decltype(_work())()>>(std::move(_work));
        std::shared_future<decltype(_work())> result = task->get_future().share();
        Queue([task] { (*task)(); }, _isAside);
        return result;
    }
    static void Queue(std::function<void()> _work, bool _isAside);
};

} // namespace Kel
