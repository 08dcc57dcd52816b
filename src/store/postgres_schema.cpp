/*
 * Builds the SQL text that lays record files out as PostgreSQL tables and reads and writes their
 * rows; nothing here talks to a server. A path is checked and upper-cased into a file name, which
 * then becomes a table identifier. That identifier goes unquoted into the table, view and row
 * statements, so it must come from a checked name. Order matters when the texts are run: the
 * catalogue makes the sequence mxv_entry that the insert and update statements call, and a view
 * needs its table and the view functions first.
 */
#include "store/postgres_schema.h"

#include <cctype>

#include "platform/cp437.h"

namespace mxv {

namespace {

bool NamePart(const std::string& text, std::size_t most) {
  if (text.empty() || text.size() > most) return false;
  // Read as unsigned, because isalnum is undefined for a negative char.
  for (unsigned char c : text)
    if (!std::isalnum(c) && c != '_') return false;
  return true;
}

}  // namespace

std::optional<std::string> RecordFileNameOfPath(const std::string& path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is the name. A path ending in a slash
  // leaves an empty name, which NamePart refuses.
  std::string name = path.substr(path.find_last_of('/') + 1);
  // The split is at the first dot, so a second dot falls into the extension and is refused there:
  // A.B.C gives nullopt, as does "A." with its empty extension.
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
  // PostgreSQL folds unquoted names to lower case, so this is the spelling the server keeps.
  // 1999.DAT ends as f1999.
  for (char& c : identifier) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A name starting with a digit is no plain SQL identifier.
  if (!identifier.empty() && std::isdigit(static_cast<unsigned char>(identifier[0])))
    identifier.insert(0, "f");
  return identifier;
}

namespace {

// A text as an SQL literal.
std::string Literal(const std::string& text) {
  std::string literal = "'";
  for (char c : text) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return literal + "'";
}

// A name as an SQL identifier.
std::string QuotedName(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// Every code page 437 character in byte order, as UTF-8.
std::string Cp437Characters() {
  std::string bytes;
  // Byte n must end up as character n + 1 of the converted text, since mxv_text looks characters
  // up by position: byte 65 reads character 66.
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  return Cp437ToUtf8(bytes);
}

}  // namespace

std::string ViewFunctionsSchema() {
  // mxv_text yields '' for an all-blank field: the series is then empty, string_agg gives NULL and
  // coalesce replaces it. mxv_amount rebuilds the double from sign s, exponent e and 52-bit
  // fraction m, widened to int8 before the shifts because it would overflow an integer. With top
  // bytes 64 and 4 and the rest zero, e = 64 * 16 + 0 = 1024 and m = 2^50, so the value is 1.25 *
  // 2 = 2.5.
  return "CREATE OR REPLACE FUNCTION mxv_text(field bytea) RETURNS text"
         " LANGUAGE sql IMMUTABLE STRICT AS $f$"
         " SELECT coalesce(string_agg(substr(" + Literal(Cp437Characters()) +
         ", get_byte(t, i) + 1, 1), '' ORDER BY i), '')"
         " FROM (SELECT rtrim(field, '\\x20'::bytea) AS t) AS trimmed,"
         " generate_series(0, length(t) - 1) AS i $f$;"
         " CREATE OR REPLACE FUNCTION mxv_amount(r bytea, o integer) RETURNS double precision"
         " LANGUAGE sql IMMUTABLE STRICT AS $f$"
         " SELECT CASE WHEN e = 2047 THEN CASE WHEN m = 0 THEN s * 'Infinity'::float8"
         " ELSE 'NaN'::float8 END"
         " WHEN e = 0 THEN s * m * power(2::float8, -1074)"
         " ELSE s * (1 + m / 4503599627370496::float8) * power(2::float8, e - 1023) END"
         " FROM (SELECT CASE WHEN get_byte(r, o + 7) >= 128 THEN -1::float8 ELSE 1::float8 END AS s,"
         " (get_byte(r, o + 7) & 127) * 16 + get_byte(r, o + 6) / 16 AS e,"
         " (((((((get_byte(r, o + 6) & 15)::int8 * 256 + get_byte(r, o + 5)) * 256"
         " + get_byte(r, o + 4)) * 256 + get_byte(r, o + 3)) * 256 + get_byte(r, o + 2)) * 256"
         " + get_byte(r, o + 1)) * 256 + get_byte(r, o))::float8 AS m) AS parts $f$";
}

std::string ViewSchema(const std::string& identifier, const std::vector<ViewColumn>& columns) {
  std::string select;
  for (const ViewColumn& column : columns) {
    const std::string offset = std::to_string(column.offset);
    std::string value;
    switch (column.kind) {
      case ViewColumn::Kind::kText:
        // substring counts bytes from 1 while offsets count from 0: offset 12, width 20 reads FROM
        // 13 FOR 20.
        value = "mxv_text(substring(record FROM " + std::to_string(column.offset + 1) + " FOR " +
                std::to_string(column.width) + "))";
        break;
      case ViewColumn::Kind::kAmount:
        // get_byte counts from 0, so the offset goes in unchanged here and for flags.
        value = "mxv_amount(record, " + offset + ")";
        break;
      case ViewColumn::Kind::kFlag:
        value = "CASE WHEN get_byte(record, " + offset + ") = 78 THEN 'N' ELSE 'Y' END";
        break;
    }
    select += (select.empty() ? "" : ", ") + value + " AS " + QuotedName(column.name);
  }
  // Read from a subquery, the view is not one the server lets anyone write through.
  return "CREATE OR REPLACE VIEW " + identifier + "_view AS SELECT " + select +
         " FROM (SELECT key, sequence, record FROM " + identifier +
         ") AS records ORDER BY key, sequence";
}

std::string CatalogueSchema() {
  // Several statements in one text, so it cannot be prepared as a single statement. Running it
  // again leaves existing tables and the sequence as they are.
  return "CREATE TABLE IF NOT EXISTS mxv_file (name text PRIMARY KEY,"
         " record_length integer NOT NULL, duplicates boolean NOT NULL);"
         " CREATE SEQUENCE IF NOT EXISTS mxv_entry; " + SettingsSchema();
}

std::string SettingsSchema() {
  return "CREATE TABLE IF NOT EXISTS mxv_setting (name text PRIMARY KEY, contents bytea NOT NULL);"
         " CREATE TABLE IF NOT EXISTS mxv_change_count"
         " (name text PRIMARY KEY, changes bigint NOT NULL)";
}

std::string TableSchema(const std::string& identifier) {
  // Unlike the catalogue, this fails when the table exists. Inserts never name version, so each
  // new row starts at 0.
  return "CREATE TABLE " + identifier +
         " (key bytea NOT NULL, sequence bigint NOT NULL, version bigint NOT NULL DEFAULT 0,"
         " record bytea NOT NULL, PRIMARY KEY (key, sequence))";
}

std::vector<TableStatement> TableStatements(const std::string& t) {
  const std::string select = "SELECT sequence, version, record FROM " + t;
  const std::string from_key = select + " WHERE key >= $1::bytea ORDER BY key, sequence LIMIT $2::int8";
  // The row comparison goes on within a repeated key: after (K, 5) comes (K, 6), then the next
  // key.
  const std::string after = select +
                            " WHERE (key, sequence) > ($1::bytea, $2::int8) ORDER BY key, sequence"
                            " LIMIT $3::int8";
  // A NULL sequence draws the next mxv_entry number, and a NULL version skips the version check. A
  // single insert that conflicts returns no row instead of an error, which would abort the
  // transaction; insert_rows has neither the default nor that clause. Updates raise version, so a
  // writer still expecting 3 matches nothing once it is 4. In update_rows, steps adds several
  // changes at once: 3 with steps 2 becomes 5. Its arrays should name a row once, as PostgreSQL
  // applies only one match per row.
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
      // The same writes for many rows at once, each column an array.
      {"insert_rows", "INSERT INTO " + t +
                          " (key, sequence, record) SELECT * FROM"
                          " unnest($1::bytea[], $2::int8[], $3::bytea[])"},
      {"update_rows", "UPDATE " + t +
                          " AS r SET key = u.new_key, sequence = u.new_sequence, record = u.record,"
                          " version = r.version + u.steps FROM unnest($1::bytea[], $2::int8[],"
                          " $3::bytea[], $4::int8[], $5::bytea[], $6::int8[], $7::int8[])"
                          " AS u(key, sequence, new_key, new_sequence, record, version, steps)"
                          " WHERE r.key = u.key AND r.sequence = u.sequence"
                          " AND (u.version IS NULL OR r.version = u.version)"},
      {"delete_rows", "DELETE FROM " + t +
                          " AS r USING unnest($1::bytea[], $2::int8[], $3::int8[])"
                          " AS d(key, sequence, version) WHERE r.key = d.key"
                          " AND r.sequence = d.sequence AND (d.version IS NULL OR r.version = d.version)"},
  };
}

}  // namespace mxv
