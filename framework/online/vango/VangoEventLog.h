#pragma once
// The platform client's usage log on disk: the current event file and its list, the pending
// list that takes events while an upload is under way, and the batches taken for upload.
// Every change goes to disk at once; events are never lost to a failed write of another file.

#include <cstdint>
#include <optional>

#include "json/JArray.h"
#include "json/JObject.h"

namespace kitbase::vango {

class VangoEventLog {
  public:
    static constexpr int kBatchLimit = 50;
    static constexpr int64_t kMaxAgeSeconds = 14 * 24 * 3600;

    struct Batch {
        int64_t fileId = 0;
        json::JArray logs;
        std::optional<json::JArray> rest;  // the events after the batch, when there are any
    };

    // From the files: the highest event file becomes current while it holds fewer than the
    // limit, else a new one is named; a pending file is read and merged.
    void Load(int64_t now);
    void Add(const json::JObject& event, int64_t now);
    void MergePending(int64_t now);

    // The first events of the lowest event file; files that do not parse are moved aside.
    std::optional<Batch> NextBatch();
    // The platform has the batch: its file is deleted or keeps the rest.
    void Delivered(const Batch& batch, int64_t now);

    bool sending = false;  // an upload is under way: new events go to the pending list

    const json::JArray& Current() const { return current_; }
    int64_t CurrentId() const { return currentId_; }
    const json::JArray& Pending() const { return pending_; }

  private:
    void CheckFull(int64_t now);

    json::JArray current_;
    int64_t currentId_ = 0;
    json::JArray pending_;
};

}  // namespace kitbase::vango
