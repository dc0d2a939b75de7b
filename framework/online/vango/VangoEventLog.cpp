/*
 * Keeps events in numbered files and hands them out oldest first for upload. Add and MergePending
 * append to the current file, CheckFull moves on to a new one at the limit, and NextBatch and
 * Delivered take events off the lowest file, which may be the current one. The caller sets sending
 * between NextBatch and Delivered, so that the file being uploaded does not change.
 */
#include "framework/online/vango/VangoEventLog.h"

#include "framework/online/vango/VangoFiles.h"

namespace kitbase::vango {
namespace {

json::JArray Slice(const json::JArray& items, int from, int to) {
    json::JArray out;
    for (int i = from; i < to; ++i) out.Add(items[i]);
    return out;
}

}  // namespace

void VangoEventLog::Load(int64_t now) {
    current_ = json::JArray();
    pending_ = json::JArray();
    std::vector<int64_t> ids = VangoFiles::EventIds();
    std::optional<json::JArray> last;
    if (!ids.empty()) last = VangoFiles::ReadArray(VangoFiles::Event(ids.back()));
    if (last && last->Count() < kBatchLimit) {
        current_ = *last;
        currentId_ = ids.back();
    } else {
        // Also reached when the highest file could not be parsed.
        currentId_ = VangoFiles::NextFreeEventId(now);
    }
    if (auto pending = VangoFiles::ReadArray(VangoFiles::Pending())) {
        pending_ = *pending;
        // Pending events found here were left by a run that ended before they were merged.
        MergePending(now);
    }
}

void VangoEventLog::Add(const json::JObject& event, int64_t now) {
    if (sending) {
        pending_.Add(event);
        VangoFiles::Write(VangoFiles::Pending(), pending_);
        return;
    }
    CheckFull(now);
    current_.Add(event);
    VangoFiles::Write(VangoFiles::Event(currentId_), current_);
}

void VangoEventLog::MergePending(int64_t now) {
    if (pending_.Count() == 0) return;
    CheckFull(now);
    // This can push the file past the limit: 49 current and 60 pending events make 109. NextBatch
    // splits such a file.
    for (const json::JToken& event : pending_) current_.Add(event);
    pending_ = json::JArray();
    // The pending file goes only once its events are safely in the current file.
    if (VangoFiles::Write(VangoFiles::Event(currentId_), current_)) {
        VangoFiles::Remove(VangoFiles::Pending());
    }
    CheckFull(now);
}

void VangoEventLog::CheckFull(int64_t now) {
    if (current_.Count() < kBatchLimit) return;
    for (int64_t id : VangoFiles::EventIds()) {
        // Ids start from the time in seconds and come in ascending order, so now - id is a file's
        // age and the loop can stop at the current file. Older files go after 1209600 seconds,
        // uploaded or not.
        if (id >= currentId_) break;
        if (now - id > kMaxAgeSeconds) VangoFiles::Remove(VangoFiles::Event(id));
    }
    currentId_ = VangoFiles::NextFreeEventId(now);
    current_ = json::JArray();
}

std::optional<VangoEventLog::Batch> VangoEventLog::NextBatch() {
    for (int64_t id : VangoFiles::EventIds()) {
        std::optional<json::JArray> events = VangoFiles::ReadArray(VangoFiles::Event(id));
        if (!events) continue;  // moved aside
        Batch batch;
        batch.fileId = id;
        const int count = events->Count();
        // A file of 120 events goes out as 50, 50 and 20, with 70 and then 20 written back as the
        // rest.
        if (count > kBatchLimit) {
            batch.logs = Slice(*events, 0, kBatchLimit);
            batch.rest = Slice(*events, kBatchLimit, count);
        } else {
            batch.logs = *events;
        }
        return batch;
    }
    return std::nullopt;
}

void VangoEventLog::Delivered(const Batch& batch, int64_t now) {
    const bool isCurrent = batch.fileId == currentId_;
    if (!batch.rest) {
        VangoFiles::Remove(VangoFiles::Event(batch.fileId));
        // The current file is gone, so the list must be emptied as well, or the next Add would
        // write the delivered events out again.
        if (isCurrent) {
            current_ = json::JArray();
            currentId_ = VangoFiles::NextFreeEventId(now);
        }
        return;
    }
    VangoFiles::Write(VangoFiles::Event(batch.fileId), *batch.rest);
    // Memory has to match the file, because Add rewrites the whole file from current_.
    if (isCurrent) current_ = *batch.rest;
}

}  // namespace kitbase::vango
