/*
 * Packs a folder into a ZIP archive through libzip, and loads a single file into a record for a
 * callback. Packing walks the tree and registers entries with the open archive; file contents are
 * read and written out only by zip_close, so every source and buffer must stay valid until then.
 * An entry that cannot be added is logged and skipped, whereas failing to open or write the
 * archive gives an empty path.
 */
#include "core/utils/common/FileUtils.h"

#include <zip.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <list>
#include <stdexcept>
#include <system_error>

#include "core/mapping/FileVorl.h"
#include "core/utils/common/TempFolder.h"
#include "core/utils/log/Logg.h"
#include "engine/device/Guid.h"

namespace Vorl::Utils {
namespace fs = std::filesystem;

namespace {

// An archive with no entries: libzip removes such a file instead of writing it.
bool WriteEmptyArchive(const std::string& path) {
  // The signature PK 5 6 is followed by 18 bytes the initialiser leaves zero: no entries, no
  // directory and no comment.
  static const char kEndOfCentralDirectory[22] = {'P', 'K', 5, 6};
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(kEndOfCentralDirectory, sizeof kEndOfCentralDirectory);
  return static_cast<bool>(out.flush());
}

std::string ZipError(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

}  // namespace

std::string FileUtils::CompressDirectory(const std::string& folderPath, const ContentFilter& filter) {
  std::error_code ec;
  if (!fs::is_directory(folderPath, ec)) {
    Logg::LogError("[FileUtils] Folder to compress not found: " + folderPath);
    return "";
  }
  const std::string output = TempFolder::Path() + "/" + engine::NewGuid();
  int openError = 0;
  zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &openError);
  if (!archive) {
    zip_error_t error;
    zip_error_init_with_code(&error, openError);
    Logg::LogError("[FileUtils] Cannot create archive " + output + ": " + zip_error_strerror(&error));
    zip_error_fini(&error);
    return "";
  }
  int entries = 0;
  // A list never relocates its elements, so the data pointers handed to libzip survive later
  // push_backs; growing a vector could move short strings stored inside the string objects.
  std::list<std::string> filtered;
  const fs::path root = fs::path(folderPath);
  for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    const fs::path& path = it->path();
    // Names are relative with forward slashes: root /a/b and file /a/b/c/d.txt give c/d.txt.
    const std::string name = fs::relative(path, root, ec).generic_string();
    if (ec || name.empty()) continue;
    // Links are left out: they could pull in files from outside the folder.
    if (it->is_symlink(ec)) continue;
    if (it->is_directory(ec)) {
      if (zip_dir_add(archive, name.c_str(), ZIP_FL_ENC_UTF_8) >= 0) ++entries;
      continue;
    }
    // The comparison with the output keeps the archive from packing itself when the temporary
    // folder lies inside the folder.
    if (!it->is_regular_file(ec) || fs::equivalent(path, output, ec)) continue;
    zip_source_t* source = nullptr;
    if (filter) {
      // The filtered text is what goes into the archive; libzip reads it when the archive closes,
      // so the buffer lives until then.
      std::ifstream in(path, std::ios::binary);
      if (!in) {
        Logg::LogError("[FileUtils] Cannot read " + path.string());
        continue;
      }
      filtered.push_back(filter(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
      // The final 0 leaves ownership of the buffer with the list, so libzip does not free it.
      source = zip_source_buffer(archive, filtered.back().data(), filtered.back().size(), 0);
    } else {
      source = zip_source_file(archive, path.c_str(), 0, 0);
    }
    if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
      Logg::LogError("[FileUtils] Cannot add " + path.string() + " to the archive: " + ZipError(archive));
      // The archive takes over a source only when zip_file_add succeeds; after a failure it still
      // has to be freed here.
      if (source) zip_source_free(source);
      continue;
    }
    ++entries;
  }
  if (zip_close(archive) < 0) {
    Logg::LogError("[FileUtils] Cannot write archive " + output + ": " + ZipError(archive));
    // A failed zip_close leaves the archive open, so it must be discarded to release it.
    zip_discard(archive);
    std::error_code ignored;
    fs::remove(output, ignored);
    return "";
  }
  if (entries == 0 && !WriteEmptyArchive(output)) {
    Logg::LogError("[FileUtils] Cannot write archive " + output);
    return "";
  }
  return output;
}

void FileUtils::ReadFile(const std::string& path, const std::function<void(const Network::FileVorl&)>& callback) {
  if (path.empty()) return;
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) {
    Logg::LogError("File not found at " + path);
    return;
  }
  std::vector<uint8_t> bytes;
  try {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot open " + path);
    in.exceptions(std::ios::badbit);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (...) {
    Logg::LogCritical(std::current_exception());
    return;
  }
  const std::string fileName = fs::path(path).filename().string();
  if (fileName.empty() || !callback || bytes.empty()) return;
  // The record is a temporary, so a callback that needs the bytes later must copy them.
  callback(Network::FileVorl(fileName, std::move(bytes)));
}

}  // namespace Vorl::Utils
