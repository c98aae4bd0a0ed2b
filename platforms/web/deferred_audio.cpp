// deferred_audio.cpp: sounds that wait for their file.
#include "platforms/web/deferred_audio.h"

#include <algorithm>
#include <utility>

namespace web {

DeferredAudio::DeferredAudio(std::unique_ptr<engine::Audio> inner, engine::AssetGate& gate)
    : inner_(std::move(inner)), gate_(gate) {}

DeferredAudio::~DeferredAudio() = default;

int DeferredAudio::innerOf(int id) const {
    for (const Waiting& w : waiting_)
        if (w.id == id) return w.innerId;
    return id;
}

DeferredAudio::Waiting* DeferredAudio::waiting(int id) {
    for (Waiting& w : waiting_)
        if (w.id == id && w.innerId == kNotStarted) return &w;
    return nullptr;
}

int DeferredAudio::play(const std::string& file, bool loop, float volume) {
    if (gate_.request({file}, /*waiting=*/false)) return inner_->play(file, loop, volume);
    Waiting w;
    w.id = nextId_++;
    w.file = file;
    w.loop = loop;
    w.volume = volume;
    waiting_.push_back(std::move(w));
    return waiting_.back().id;
}

void DeferredAudio::setLoop(int id, bool loop) {
    if (Waiting* w = waiting(id)) {
        w->loop = loop;
        return;
    }
    inner_->setLoop(innerOf(id), loop);
}

void DeferredAudio::setFinishCallback(int id, FinishCallback cb) {
    if (Waiting* w = waiting(id)) {
        w->finish = std::move(cb);
        return;
    }
    inner_->setFinishCallback(innerOf(id), std::move(cb));
}

void DeferredAudio::stop(int id) {
    const int inner = innerOf(id);
    std::erase_if(waiting_, [id](const Waiting& w) { return w.id == id; });
    if (inner >= 0) inner_->stop(inner);
}

void DeferredAudio::stopAll() {
    waiting_.clear();
    inner_->stopAll();
}

void DeferredAudio::pauseAll() {
    paused_ = true;
    inner_->pauseAll();
}

void DeferredAudio::resumeAll() {
    paused_ = false;
    inner_->resumeAll();
}

std::vector<int> DeferredAudio::activeTracks() const {
    std::vector<int> ids = inner_->activeTracks();
    for (const Waiting& w : waiting_) {
        if (w.innerId == kNotStarted) {
            ids.push_back(w.id);
            continue;
        }
        // A started one is reported under the id the game was given.
        std::replace(ids.begin(), ids.end(), w.innerId, w.id);
    }
    return ids;
}

void DeferredAudio::update(double dt) {
    // Sounds whose file has arrived start now (not while the game is paused).
    for (Waiting& w : waiting_) {
        if (w.innerId != kNotStarted || paused_ || !gate_.request({w.file}, /*waiting=*/false))
            continue;
        w.innerId = inner_->play(w.file, w.loop, w.volume);
        if (w.innerId < 0) continue;  // the inner engine has said why; forgotten below
        if (w.finish) inner_->setFinishCallback(w.innerId, std::move(w.finish));
    }
    // A started sound that has ended, or one that could not play, is forgotten.
    const std::vector<int> active = inner_->activeTracks();
    std::erase_if(waiting_, [&](const Waiting& w) {
        if (w.innerId == kNotStarted) return false;
        return std::find(active.begin(), active.end(), w.innerId) == active.end();
    });
    inner_->update(dt);
}

}  // namespace web
