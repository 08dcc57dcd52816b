#include "record_csv.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "csv.h"
#include "platform/cp437.h"
#include "platform/written_amount.h"
#include "records/record_fields.h"
#include "records/record_tables.h"

namespace mxv {

namespace {

// The widest amount field on the screens shows "########.##": an amount beyond it could be
// stored but never shown or typed again.
constexpr double kLargestAmount = 99999999.99;
// The highest character code the one-line questions take.
constexpr unsigned char kHighestTypedCode = 125;

std::string Quoted(std::string_view value) { return "\"" + std::string(value) + "\""; }

std::string Hex(unsigned char byte) {
  const char* digits = "0123456789ABCDEF";
  return std::string("0x") + digits[byte >> 4] + digits[byte & 0xF];
}

std::optional<std::string> StoreAmount(std::string_view value, const FieldLayout& field,
                                       std::string& record) {
  std::string_view number = TrimBlanks(value);
  double amount = 0;
  if (!number.empty()) {
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), amount);
    if (error != std::errc() || end != number.data() + number.size() || !std::isfinite(amount))
      return Quoted(value) + " is not a number";
    if (std::fabs(amount) > kLargestAmount)
      return Quoted(value) + " is more than an amount field shows (at most " + AmountText(kLargestAmount) +
             " either way)";
    // 2.675 or 0.005 would print a cent off what they add to in a total.
    if (!IsWholeCents(amount))
      return Quoted(value) + " has more than two decimals: amounts are whole cents";
  }
  WriteDouble(record, field.offset, amount);
  return std::nullopt;
}

// One of the allowed letters, either case; empty gives empty_value.
std::optional<std::string> StoreLetter(std::string_view value, const FieldLayout& field,
                                       std::string& record, std::string_view letters,
                                       const char* empty_value, const char* wanted) {
  std::string_view letter = TrimBlanks(value);
  std::string stored = letter.empty() ? empty_value : std::string(letter);
  std::transform(stored.begin(), stored.end(), stored.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  if (stored.size() != 1 || letters.find(stored[0]) == std::string_view::npos)
    return Quoted(value) + " is not " + wanted;
  WriteText(record, field.offset, field.width, stored);
  return std::nullopt;
}

// The text as code page 437, or the reason it cannot be stored: not UTF-8, a character the code
// page lacks, or one that it keeps in its control range (the printer would act on it).
std::optional<std::string> Cp437Text(std::string_view value, std::string& text) {
  for (unsigned char c : value)
    if (c < 0x20 || c == 0x7F)
      return "holds a control character (such as a line end), which a one-line field cannot show";
  for (std::size_t at = 0; at < value.size();) {
    const Utf8Character character = DecodeUtf8Character(value.substr(at));
    if (character.outcome != Utf8Character::kValid)
      return "is not UTF-8 at byte " + std::to_string(at + 1) + " (" +
             Hex(static_cast<unsigned char>(value[at])) + "); a code page 437 export converts with " +
             "iconv -f CP437 -t UTF-8";
    const std::string_view shown = value.substr(at, character.length);
    at += character.length;
    const std::optional<std::uint8_t> byte = UnicodeToCp437(character.code_point);
    if (!byte) return Quoted(value) + " holds a character that code page 437 lacks";
    if (*byte < 0x20 || *byte == 0x7F)
      return Quoted(value) + " holds \"" + std::string(shown) +
             "\", which code page 437 keeps as a control character";
    text += static_cast<char>(*byte);
  }
  return std::nullopt;
}

// The account screen shows the phone through the picture "(XXX)XXX-XXXX", whose "(", ")" and
// "-" stand over whatever the text holds there: a number written otherwise would show garbled,
// and be stored so the next time the field is passed. Text in the picture's form is kept; ten
// digits (or seven, without the area code) between other separators are put into it.
std::optional<std::string> PhoneInPicture(std::string_view value, std::string& text) {
  constexpr std::string_view kPicture = "(XXX)XXX-XXXX";
  const std::string_view given = TrimBlanks(text);
  bool fits = given.size() <= kPicture.size();
  for (std::size_t i = 0; fits && i < given.size(); ++i)
    fits = kPicture[i] == 'X' || given[i] == kPicture[i];
  if (given.empty() || fits) {
    text = std::string(given);
    return std::nullopt;
  }
  std::string digits;
  for (char c : given)
    if (std::string_view(" ()-./").find(c) == std::string_view::npos) digits += c;
  if (digits.size() == 10) {
    text = "(" + digits.substr(0, 3) + ")" + digits.substr(3, 3) + "-" + digits.substr(6);
  } else if (digits.size() == 7) {
    text = "(   )" + digits.substr(0, 3) + "-" + digits.substr(3);
  } else {
    return Quoted(value) + " does not fit the account screen's (XXX)XXX-XXXX: give ten digits " +
           "(the area code first) or seven";
  }
  return std::nullopt;
}

std::optional<std::string> StoreText(std::string_view value, const FieldLayout& field,
                                     std::string& record) {
  std::string text;
  if (auto reason = Cp437Text(value, text)) return reason;
  if (std::string_view(field.name) == FieldOf(&AccountValues::phone).name)
    if (auto reason = PhoneInPicture(value, text)) return reason;
  // A lower-case account number could never be reached from the screens, nor one holding a
  // character the account-number question does not take (an accented letter, "~").
  if (field.kind == FieldKind::kAccountNo) {
    for (char& c : text) c = static_cast<char>(UpperCase437(static_cast<unsigned char>(c)));
    for (std::size_t at = 0, byte = 0; byte < text.size(); ++byte) {
      const std::size_t length = DecodeUtf8Character(value.substr(at)).length;
      if (static_cast<unsigned char>(text[byte]) > kHighestTypedCode)
        return Quoted(value) + " holds \"" + std::string(value.substr(at, length)) +
               "\", which cannot be typed at the account-number question";
      at += length;
    }
  }
  if (static_cast<int>(text.size()) > field.width)
    return Quoted(value) + " is " + std::to_string(text.size()) + " characters long, at most " +
           std::to_string(field.width) + " fit";
  WriteText(record, field.offset, field.width, text);
  return std::nullopt;
}

}  // namespace

std::string AmountText(double amount) {
  char text[400];
  auto result = std::to_chars(text, text + sizeof text, amount, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

std::string FieldText(const std::string& record, const FieldLayout& field) {
  switch (field.kind) {
    case FieldKind::kAmount:
      return AmountText(ReadDouble(record, field.offset));
    case FieldKind::kFlag:
      return ReadFlag(record, field.offset);
    case FieldKind::kText:
    case FieldKind::kAccountNo:
    case FieldKind::kEntryType:
    case FieldKind::kReserved:
      break;
  }
  std::string text = ReadText(record, field.offset, field.width);
  text.erase(text.find_last_not_of(' ') + 1);
  return Cp437ToUtf8(text);
}

std::optional<std::string> StoreFieldText(std::string_view value, const FieldLayout& field,
                                          std::string& record) {
  switch (field.kind) {
    case FieldKind::kAmount:
      return StoreAmount(value, field, record);
    case FieldKind::kFlag:
      return StoreLetter(value, field, record, "YN", "Y", "Y or N");
    case FieldKind::kEntryType:
      return StoreLetter(value, field, record, "CP", "", "C (charge) or P (payment)");
    case FieldKind::kText:
    case FieldKind::kAccountNo:
    case FieldKind::kReserved:
      break;
  }
  return StoreText(value, field, record);
}

std::string CsvHeaderLine(const RecordLayout& layout) {
  std::string line;
  for (std::size_t i = 0; i < layout.fields.size(); ++i)
    line += (i ? "," : "") + CsvField(layout.fields[i].name);
  return line + "\r\n";
}

std::string CsvRecordLine(const std::string& record, const RecordLayout& layout) {
  std::string line;
  for (std::size_t i = 0; i < layout.fields.size(); ++i)
    line += (i ? "," : "") + CsvField(FieldText(record, layout.fields[i]));
  return line + "\r\n";
}

}  // namespace mxv
