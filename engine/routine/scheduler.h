#pragma once
// Runs routines in the order they were started. A routine runs synchronously
// up to its first wait when started; afterwards it resumes in the routine
// pass of the frame its wait is satisfied in (see engine/README.md).
#include <coroutine>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routine/task.h"
#include "engine/scene/component.h"

namespace eng {

struct Time;

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time);
    ~RoutineScheduler();

    RoutineHandle start(Component* owner, Task task);
    void stop(RoutineHandle h);
    void stopAllOf(const Component* owner);
    bool running(RoutineHandle h) const;
    void clear();

    // Frame passes.
    void resumeFramePass(const Time& time);
    void resumeEndOfFrame();
    void resumePhysicsStep();

    size_t activeCount() const;

private:
    struct Record;
    Record* find(RoutineHandle h) const;
    void resume(Record& r);
    void finishIfDone(Record& r);
    void destroy(Record& r);
    void compact();

    std::vector<std::unique_ptr<Record>> records_;
    std::vector<std::unique_ptr<Record>> spare_;
    uint32_t nextGeneration_ = 1;
    const Time& time_;  // the world's clock: a wait counts from the frame after it began
    int passDepth_ = 0;
};

}  // namespace eng
