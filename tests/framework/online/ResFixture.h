#pragma once
// A fresh engine with its own data folder (download folder inside) and packaged assets root,
// zip archives written with libzip, and a log sink that counts error lines.

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "framework/online/ResManager.h"
#include "tests/support/TempFolder.h"

namespace testing_support {

using ZipEntries = std::vector<std::pair<std::string, std::string>>;  // name, content

// A zip archive's bytes; `stored` keeps entries uncompressed (their bytes appear as is).
inline std::string MakeZip(const ZipEntries& entries, bool stored = false) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &error);
    for (const auto& [name, content] : entries) {
        zip_source_t* data = zip_source_buffer_create(content.data(), content.size(), 0, &error);
        const zip_int64_t index = zip_file_add(archive, name.c_str(), data, ZIP_FL_OVERWRITE);
        if (stored) zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    std::string bytes;
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(out, &st) == 0 && zip_source_open(out) == 0) {
        bytes.resize(st.size);
        zip_source_read(out, bytes.data(), st.size);
        zip_source_close(out);
    }
    zip_source_free(out);
    zip_error_fini(&error);
    return bytes;
}

class ResFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Engine::Reset();
        previousRoot_ = engine::Assets::Root();
        std::filesystem::create_directories(Packaged());
        engine::Assets::SetRoot(Packaged());
        engine::Resources::ClearCache();
        engine::DataFolder::SetPath(temp_ / "data");
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });
        engine::Log::SetQuiet(true);
    }
    void TearDown() override {
        engine::Engine::Shutdown();
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
        engine::Assets::SetRoot(previousRoot_);
        engine::Resources::ClearCache();
    }

    std::filesystem::path Packaged() const { return temp_ / "assets"; }
    std::filesystem::path Downloads() const { return kitbase::ResManager::FullDownloadDir(); }

    // A file under the packaged assets root (folders made as needed).
    void WritePackaged(const std::string& relative, const std::string& content) {
        Write(Packaged() / relative, content);
        engine::Assets::ClearCache();
    }
    // A file in the download folder; ReadDownloadDir indexes it.
    void WriteDownloaded(const std::string& name, const std::string& content) {
        Write(std::filesystem::path(Downloads()) / name, content);
    }
    static void Write(const std::filesystem::path& file, const std::string& content) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }

    kitbase::ResManager& Manager() { return kitbase::ResManager::GetOrCreate(); }

    std::vector<std::string> errors;
    TempFolder temp_;

  private:
    std::filesystem::path previousRoot_;
    int sink_ = 0;
};

}  // namespace testing_support
