#include "app/settings_file.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QLatin1StringView>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVariant>
#include <algorithm>
#include <utility>

namespace {

using namespace Qt::Literals::StringLiterals;

// Keys without a group are kept under this section, as Qt keeps them.
constexpr QLatin1StringView kGeneralSection = "General"_L1;

constexpr QLatin1StringView kByteArrayForm = "@ByteArray("_L1;
constexpr QLatin1StringView kStringForm = "@String("_L1;
constexpr QLatin1StringView kInvalidForm = "@Invalid()"_L1;
// Read by Qt through QDataStream or as geometry; never written by us.
constexpr QLatin1StringView kUnreadForms[] = {"@Variant("_L1, "@DateTime("_L1, "@Rect("_L1,
                                              "@Size("_L1, "@Point("_L1};

// C's one-letter escapes, as the form has them.
constexpr std::pair<char, char> kEscapeLetters[] = {
    {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'},  {'r', '\r'}, {'t', '\t'},
    {'v', '\v'}, {'"', '"'},  {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The value of c as a digit in base 8 or 16; -1 when it is none.
int digitValue(int c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  return value < base ? value : -1;
}

// ---- Reading

// The line up to its comment, which an unquoted, unescaped ";" starts.
QByteArrayView withoutComment(QByteArrayView line) {
  bool quoted = false;
  for (qsizetype i = 0; i < line.size(); ++i) {
    if (line[i] == '\\') {
      ++i;
    } else if (line[i] == '"') {
      quoted = !quoted;
    } else if (line[i] == ';' && !quoted) {
      return line.first(i);
    }
  }
  return line;
}

// A key or section name: "\" stands for "/", %XX and %UXXXX for any other
// character outside letters, digits and "_-.".
QString unescapedKey(QByteArrayView text) {
  const QString raw = QString::fromUtf8(text);
  QString key;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] == u'\\') {
      key += u'/';
      continue;
    }
    if (raw[i] == u'%') {
      const bool wide = i + 1 < raw.size() && raw[i + 1] == u'U';
      const qsizetype from = i + (wide ? 2 : 1);
      const qsizetype digits = wide ? 4 : 2;
      bool ok = false;
      const ushort code =
          from + digits <= raw.size() ? QStringView(raw).sliced(from, digits).toUShort(&ok, 16) : 0;
      if (ok) {
        key += QChar(code);
        i = from + digits - 1;
        continue;
      }
    }
    key += raw[i];
  }
  return key;
}

// The escape whose first character after the backslash is text[at], added
// to item; returns where the text goes on. \x and hex digits or octal digits
// give one UTF-16 unit, however many digits there are; an escape of any
// other character is dropped whole.
qsizetype unescapeInto(QByteArrayView text, qsizetype at, QString& item) {
  if (at >= text.size()) return at;
  for (const auto& [letter, meant] : kEscapeLetters) {
    if (text[at] == letter) {
      item += QLatin1Char(meant);
      return at + 1;
    }
  }
  const bool hex = text[at] == 'x';
  const int base = hex ? 16 : 8;
  qsizetype i = hex ? at + 1 : at;
  char16_t unit = 0;
  for (int digit; i < text.size() && (digit = digitValue(text[i], base)) >= 0; ++i) {
    unit = static_cast<char16_t>(unit * base + digit);  // wraps at 16 bits, as Qt's does
  }
  if (i == at + (hex ? 1 : 0)) return at + 1;
  item += QChar(unit);
  return i;
}

// A value's items: its text cut at the commas outside quotes, each item's
// escapes undone and, unless it was quoted, its blanks at either end dropped
// (those an escape made are kept). More than one item make a list.
struct Items {
  QStringList items;
  bool list = false;
};

Items unescapedItems(QByteArrayView text) {
  Items found;
  QString item;
  qsizetype escapedUpTo = 0;  // the end of item's last escape
  bool quoted = false;
  bool wasQuoted = false;
  qsizetype i = 0;
  const auto skipBlanks = [&] {
    while (i < text.size() && isBlank(text[i])) ++i;
  };
  const auto endItem = [&] {
    while (!wasQuoted && item.size() > escapedUpTo &&
           (item.back() == u' ' || item.back() == u'\t')) {
      item.chop(1);
    }
    found.items.append(std::exchange(item, QString()));
    escapedUpTo = 0;
    wasQuoted = false;
  };
  skipBlanks();
  while (i < text.size()) {
    if (text[i] == '\\') {
      i = unescapeInto(text, i + 1, item);
      escapedUpTo = item.size();
    } else if (text[i] == '"') {
      quoted = !quoted;
      wasQuoted = true;
      ++i;
      if (!quoted) skipBlanks();
    } else if (text[i] == ',' && !quoted) {
      endItem();
      found.list = true;
      ++i;
      skipBlanks();
    } else {
      // Runs between the ASCII marks above, so no UTF-8 sequence is cut.
      qsizetype end = i + 1;
      while (end < text.size() && text[end] != '\\' && text[end] != '"' && text[end] != ',') ++end;
      item += QString::fromUtf8(text.sliced(i, end - i));
      i = end;
    }
  }
  endItem();
  return found;
}

// One item, as Qt reads it but for the forms it reads through QDataStream
// or as geometry: those are invalid.
QVariant itemValue(const QString& item) {
  if (!item.startsWith(u'@')) return item;
  if (item.endsWith(u')')) {
    if (item.startsWith(kByteArrayForm)) {
      return QStringView(item).sliced(kByteArrayForm.size()).chopped(1).toLatin1();
    }
    if (item.startsWith(kStringForm)) return item.sliced(kStringForm.size()).chopped(1);
    if (item == kInvalidForm) return {};
    for (const QLatin1StringView form : kUnreadForms) {
      if (item.startsWith(form)) return {};
    }
  }
  if (item.startsWith("@@"_L1)) return item.sliced(1);
  return item;
}

// A value: one item, or a list of them, kept as a string list unless one
// of its items is a "@" form.
QVariant parsedValue(QByteArrayView text) {
  const Items found = unescapedItems(text);
  if (!found.list) return itemValue(found.items.constFirst());
  const auto isForm = [](const QString& item) {
    return item.startsWith(u'@') && !item.startsWith("@@"_L1);
  };
  if (std::none_of(found.items.cbegin(), found.items.cend(), isForm)) {
    QStringList strings;
    for (const QString& item : found.items)
      strings.append(item.startsWith(u'@') ? item.sliced(1) : item);
    return strings;
  }
  QVariantList values;
  for (const QString& item : found.items) values.append(itemValue(item));
  return values;
}

// One line: a section's name that the next keys take as their group, a key
// and its value, or nothing to read (blank, a comment, no "=").
void readLine(QByteArrayView line, QString& group, QSettings::SettingsMap& map) {
  line = withoutComment(line).trimmed();
  if (line.isEmpty()) return;
  if (line.front() == '[') {
    const qsizetype close = line.indexOf(']');
    group = unescapedKey(line.sliced(1, (close < 0 ? line.size() : close) - 1));
    if (group.compare(kGeneralSection, Qt::CaseInsensitive) == 0) group.clear();
    return;
  }
  const qsizetype equals = line.indexOf('=');
  if (equals < 0) return;
  const QString key = unescapedKey(line.first(equals).trimmed());
  if (key.isEmpty()) return;
  map.insert(group.isEmpty() ? key : group + u'/' + key, parsedValue(line.sliced(equals + 1)));
}

// ---- Writing

QByteArray hex(char16_t unit, qsizetype digits) {
  return QByteArray::number(unit, 16).toUpper().rightJustified(digits, '0');
}

void appendEscapedKey(QStringView key, QByteArray& out) {
  for (const QChar c : key) {
    const char16_t unit = c.unicode();
    if (unit == u'/') {
      out += '\\';
    } else if ((unit < 0x80 && c.isLetterOrNumber()) || unit == u'_' || unit == u'-' ||
               unit == u'.') {
      out += static_cast<char>(unit);
    } else if (unit <= 0xFF) {
      out += '%' + hex(unit, 2);
    } else {
      out += "%U" + hex(unit, 4);
    }
  }
}

// text escaped so that it reads back as one item: quoted when it holds a
// mark the form cuts at or blanks at an end, control characters escaped,
// and characters above ASCII written as UTF-8 or, for the bytes of a
// "@ByteArray(...)", escaped each.
void appendEscapedText(QStringView text, bool bytes, QByteArray& out) {
  const qsizetype start = out.size();
  bool quote = false;
  // After \0 or \xNN a hex digit would be taken into the number: it is
  // escaped too.
  bool digitJoins = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c == u';' || c == u',' || c == u'=') quote = true;
    if (digitJoins && digitValue(c, 16) >= 0) {
      out += "\\x" + QByteArray::number(c, 16);
      continue;
    }
    digitJoins = false;
    const auto letter = std::find_if(std::begin(kEscapeLetters), std::end(kEscapeLetters),
                                     [c](auto escape) { return escape.second == c; });
    if (c == 0) {
      out += "\\0";
      digitJoins = true;
    } else if (letter != std::end(kEscapeLetters) && c != u'?' && c != u'\'') {
      out += '\\';
      out += letter->first;
    } else if (c < 0x20 || c == 0x7F || (bytes && c > 0x7F)) {
      out += "\\x" + QByteArray::number(c, 16);
      digitJoins = true;
    } else if (c > 0x7F) {
      // The whole run at once, so a surrogate pair stays one character.
      qsizetype end = i + 1;
      while (end < text.size() && text[end].unicode() > 0x7F) ++end;
      out += text.sliced(i, end - i).toUtf8();
      i = end - 1;
    } else {
      out += static_cast<char>(c);
    }
  }
  if (quote || (out.size() > start && (out[start] == ' ' || out.back() == ' '))) {
    out.insert(start, '"');
    out += '"';
  }
}

void appendEscapedItem(const QVariant& item, QByteArray& out) {
  if (!item.isValid()) {
    out += kInvalidForm.latin1();
  } else if (item.typeId() == QMetaType::QByteArray) {
    appendEscapedText(QString(kByteArrayForm + QString::fromLatin1(item.toByteArray()) + u')'),
                      true, out);
  } else {
    QString text = item.toString();
    if (text.startsWith(u'@')) text.prepend(u'@');
    appendEscapedText(text, false, out);
  }
}

// A list of one is written as its item alone, which reads back as one value
// and not as a list; the program takes either for a list of one.
void appendEscapedValue(const QVariant& value, QByteArray& out) {
  const bool isList =
      value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
  if (!isList) return appendEscapedItem(value, out);
  const QVariantList items = value.toList();
  if (items.isEmpty()) out += kInvalidForm.latin1();  // as Qt writes an empty list
  for (qsizetype i = 0; i < items.size(); ++i) {
    if (i > 0) out += ", ";
    appendEscapedItem(items[i], out);
  }
}

}  // namespace

bool readSettingsFile(QIODevice& device, QSettings::SettingsMap& map) {
  const QByteArray bytes = device.read(kMostSettingsFileBytes + 1);
  if (bytes.size() > kMostSettingsFileBytes) return false;
  QString group;
  for (qsizetype start = 0; start < bytes.size();) {
    qsizetype end = start;
    while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r') ++end;
    readLine(QByteArrayView(bytes).sliced(start, end - start), group, map);
    start = end + 1;
  }
  return true;
}

bool writeSettingsFile(QIODevice& device, const QSettings::SettingsMap& map) {
  // Each key under the section of its first part, the keys without one
  // first, under [General]: Qt's own layout.
  QByteArray general;
  QMap<QString, QByteArray> sections;
  for (auto setting = map.cbegin(); setting != map.cend(); ++setting) {
    const QString& key = setting.key();
    const qsizetype slash = key.indexOf(u'/');
    QByteArray& lines = slash < 0 ? general : sections[key.first(slash)];
    appendEscapedKey(slash < 0 ? QStringView(key) : QStringView(key).sliced(slash + 1), lines);
    lines += '=';
    appendEscapedValue(setting.value(), lines);
    lines += '\n';
  }
  QByteArray file;
  const auto appendSection = [&file](QStringView name, const QByteArray& lines) {
    if (!file.isEmpty()) file += '\n';
    file += '[';
    appendEscapedKey(name, file);
    file += "]\n" + lines;
  };
  if (!general.isEmpty()) appendSection(QString(kGeneralSection), general);
  for (auto section = sections.cbegin(); section != sections.cend(); ++section) {
    appendSection(section.key(), section.value());
  }
  return device.write(file) == file.size();
}
