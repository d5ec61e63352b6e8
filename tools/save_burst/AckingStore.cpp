/*
 * Puts each write to the SQLite store between two lines on stdout, one before it and one with its
 * outcome. The setters differ in the kind and the value text and hand the write itself to Tell as
 * a lambda. After a kill, a last "try" without an answer marks the one write whose fate is
 * unknown.
 */
#include "AckingStore.h"

#include <unistd.h>

#include <charconv>


namespace {

// One write(2) per line, unbuffered: a line that was printed reaches the reader even if the
// process is killed the next instant.
void PrintLine(std::string line) {
  line += '\n';
  std::string_view rest = line;
  while (!rest.empty()) {
    // write may take only part of the line, so the loop goes on with the rest; on an error the
    // line is dropped.
    const ssize_t written = ::write(STDOUT_FILENO, rest.data(), rest.size());
    if (written <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Doubling the backslash keeps a real line break apart from a backslash followed by the letter n.
std::string Escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else {
      out += c;
    }
  }
  return out;
}

std::string FloatText(float value) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "nan";
}

}  // namespace

AckingStore::AckingStore(const std::string& path) : store_(path) {}

template <class Write>
void AckingStore::Tell(std::string_view kind, std::string_view key, const std::string& value,
                       Write write) {
  PrintLine("try " + std::string(kind) + " " + Escaped(key) + " " + value);
  write();
  PrintLine(store_.persistent() && store_.lastWriteOk() ? "ack" : "fail");
}

void AckingStore::SetInt(std::string_view key, int value) {
  Tell("int", key, std::to_string(value), [&] { store_.SetInt(key, value); });
}

// Shares the kind "int" with SetInt, so a reader cannot tell the two apart.
void AckingStore::SetLong(std::string_view key, std::int64_t value) {
  Tell("int", key, std::to_string(value), [&] { store_.SetLong(key, value); });
}

void AckingStore::SetFloat(std::string_view key, float value) {
  Tell("float", key, FloatText(value), [&] { store_.SetFloat(key, value); });
}

void AckingStore::SetString(std::string_view key, std::string_view value) {
  Tell("string", key, Escaped(value), [&] { store_.SetString(key, value); });
}

void AckingStore::DeleteKey(std::string_view key) {
  Tell("delete", key, "", [&] { store_.DeleteKey(key); });
}

void AckingStore::DeleteAll() {
  Tell("clear", "*", "", [&] { store_.DeleteAll(); });
}
