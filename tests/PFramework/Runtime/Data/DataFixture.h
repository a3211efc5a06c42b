#pragma once
// A headless engine (for the pause and quit notifications) over a temporary
// data folder and an asset folder of one empty scene; the blocks are
// forgotten after each test.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Host/HeadlessHost.h"
#include "PFramework/Runtime/Data/PDataMain.h"
#include "TestBlock.h"
#include "support/TempAssets.h"
#include "support/TempDataFolder.h"

namespace datatest {

class DataFixture : public ::testing::Test {
 protected:
  DataFixture() { Engine::Debug::messageLogged().Add(this, &DataFixture::OnLog); }
  ~DataFixture() override {
    Engine::Debug::messageLogged().Remove(this, &DataFixture::OnLog);
    // The quit notification saves (and so reloads) the blocks: forget them after it.
    host_.reset();
    TestBlock::Unload();
    PFramework::Runtime::PDataMain::Unload();
  }

  static std::filesystem::path FileOf(const std::string& name) {
    return PFramework::Runtime::PDataHelper::PathOf(name);
  }
  static void WriteFile(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // The document a block file holds, as the loader decodes it.
  static Engine::Json ReadDocument(const std::filesystem::path& file) {
    std::string error;
    auto document = PFramework::Runtime::PDataHelper::Decode(ReadFile(file), error);
    if (!document) throw std::runtime_error(file.string() + ": " + error);
    return *document;
  }
  // Files in the block folder whose names start with `prefix`.
  std::vector<std::filesystem::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<std::filesystem::path> found;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(PFramework::Runtime::PDataHelper::RootPath(), ec))
      if (e.path().filename().string().starts_with(prefix)) found.push_back(e.path());
    return found;
  }

  // Files set aside as damaged, of the block file and of its backup.
  std::vector<std::filesystem::path> DamagedFiles() const {
    std::vector<std::filesystem::path> found;
    for (const auto& file : FilesStartingWith(""))
      if (file.filename().string().find(".damaged-") != std::string::npos) found.push_back(file);
    return found;
  }

  void OnLog(Engine::LogType type, std::string_view message) {
    if (type != Engine::LogType::Log) warnings_.emplace_back(message);
  }

  static std::unique_ptr<Engine::HeadlessHost> StartHost(const test::TempAssets& assets) {
    assets.Write("scenes/build.json", R"(["Empty"])");
    assets.Write("scenes/Empty.scene.json", R"({"objects": []})");
    return std::make_unique<Engine::HeadlessHost>(Engine::HostOptions{assets.root()});
  }

  test::TempDataFolder folder_;
  test::TempAssets assets_;
  std::unique_ptr<Engine::HeadlessHost> host_ = StartHost(assets_);
  std::vector<std::string> warnings_;
};

}  // namespace datatest
