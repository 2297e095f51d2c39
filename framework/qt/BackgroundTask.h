#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>

namespace kavrin {

// Runs one piece of work at a time on a thread of its own, so that the
// window goes on answering, and hands its result to done on this object's
// thread (the window's). Only the newest work reports: starting another, or
// Cancel, drops the result of the one before. Cancel asks the work to stop
// and returns once its thread has ended, so that whoever changes what the
// work reads calls it first.
class CBackgroundTask : public QObject {
    Q_OBJECT
public:
    explicit CBackgroundTask(QObject* parent = nullptr);
    ~CBackgroundTask() override;

    // work gives its result, or none when it stopped because it was asked to.
    template <typename Result>
    void Start(std::function<std::optional<Result>(std::stop_token)> work, std::function<void(Result)> done)
    {
        Launch([work = std::move(work), done = std::move(done)](std::stop_token stop) -> std::function<void()> {
            std::optional<Result> result = work(stop);
            if (!result)
                return {};
            auto kept = std::make_shared<Result>(std::move(*result));
            return [done, kept] { done(std::move(*kept)); };
        });
    }
    void Cancel();
    // True from Start until its result is handed over or dropped.
    [[nodiscard]] bool Running() const { return m_bRunning; }

private:
    // work runs on the thread and gives what is to be done back here.
    void Launch(std::function<std::function<void()>(std::stop_token)> work);

    std::jthread m_thread;
    std::uint64_t m_nGeneration = 0;
    bool m_bRunning = false;
};

} // namespace kavrin
