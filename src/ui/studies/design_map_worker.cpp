/*
 * Runs engine::mapDesignForOil on a one-thread pool and brings each result back to this object's
 * thread through a queued call to finished. A request made while a job runs is parked in waiting_
 * and replaces any earlier one. The counter generation_ goes up on each start, on each request
 * made while busy, and on each cancel. A finished map is emitted through ready only when its job's
 * number still equals the counter and no request is waiting.
 */
#include "design_map_worker.h"

namespace bearing::ui {

DesignMapWorker::DesignMapWorker(QObject* parent) : QObject(parent) {
    // With one thread, jobs never overlap, so running_ stands for the only job there can be.
    pool_.setMaxThreadCount(1);
}

DesignMapWorker::~DesignMapWorker() {
    // The job posts its map back to this object: it must be over before this object is.
    pool_.waitForDone();
}

void DesignMapWorker::request(const engine::Inputs& inputs, const QString& oilGrade, double psiFrom,
                              double psiTo) {
    Job job{inputs, oilGrade, psiFrom, psiTo};
    if (running_) {
        waiting_ = std::move(job);
        ++generation_; // what runs now is out of date
        return;
    }
    start(std::move(job));
}

void DesignMapWorker::cancel() {
    waiting_.reset();
    ++generation_;
}

void DesignMapWorker::start(Job job) {
    running_ = true;
    // For example, a job started as 5 is outdated by a request (6); when it finishes, the waiting
    // job starts as 7 and map 5 is dropped.
    const int generation = ++generation_;
    pool_.start([this, job = std::move(job), generation] {
        std::optional<engine::DesignMap> map =
            engine::mapDesignForOil(job.inputs, job.oilGrade, job.psiFrom, job.psiTo);
        QMetaObject::invokeMethod(
            this,
            [this, generation, map = std::move(map)]() mutable {
                finished(generation, std::move(map));
            },
            Qt::QueuedConnection);
    });
}

void DesignMapWorker::finished(int generation, std::optional<engine::DesignMap> map) {
    running_ = false;
    // A waiting request means the map just in is out of date: it is dropped unemitted and the
    // newer job starts, keeping running_ true.
    if (waiting_) {
        Job next = std::move(*waiting_);
        waiting_.reset();
        start(std::move(next));
        return;
    }
    if (generation == generation_)
        emit ready(map);
}

} // namespace bearing::ui
