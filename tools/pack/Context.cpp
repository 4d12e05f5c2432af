#include "pack/Context.h"

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

namespace pack {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> ReadIfPresent(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

// Another packer, or a running game, sees either the old file or the whole new one.
void Replace(const fs::path& file, std::string_view bytes) {
  static std::atomic<int> serial;
  fs::create_directories(file.parent_path());
  const fs::path draft = fmt::format("{}.{}-{}.tmp", file.string(), getpid(), serial++);
  std::ofstream out(draft, std::ios::binary);
  out.write(bytes.data(), std::ssize(bytes));
  out.close();
  if (!out) throw std::runtime_error("cannot write " + file.string());
  fs::rename(draft, file);
}

std::string Digest(std::string_view text) {
  const std::unique_ptr<gchar, decltype(&g_free)> digest(
      g_compute_checksum_for_data(G_CHECKSUM_SHA256, reinterpret_cast<const guchar*>(text.data()), text.size()), g_free);
  return digest.get();
}

std::vector<fs::path> FilesBelow(const fs::path& folder) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.push_back(entry.path());
  }
  std::ranges::sort(files);
  return files;
}

}  // namespace

std::string Place::ToString() const { return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string(); }

SourceError::SourceError(const Place& place, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", place.ToString(), message)) {}

Context::Context(fs::path assets, fs::path package, fs::path cache)
    : assets_(std::move(assets)), package_(std::move(package)), cache_(std::move(cache)) {}

std::vector<fs::path> Context::Sources(std::string_view folder, std::string_view extension) const {
  auto files = FilesBelow(assets_ / folder);
  std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
  return files;
}

std::string Context::NameOf(const fs::path& source, std::string_view folder) const {
  return source.lexically_relative(assets_ / folder).replace_extension().generic_string();
}

std::string Context::Read(const fs::path& file) {
  auto bytes = ReadIfPresent(file);
  if (!bytes) throw SourceError({file}, "cannot be read");
  return std::move(*bytes);
}

void Context::Write(std::string_view path, std::string_view bytes) {
  {
    std::lock_guard lock(mutex_);
    written_.emplace(path);
  }
  const fs::path file = package_ / path;
  if (ReadIfPresent(file) != bytes) Replace(file, bytes);
}

std::string Context::Cached(std::string_view key, const std::function<std::string()>& make) const {
  const std::string digest = Digest(key);
  const fs::path file = cache_ / digest.substr(0, 2) / digest.substr(2);
  if (auto bytes = ReadIfPresent(file)) return std::move(*bytes);
  std::string bytes = make();
  Replace(file, bytes);
  return bytes;
}

void Context::Record(std::string error) {
  std::lock_guard lock(mutex_);
  if (std::ranges::find(errors_, error) == errors_.end()) errors_.push_back(std::move(error));
}

void Context::Error(const Place& place, std::string_view message) { Record(SourceError(place, message).what()); }

void Context::Try(const Place& place, const std::function<void()>& work) {
  try {
    work();
  } catch (const SourceError& error) {
    Record(error.what());
  } catch (const std::exception& error) {
    Error(place, error.what());
  }
}

void Context::ForEach(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) Try({assets_}, [&] { work(index); });
  };
  std::vector<std::jthread> threads;
  while (threads.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) threads.emplace_back(drain);
  drain();
}

void Context::Define(std::string_view kind, std::string_view name, const Place& place) {
  std::unique_lock lock(mutex_);
  const auto [entry, added] = defined_.emplace(Name(kind, name), place);
  lock.unlock();
  if (!added) Error(place, fmt::format("{} \"{}\" is already defined at {}", kind, name, entry->second.ToString()));
}

void Context::Require(std::string_view kind, std::string_view name, const Place& place) {
  std::lock_guard lock(mutex_);
  required_.emplace_back(Name(kind, name), place);
}

bool Context::IsDefined(std::string_view kind, std::string_view name) const {
  std::lock_guard lock(mutex_);
  return defined_.contains(Name(kind, name));
}

void Context::AddSheet(GeneratedSheet sheet) {
  std::lock_guard lock(mutex_);
  sheets_.push_back(std::move(sheet));
}

std::vector<std::string> Context::Finish() {
  // A source that failed has defined nothing, and the references to it would only bury the real error.
  if (!errors_.empty()) return errors_;
  for (const auto& [name, place] : required_) {
    if (!defined_.contains(name)) Error(place, fmt::format("there is no {} \"{}\"", name.first, name.second));
  }
  if (errors_.empty()) RemoveStaleFiles();
  return errors_;
}

// Goes by the list of what earlier packs wrote, so that packing into the wrong folder destroys nothing.
void Context::RemoveStaleFiles() const {
  const fs::path list = package_ / ".contents";
  std::ifstream earlier(list);
  for (std::string path; std::getline(earlier, path);) {
    if (!written_.contains(path)) fs::remove(package_ / path);
  }
  Replace(list, fmt::format("{}", fmt::join(written_, "\n")));
}

}  // namespace pack
