#include "records/record_file_set.h"

#include <filesystem>

#include "records/record_layout.h"
#include "store/record_engine.h"

namespace mxv {

namespace {

std::string PathIn(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::vector<std::string> RecordFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const RecordLayout* layout : RecordLayouts()) {
    // Anything under the name counts, a dangling link too: it would stop the file being made.
    if (RecordFileExists(PathIn(folder, layout->file_name))) names.push_back(layout->file_name);
  }
  return names;
}

RecordFilesPresent FindRecordFiles(const std::string& folder) {
  const std::size_t found = RecordFilesIn(folder).size();
  if (found == 0) return RecordFilesPresent::kNone;
  return found == RecordLayouts().size() ? RecordFilesPresent::kAll : RecordFilesPresent::kSome;
}

bool CreateRecordFiles(const std::string& folder, std::vector<std::string>& made) {
  for (const RecordLayout* layout : RecordLayouts()) {
    const std::string path = PathIn(folder, layout->file_name);
    if (!CreateRecordFile(path, {layout->record_length, layout->duplicates})) return false;
    made.push_back(path);
  }
  return true;
}

}  // namespace mxv
