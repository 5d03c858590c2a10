/*
 * Drives coroutines by resuming the innermost suspended one and noting what it waits for next.
 * start appends a record to records_ and runs it at once; the three passes later walk that list
 * and resume the entries whose wait is met. During a resume, g_current points at the record's wait
 * and leaf, which setCurrentWait fills when the coroutine awaits. Ending a routine frees its
 * coroutine and marks the record finished, and compact takes the record out of the list
 * afterwards.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/time.h"

namespace eng {

struct RoutineScheduler::Record {
    Component* owner = nullptr;
    ObjectId ownerId;
    // Owned by the record, unlike leaf, which is the innermost coroutine to resume. Destroying
    // root also destroys nested tasks held in its frame.
    Task::Handle root;
    std::coroutine_handle<> leaf;
    Wait wait;
    float elapsed = 0;
    int64_t waitFrame = 0;  // frame the current wait began in
    uint32_t generation = 0;  // unique per start; handles name a routine by it
    bool running = false;
    bool stopRequested = false;
    bool finished = false;
};

namespace {
// The routine being resumed right now (routines may start routines, so this nests).
struct Current {
    Wait* wait = nullptr;
    std::coroutine_handle<>* leaf = nullptr;
    bool suspended = false;
};
Current* g_current = nullptr;
}  // namespace

void detail::setCurrentWait(Wait w, std::coroutine_handle<> leaf) {
    if (!g_current) return;  // awaited outside a scheduler: the routine simply never resumes
    *g_current->wait = std::move(w);
    *g_current->leaf = leaf;
    g_current->suspended = true;
}

RoutineScheduler::RoutineScheduler(const Time& time) : time_(time) {}
RoutineScheduler::~RoutineScheduler() { clear(); }

RoutineHandle RoutineScheduler::start(Component* owner, Task task) {
    if (task.done()) return {};
    std::unique_ptr<Record> rec;
    if (!spare_.empty()) {
        rec = std::move(spare_.back());
        spare_.pop_back();
        *rec = Record{};
    } else {
        rec = std::make_unique<Record>();
    }
    rec->owner = owner;
    rec->ownerId = owner ? owner->id() : ObjectId{};
    rec->root = task.release();
    rec->leaf = rec->root;
    rec->generation = nextGeneration_++;
    // The reference stays valid if the routine starts others and records_ grows, because growth
    // moves the pointers and not the records.
    Record& r = *rec;
    records_.push_back(std::move(rec));
    // The index is a constant that makes valid() true; find looks at the generation alone.
    RoutineHandle h{1, r.generation};
    resume(r);
    return r.finished ? RoutineHandle{} : h;
}

RoutineScheduler::Record* RoutineScheduler::find(RoutineHandle h) const {
    if (!h.valid()) return nullptr;
    // Records stay in start order, so generations are ascending.
    auto it = std::lower_bound(records_.begin(), records_.end(), h.generation,
                               [](const std::unique_ptr<Record>& r, uint32_t g) { return r->generation < g; });
    if (it == records_.end() || (*it)->generation != h.generation || (*it)->finished) return nullptr;
    return it->get();
}

bool RoutineScheduler::running(RoutineHandle h) const { return find(h) != nullptr; }

void RoutineScheduler::stop(RoutineHandle h) {
    if (Record* r = find(h)) {
        // Destroying a coroutine that is not suspended is undefined behaviour, so a routine
        // stopping itself only sets a flag, which resume checks once control returns.
        if (r->running) r->stopRequested = true;  // destroyed when it next suspends
        else destroy(*r);
    }
}

void RoutineScheduler::stopAllOf(const Component* owner) {
    for (auto& r : records_)
        if (r && !r->finished && r->owner == owner) {
            if (r->running) r->stopRequested = true;
            else destroy(*r);
        }
}

void RoutineScheduler::clear() {
    for (auto& r : records_)
        if (r && !r->finished && !r->running) destroy(*r);
    compact();
}

void RoutineScheduler::resume(Record& r) {
    Current cur{&r.wait, &r.leaf, false};
    Current* prev = g_current;
    g_current = &cur;
    r.running = true;
    // Cleared before resuming, since setCurrentWait stores the next wait while the coroutine runs.
    r.wait = {};
    r.elapsed = 0;
    r.waitFrame = time_.frameCount;
    std::coroutine_handle<> leaf = r.leaf;
    leaf.resume();
    r.running = false;
    g_current = prev;
    // A nested task that ends passes control straight to its parent, so only the root being done
    // means the routine is over.
    if (r.root.done() || !cur.suspended) {
        // Finished, or suspended on something that is not ours: either way it is over.
        destroy(r);
        return;
    }
    if (r.stopRequested) destroy(r);
}

void RoutineScheduler::destroy(Record& r) {
    if (r.finished) return;
    r.finished = true;
    if (r.root) r.root.destroy();
    r.root = {};
    r.leaf = {};
    r.wait = {};
    r.owner = nullptr;
}

void RoutineScheduler::resumeFramePass(const Time& time) {
    ++passDepth_;
    // Routines started during the pass join at the end; their waits began this frame.
    for (size_t i = 0; i < records_.size(); ++i) {
        // Fetched by index each time, because a resumed routine may start another and reallocate
        // records_.
        Record* r = records_[i].get();
        if (!r || r->finished || r->running) continue;
        if (r->owner && !ObjectRegistry::find(r->ownerId)) { destroy(*r); continue; }
        bool ready = false;
        // The frame a wait began in does not count. For a wait of 0.1 begun in frame 10 with
        // deltas of 0.05, elapsed is 0.05 in frame 11 and 0.1 in frame 12, where it resumes.
        bool laterFrame = r->waitFrame < time.frameCount;
        switch (r->wait.kind) {
            case Wait::Kind::NextFrame: ready = laterFrame; break;
            case Wait::Kind::ScaledSeconds:
                if (laterFrame) r->elapsed += time.deltaTime;
                // Tolerance absorbs float error in summed deltas, far below one frame.
                ready = laterFrame && r->elapsed + 1e-5f >= r->wait.seconds;
                break;
            case Wait::Kind::RealSeconds:
                if (laterFrame) r->elapsed += time.unscaledDeltaTime;
                ready = laterFrame && r->elapsed + 1e-5f >= r->wait.seconds;
                break;
            // The frame test comes first, so a predicate already checked at the co_await is not
            // called again in that frame.
            case Wait::Kind::Until: ready = laterFrame && r->wait.predicate(); break;
            case Wait::Kind::While: ready = laterFrame && !r->wait.predicate(); break;
            default: break;
        }
        if (ready) resume(*r);
    }
    --passDepth_;
    // Only the outermost pass compacts, as shifting records under an outer loop would upset its
    // index.
    if (passDepth_ == 0) compact();
}

void RoutineScheduler::resumeEndOfFrame() {
    for (size_t i = 0; i < records_.size(); ++i) {
        Record* r = records_[i].get();
        // There is no frame test here: a routine started during this pass that waits for the end
        // of frame is reached in the same pass.
        if (r && !r->finished && !r->running && r->wait.kind == Wait::Kind::EndOfFrame) resume(*r);
    }
}

void RoutineScheduler::resumePhysicsStep() {
    for (size_t i = 0; i < records_.size(); ++i) {
        Record* r = records_[i].get();
        if (r && !r->finished && !r->running && r->wait.kind == Wait::Kind::PhysicsStep) resume(*r);
    }
}

// Slides the remaining records down over finished ones: A, B, C with B finished becomes A, C, and
// B's record goes to spare_ for start to reuse. The order must hold because find searches by
// ascending generation.
void RoutineScheduler::compact() {
    // Keep start order; handles carry generations, so indices may be reassigned.
    size_t w = 0;
    for (size_t i = 0; i < records_.size(); ++i) {
        if (records_[i] && records_[i]->finished) {
            if (!records_[i]->running) spare_.push_back(std::move(records_[i]));
            else records_[w++] = std::move(records_[i]);  // still unwinding; drop later
            continue;
        }
        records_[w++] = std::move(records_[i]);
    }
    records_.resize(w);
}

size_t RoutineScheduler::activeCount() const {
    size_t n = 0;
    for (auto& r : records_)
        if (r && !r->finished) ++n;
    return n;
}

}  // namespace eng
