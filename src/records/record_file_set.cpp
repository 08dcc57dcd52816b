/*
 * Finds and creates the record files of a data folder by walking the layout lists, so file names,
 * record lengths and view columns come from the same tables. Creation makes a file first and then,
 * when a record database is in use, its view.
 */
#include "records/record_file_set.h"

#include <algorithm>
#include <filesystem>

#include "records/record_layout.h"
#include "store/postgres_engine.h"
#include "store/record_database.h"
#include "store/record_engine.h"

namespace mxv {

namespace {

std::string PathIn(const std::string& folder, const char* name) {
  return (std::filesystem::path(folder) / name).string();
}

}  // namespace

std::vector<std::string> RecordFilesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const RecordLayout* layout : StoredRecordLayouts()) {
    // Anything under the name counts, a dangling link too: it would stop the file being made.
    if (RecordFileExists(PathIn(folder, layout->file_name))) names.push_back(layout->file_name);
  }
  return names;
}

RecordFilesPresent FindRecordFiles(const std::string& folder) {
  const std::vector<std::string> names = RecordFilesIn(folder);
  if (names.empty()) return RecordFilesPresent::kNone;
  // The history alone may be missing: the program makes it.
  std::size_t needed = 0;
  // A name is in the list at most once, so the sum reaches 3 only when all three needed files are
  // there. Accounts and periods without transactions give 2 and so kSome; a folder with the
  // history alone gives 0, but is also kSome, because names is not empty.
  for (const RecordLayout* layout : RecordLayouts())
    needed += std::ranges::count(names, std::string(layout->file_name));
  return needed == RecordLayouts().size() ? RecordFilesPresent::kAll : RecordFilesPresent::kSome;
}

std::vector<ViewColumn> ViewColumnsOf(const RecordLayout& layout) {
  std::vector<ViewColumn> columns;
  for (const FieldLayout& field : layout.fields) {
    // Account numbers and entry types fall through to text columns; reserved bytes need no case,
    // since a layout does not list them.
    const ViewColumn::Kind kind = field.kind == FieldKind::kAmount ? ViewColumn::Kind::kAmount
                                  : field.kind == FieldKind::kFlag ? ViewColumn::Kind::kFlag
                                                                   : ViewColumn::Kind::kText;
    columns.push_back({field.name, field.offset, field.width, kind});
  }
  return columns;
}

void CreateMissingRecordViews() {
  if (!RecordDatabaseInUse()) return;
  for (const RecordLayout* layout : StoredRecordLayouts())
    postgres_engine::CreateRecordView(layout->file_name, ViewColumnsOf(*layout));
}

bool CreateRecordFiles(const std::string& folder, std::vector<std::string>& made) {
  for (const RecordLayout* layout : StoredRecordLayouts()) {
    const std::string path = PathIn(folder, layout->file_name);
    // The first refusal ends the loop, and made then tells the caller which files this call
    // created before it.
    if (!CreateRecordFile(path, {layout->record_length, layout->duplicates})) return false;
    if (RecordDatabaseInUse()) postgres_engine::CreateRecordView(layout->file_name, ViewColumnsOf(*layout));
    made.push_back(path);
  }
  return true;
}

}  // namespace mxv
