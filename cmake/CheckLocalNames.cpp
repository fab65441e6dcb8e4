// Sources compile in batches, several to one compile, so two file-local names of one library or
// test program may meet in one translation unit: a redefinition at best, at worst an overload of
// one file quietly called from another. This check lists the file-local names of each source
// (what an unnamed namespace declares, and namespace-scope statics and constants) and fails when
// two sources of the list share one, so the build stops before the batch does.
//
//   vorl_check_local_names LISTFILE STAMP   LISTFILE: one source path a line; STAMP is touched on success
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The text without comments, string and character literals and preprocessor lines, so that only
// code is left to count braces and names in.
std::string CodeOnly(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  bool lineStart = true;
  while (i < text.size()) {
    const char c = text[i];
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (lineStart && c == '#') {
      // A directive, with its continued lines.
      while (i < text.size() && !(text[i] == '\n' && (i == 0 || text[i - 1] != '\\'))) ++i;
      continue;
    }
    if (c == '/' && next == '/') {
      while (i < text.size() && text[i] != '\n') ++i;
      continue;
    }
    if (c == '/' && next == '*') {
      i += 2;
      while (i + 1 < text.size() && !(text[i] == '*' && text[i + 1] == '/')) ++i;
      i += 2;
      out += ' ';
      continue;
    }
    if (c == 'R' && next == '"' && (i == 0 || !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_'))) {
      const size_t open = text.find('(', i + 2);
      if (open != std::string::npos) {
        const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
        const size_t end = text.find(close, open);
        i = end == std::string::npos ? text.size() : end + close.size();
        out += "\"\"";
        continue;
      }
    }
    if (c == '"' || (c == '\'' && !(i > 0 && std::isxdigit(static_cast<unsigned char>(text[i - 1]))))) {
      ++i;
      while (i < text.size() && text[i] != c) i += text[i] == '\\' ? 2 : 1;
      ++i;
      out += "\"\"";
      lineStart = false;
      continue;
    }
    if (c == '\n') lineStart = true;
    else if (!std::isspace(static_cast<unsigned char>(c))) lineStart = false;
    out += c;
    ++i;
  }
  return out;
}

std::vector<std::string> Tokens(const std::string& code) {
  std::vector<std::string> tokens;
  size_t i = 0;
  while (i < code.size()) {
    const unsigned char c = static_cast<unsigned char>(code[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (std::isalpha(c) || c == '_') {
      size_t j = i;
      while (j < code.size() && (std::isalnum(static_cast<unsigned char>(code[j])) || code[j] == '_')) ++j;
      tokens.push_back(code.substr(i, j - i));
      i = j;
    } else if (c == ':' && i + 1 < code.size() && code[i + 1] == ':') {
      tokens.push_back("::");
      i += 2;
    } else {
      tokens.push_back(std::string(1, static_cast<char>(c)));
      ++i;
    }
  }
  return tokens;
}

bool IsIdentifier(const std::string& t) { return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_'); }

// A macro's name (all capitals): its expansion is what declares, if anything.
bool IsMacroName(const std::string& t) {
  bool letters = false;
  for (char c : t) {
    if (std::islower(static_cast<unsigned char>(c))) return false;
    letters = letters || std::isupper(static_cast<unsigned char>(c));
  }
  return letters;
}

const std::set<std::string>& Keywords() {
  static const std::set<std::string> words{"const", "constexpr", "static", "inline", "void", "int", "bool", "char", "auto",
                                           "unsigned", "long", "float", "double", "short", "signed", "struct", "class",
                                           "enum", "union", "using", "typedef", "template", "typename", "operator",
                                           "extern", "thread_local", "volatile", "final", "override", "noexcept",
                                           "consteval", "constinit", "mutable", "explicit", "virtual", "friend"};
  return words;
}

struct Scope {
  enum Kind { Named, Unnamed, Other } kind;
  std::string name;
};

// The file-local names a source declares at namespace scope, qualified by their named namespaces.
std::set<std::string> LocalNames(const std::string& text) {
  const std::vector<std::string> tokens = Tokens(CodeOnly(text));
  std::set<std::string> names;
  std::vector<Scope> scopes;
  const auto atNamespaceLevel = [&] {
    for (const Scope& s : scopes)
      if (s.kind == Scope::Other) return false;
    return true;
  };
  const auto inUnnamed = [&] {
    for (const Scope& s : scopes)
      if (s.kind == Scope::Unnamed) return true;
    return false;
  };
  const auto qualified = [&](const std::string& name) {
    std::string q;
    for (const Scope& s : scopes)
      if (s.kind == Scope::Named) q += s.name + "::";
    return q + name;
  };
  // The statement being read at namespace level.
  std::vector<std::string> statement;
  bool named = false;        // its name is taken; the rest is skipped to its end
  bool classLike = false;    // it ends with ';' after its braces
  bool initialised = false;  // an '=' came: it ends with ';'
  int statementBraces = 0;   // the scope depth its braces opened at (0: none open)
  const auto endStatement = [&] {
    statement.clear();
    named = classLike = initialised = false;
  };
  const auto take = [&](const std::string& stop) {
    named = true;
    std::vector<std::string> words;
    for (size_t k = 0; k < statement.size(); ++k) {
      if (statement[k] == "template" && k + 1 < statement.size() && statement[k + 1] == "<") {
        int depth = 0;
        for (++k; k < statement.size(); ++k) {
          if (statement[k] == "<") ++depth;
          else if (statement[k] == ">" && --depth == 0) break;
        }
        continue;
      }
      if (statement[k] == "[" && k + 1 < statement.size() && statement[k + 1] == "[") {
        while (k < statement.size() && !(statement[k] == "]" && k > 0 && statement[k - 1] == "]")) ++k;
        continue;
      }
      words.push_back(statement[k]);
    }
    if (words.empty()) return;
    // Using-declarations and directives bring in names declared elsewhere; namespace aliases
    // may be repeated.
    if (words[0] == "using" && stop != "=") return;
    if (words[0] == "namespace") return;
    const bool isStatic = std::find(words.begin(), words.end(), "static") != words.end();
    const bool isConst = std::find(words.begin(), words.end(), "const") != words.end() ||
                         std::find(words.begin(), words.end(), "constexpr") != words.end();
    const bool isExtern = std::find(words.begin(), words.end(), "extern") != words.end();
    const bool isInline = std::find(words.begin(), words.end(), "inline") != words.end();
    std::string name;
    for (size_t k = 0; k < words.size(); ++k)
      if ((words[k] == "struct" || words[k] == "class" || words[k] == "enum" || words[k] == "union") && k + 1 < words.size()) {
        size_t n = k + 1;
        if (words[k] == "enum" && (words[n] == "class" || words[n] == "struct") && n + 1 < words.size()) ++n;
        name = words[n];
        classLike = true;
        break;
      }
    if (!classLike) {
      if (words[0] == "using" && words.size() > 1) name = words[1];
      else
        for (const std::string& w : words)
          if (IsIdentifier(w) && !Keywords().count(w)) name = w;
      // A variable of a named namespace is file-local only when static or constant.
      const bool variable = stop != "(";
      if (!inUnnamed() && !isStatic && !(variable && isConst && !isExtern && !isInline)) return;
      // "Type Name::Member(...)" defines a member, declared elsewhere.
      for (size_t k = 0; k + 1 < words.size(); ++k)
        if (words[k + 1] == "::" && k + 2 < words.size() && words[k + 2] == name) return;
    } else if (!inUnnamed()) {
      return;
    }
    if (name.empty() || !IsIdentifier(name) || IsMacroName(name) || Keywords().count(name)) return;
    // The test framework's printer hook: overloads for each file's own case type, found by their
    // argument, are how it is meant to be used.
    if (name == "PrintTo") return;
    names.insert(qualified(name));
  };

  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    if (t == "{") {
      // "namespace [A[::B]] {", read back from the brace: a macro used without its ';' (a
      // registration line) may stand before it in the same statement.
      size_t k = i;
      while (k > 0 && (IsIdentifier(tokens[k - 1]) || tokens[k - 1] == "::") && tokens[k - 1] != "namespace") --k;
      if (atNamespaceLevel() && k > 0 && tokens[k - 1] == "namespace") {
        std::string ns;
        for (size_t w = k; w < i; ++w)
          if (IsIdentifier(tokens[w])) ns += (ns.empty() ? "" : "::") + tokens[w];
        scopes.push_back({ns.empty() ? Scope::Unnamed : Scope::Named, ns});
        endStatement();
        continue;
      }
      if (atNamespaceLevel()) {
        if (!named) take("{");
        statementBraces = static_cast<int>(scopes.size()) + 1;
      }
      scopes.push_back({Scope::Other, ""});
      continue;
    }
    if (t == "}") {
      if (scopes.empty()) continue;
      const Scope closed = scopes.back();
      scopes.pop_back();
      if (closed.kind != Scope::Other) {
        endStatement();
        continue;
      }
      if (atNamespaceLevel() && static_cast<int>(scopes.size()) + 1 == statementBraces) {
        statementBraces = 0;
        // A function's body ends its statement; a class or an initialiser waits for its ';'.
        if (!classLike && !initialised) endStatement();
      }
      continue;
    }
    if (!atNamespaceLevel()) continue;
    if (t == ";") {
      if (!named && !statement.empty()) take(";");
      endStatement();
      continue;
    }
    const bool namedBefore = named;
    if (!named && (t == "(" || t == "=" || (t == "[" && !(i + 1 < tokens.size() && tokens[i + 1] == "[") &&
                                                       !(!statement.empty() && statement.back() == "[")))) {
      // "operator=" and "operator()" name no file-local thing worth checking.
      if (!statement.empty() && statement.back() == "operator") {
        named = true;
        continue;
      }
      take(t);
    }
    // A default argument's '=' comes after the name: only an '=' before it starts an initialiser.
    if (t == "=" && !namedBefore) initialised = true;
    if (!named) statement.push_back(t);
  }
  return names;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: vorl_check_local_names LISTFILE STAMP\n";
    return 2;
  }
  std::ifstream list(argv[1]);
  std::map<std::string, std::vector<std::string>> owners;
  std::string path;
  while (std::getline(list, path)) {
    if (path.empty()) continue;
    std::ifstream in(path);
    if (!in) {
      std::cerr << "vorl_check_local_names: cannot read " << path << "\n";
      return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    for (const std::string& name : LocalNames(text.str())) owners[name].push_back(path);
  }
  int clashes = 0;
  for (const auto& [name, files] : owners) {
    if (files.size() < 2) continue;
    ++clashes;
    std::cerr << "file-local name \"" << name << "\" is declared in " << files.size() << " sources of one library:\n";
    for (const std::string& f : files) std::cerr << "  " << f << "\n";
  }
  if (clashes) {
    std::cerr << clashes << " file-local names are not unique; sources compile in batches, so rename all but one\n";
    return 1;
  }
  std::ofstream(argv[2]) << "ok\n";
  return 0;
}
