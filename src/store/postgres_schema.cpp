#include "store/postgres_schema.h"

#include <cctype>

namespace mxv {

namespace {

bool NamePart(const std::string& text, std::size_t most) {
  if (text.empty() || text.size() > most) return false;
  for (unsigned char c : text)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

}  // namespace

std::optional<std::string> RecordFileNameOfPath(const std::string& path) {
  std::string name = path.substr(path.find_last_of('/') + 1);
  const std::size_t dot = name.find('.');
  const bool valid = dot == std::string::npos
                         ? NamePart(name, 8)
                         : NamePart(name.substr(0, dot), 8) && NamePart(name.substr(dot + 1), 3);
  if (!valid) return std::nullopt;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string TableIdentifier(const std::string& file_name) {
  std::string identifier = file_name.substr(0, file_name.find('.'));
  for (char& c : identifier) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A name starting with a digit is no plain SQL identifier.
  if (!identifier.empty() && std::isdigit(static_cast<unsigned char>(identifier[0])))
    identifier.insert(0, "f");
  return identifier;
}

std::string CatalogueSchema() {
  return "CREATE TABLE IF NOT EXISTS mxv_file (name text PRIMARY KEY,"
         " record_length integer NOT NULL, duplicates boolean NOT NULL);"
         " CREATE SEQUENCE IF NOT EXISTS mxv_entry; " + SettingsSchema();
}

std::string SettingsSchema() {
  return "CREATE TABLE IF NOT EXISTS mxv_setting (name text PRIMARY KEY, contents bytea NOT NULL)";
}

std::string TableSchema(const std::string& identifier) {
  return "CREATE TABLE " + identifier +
         " (key bytea NOT NULL, sequence bigint NOT NULL, version bigint NOT NULL DEFAULT 0,"
         " record bytea NOT NULL, PRIMARY KEY (key, sequence))";
}

std::vector<TableStatement> TableStatements(const std::string& t) {
  const std::string select = "SELECT sequence, version, record FROM " + t;
  const std::string from_key = select + " WHERE key >= $1::bytea ORDER BY key, sequence LIMIT $2::int8";
  const std::string after = select +
                            " WHERE (key, sequence) > ($1::bytea, $2::int8) ORDER BY key, sequence"
                            " LIMIT $3::int8";
  return {
      {"from_key", from_key},
      {"from_key_locked", from_key + " FOR UPDATE"},
      {"after", after},
      {"after_locked", after + " FOR UPDATE"},
      {"insert", "INSERT INTO " + t +
                     " (key, sequence, record) VALUES ($1::bytea,"
                     " coalesce($2::int8, nextval('mxv_entry')), $3::bytea)"
                     " ON CONFLICT DO NOTHING RETURNING sequence"},
      {"update", "UPDATE " + t +
                     " SET key = $3::bytea, sequence = coalesce($4::int8, nextval('mxv_entry')),"
                     " record = $5::bytea, version = version + 1"
                     " WHERE key = $1::bytea AND sequence = $2::int8"
                     " AND ($6::int8 IS NULL OR version = $6::int8) RETURNING sequence, version"},
      {"delete", "DELETE FROM " + t +
                     " WHERE key = $1::bytea AND sequence = $2::int8"
                     " AND ($3::int8 IS NULL OR version = $3::int8)"},
  };
}

}  // namespace mxv
