/*
 * Hands the packing steps their source files and collects their output, names and errors. Write,
 * Define and Require take notes while the steps run, and Finish compares them once the steps are
 * done: names required but not defined become errors, and only a pack without errors goes on to
 * delete files. Error and Try both end in Record, which takes m_Mutex itself, so nobody may hold
 * that lock when reporting an error.
 */
#include "pack/Context.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <thread>

#include "base/Files.h"
#include "core/Cryptography.h"

namespace pack {

namespace fs = std::filesystem;

namespace {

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

std::string Place::ToString() const {
  return line > 0 ? fmt::format("{}:{}", file.string(), line) : file.string();
}

SourceError::SourceError(const Place& place, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", place.ToString(), message)) {}

Context::Context(fs::path assets, fs::path package, fs::path cache)
    : m_Assets(std::move(assets)), m_Package(std::move(package)), m_Cache(std::move(cache)) {}

std::vector<fs::path> Context::Sources(std::string_view folder, std::string_view extension) const {
  auto files = FilesBelow(m_Assets / folder);
  std::erase_if(files, [&](const fs::path& file) { return file.extension() != extension; });
  return files;
}

std::string Context::NameOf(const fs::path& source, std::string_view folder) const {
  return source.lexically_relative(m_Assets / folder).replace_extension().generic_string();
}

std::string Context::Read(const fs::path& file) {
  auto bytes = Files::Read(file);
  if (!bytes) throw SourceError({file}, "cannot be read");
  return std::move(*bytes);
}

void Context::Write(std::string_view path, std::string_view bytes) {
  {
    // Noted even when the bytes on disk are the same, or RemoveStaleFiles would delete the
    // unchanged file. The lock ends before the disk work, so threads can write in parallel.
    std::lock_guard lock(m_Mutex);
    m_Written.emplace(path);
  }
  const fs::path file = m_Package / path;
  if (Files::Read(file) != bytes) Files::Write(file, bytes);
}

// The first two characters of the digest name a folder and the rest the file. If `make` throws,
// nothing is stored and the next run tries again.
std::string Context::Cached(std::string_view key, const std::function<std::string()>& make) const {
  const std::string digest = Cryptography::Sha256Hex(key);
  const fs::path file = m_Cache / digest.substr(0, 2) / digest.substr(2);
  if (auto bytes = Files::Read(file)) return std::move(*bytes);
  std::string bytes = make();
  Files::Write(file, bytes);
  return bytes;
}

void Context::Record(std::string error) {
  std::lock_guard lock(m_Mutex);
  // Two references to one missing name from the same line give the same text, which is listed
  // once.
  if (std::ranges::find(m_Errors, error) == m_Errors.end()) m_Errors.push_back(std::move(error));
}

void Context::Error(const Place& place, std::string_view message) {
  Record(SourceError(place, message).what());
}

void Context::Try(const Place& place, const std::function<void()>& work) {
  // SourceError must be caught first, as it is a std::exception too; its text already holds its
  // own place.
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
    for (size_t index = next++; index < count; index = next++) Try({m_Assets}, [&] { work(index); });
  };
  // The calling thread works too: a count of 3 on 8 cores starts two threads. None start for a
  // count of 0, or when the number of cores is unknown and given as 0. The threads join when the
  // vector is destroyed, which comes before `next` goes.
  std::vector<std::jthread> threads;
  while (threads.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) threads.emplace_back(drain);
  drain();
}

void Context::Define(std::string_view kind, std::string_view name, const Place& place) {
  std::unique_lock lock(m_Mutex);
  const auto [entry, added] = m_Defined.emplace(Name(kind, name), place);
  // Error locks the mutex again, which would deadlock here. `entry` stays valid without the lock,
  // since std::map keeps its nodes in place and m_Defined only grows.
  lock.unlock();
  if (!added) Error(place, fmt::format("{} \"{}\" is already defined at {}", kind, name, entry->second.ToString()));
}

void Context::Require(std::string_view kind, std::string_view name, const Place& place) {
  std::lock_guard lock(m_Mutex);
  m_Required.emplace_back(Name(kind, name), place);
}

bool Context::IsDefined(std::string_view kind, std::string_view name) const {
  std::lock_guard lock(m_Mutex);
  return m_Defined.contains(Name(kind, name));
}

void Context::AddSheet(GeneratedSheet sheet) {
  std::lock_guard lock(m_Mutex);
  m_Sheets.push_back(std::move(sheet));
}

std::vector<std::string> Context::Finish() {
  // A source that failed has defined nothing, and the references to it would only bury the real error.
  if (!m_Errors.empty()) return m_Errors;
  for (const auto& [name, place] : m_Required) {
    if (!m_Defined.contains(name)) Error(place, fmt::format("there is no {} \"{}\"", name.first, name.second));
  }
  if (m_Errors.empty()) RemoveStaleFiles();
  return m_Errors;
}

// Goes by the list of what earlier packs wrote, so that packing into the wrong folder destroys nothing.
void Context::RemoveStaleFiles() const {
  // On a first pack the list is missing, so the loop reads nothing and no file is removed.
  const fs::path list = m_Package / ".contents";
  std::ifstream earlier(list);
  for (std::string path; std::getline(earlier, path);) {
    if (!m_Written.contains(path)) fs::remove(m_Package / path);
  }
  Files::Write(list, fmt::format("{}", fmt::join(m_Written, "\n")));
}

}  // namespace pack
