// query: walks a folder and prints the paths of the files whose attributes
// match an expression.
//
//   query [-d FOLDER] [--] EXPRESSION
//
// The expression compares attributes with patterns:
//
//   expression -> alternative { "||" alternative }
//   alternative -> term { "&&" term }
//   term -> "(" expression ")" | NAME ("==" | "!=") VALUE
//
// VALUE is a "double-quoted" text (\" and \\ inside) or a bare word ending at
// a blank, ")", "&" or "|"; "*", "?" and [...] in it match as in file-name
// patterns. A file without the attribute matches neither "==" nor "!=". The
// folder is the user's home unless -d names another; symbolic links are
// listed as themselves and never followed.
#include <cstdio>
#include <cstdlib>
#include <fnmatch.h>
#include <ftw.h>
#include <memory>
#include <string>
#include <vector>

#include "AttributeTool.h"

using namespace attribute_tool;

static const char kUsage[] =
    "usage: query [-d FOLDER] [--] EXPRESSION\n"
    "Prints, one a line, the paths under FOLDER (default: your home folder)\n"
    "whose attributes match EXPRESSION, e.g.\n"
    "  query '(BEOS:TYPE==\"text/x-email\")&&(MAIL:from==\"*@*\")'\n"
    "Terms are NAME==PATTERN or NAME!=PATTERN, joined by && and ||, grouped\n"
    "by parentheses; * ? and [...] in a pattern match as in file names.\n"
    "Symbolic links are not followed. Exit status 0, or 2 for a bad expression.\n";

namespace {

struct Node {
    enum Kind { Equal, NotEqual, And, Or } kind;
    std::string name, pattern;
    std::unique_ptr<Node> left, right;
};

class Parser {
public:
    explicit Parser(const std::string &text) : text_(text) {}

    std::unique_ptr<Node> parse(std::string *error) {
        std::unique_ptr<Node> node = expression();
        skipBlanks();
        if (node && position_ != text_.size()) fail("unexpected text at \"" + text_.substr(position_) + "\"");
        if (!error_.empty()) {
            *error = error_;
            return nullptr;
        }
        return node;
    }

private:
    const std::string &text_;
    size_t position_ = 0;
    std::string error_;

    void fail(const std::string &why) {
        if (error_.empty()) error_ = why;
    }
    void skipBlanks() {
        while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) position_++;
    }
    bool take(const char *word) {
        skipBlanks();
        std::string w = word;
        if (text_.compare(position_, w.size(), w) == 0) {
            position_ += w.size();
            return true;
        }
        return false;
    }
    static std::unique_ptr<Node> join(Node::Kind kind, std::unique_ptr<Node> a, std::unique_ptr<Node> b) {
        auto node = std::make_unique<Node>();
        node->kind = kind;
        node->left = std::move(a);
        node->right = std::move(b);
        return node;
    }
    std::unique_ptr<Node> expression() {
        std::unique_ptr<Node> node = alternative();
        while (node && take("||")) {
            std::unique_ptr<Node> next = alternative();
            if (!next) return nullptr;
            node = join(Node::Or, std::move(node), std::move(next));
        }
        return node;
    }
    std::unique_ptr<Node> alternative() {
        std::unique_ptr<Node> node = term();
        while (node && take("&&")) {
            std::unique_ptr<Node> next = term();
            if (!next) return nullptr;
            node = join(Node::And, std::move(node), std::move(next));
        }
        return node;
    }
    std::unique_ptr<Node> term() {
        if (take("(")) {
            std::unique_ptr<Node> node = expression();
            if (!node) return nullptr;
            if (!take(")")) {
                fail("missing )");
                return nullptr;
            }
            return node;
        }
        skipBlanks();
        auto node = std::make_unique<Node>();
        size_t start = position_;
        while (position_ < text_.size() && text_[position_] != '=' && text_[position_] != '!' &&
               text_[position_] != ' ' && text_[position_] != '(' && text_[position_] != ')')
            position_++;
        node->name = text_.substr(start, position_ - start);
        if (node->name.empty()) {
            fail("an attribute name is missing");
            return nullptr;
        }
        if (take("==")) node->kind = Node::Equal;
        else if (take("!=")) node->kind = Node::NotEqual;
        else {
            fail("== or != is missing after " + node->name);
            return nullptr;
        }
        skipBlanks();
        if (position_ < text_.size() && text_[position_] == '"') {
            position_++;
            for (;;) {
                if (position_ >= text_.size()) {
                    fail("a closing \" is missing");
                    return nullptr;
                }
                char c = text_[position_++];
                if (c == '"') break;
                if (c == '\\' && position_ < text_.size()) c = text_[position_++];
                node->pattern += c;
            }
        } else {
            start = position_;
            while (position_ < text_.size() && text_[position_] != ' ' && text_[position_] != ')' &&
                   text_[position_] != '&' && text_[position_] != '|')
                position_++;
            node->pattern = text_.substr(start, position_ - start);
        }
        return node;
    }
};

bool matches(const Node &node, const std::string &path) {
    switch (node.kind) {
    case Node::And: return matches(*node.left, path) && matches(*node.right, path);
    case Node::Or: return matches(*node.left, path) || matches(*node.right, path);
    default: break;
    }
    std::string error;
    std::optional<std::string> value = read(path, node.name, &error);
    if (!value) return false;
    // Patterns and values are texts: a value with a zero byte in it is
    // compared up to that byte.
    bool same = fnmatch(node.pattern.c_str(), value->c_str(), 0) == 0;
    return node.kind == Node::Equal ? same : !same;
}

const Node *wanted = nullptr;

int visit(const char *path, const struct stat *, int flag, struct FTW *) {
    if (flag == FTW_DNR || flag == FTW_NS) return 0;
    if (matches(*wanted, path)) std::printf("%s\n", path);
    return 0;
}

}  // namespace

int main(int argc, char **argv) {
    std::string folder;
    int index = 1;
    while (index < argc) {
        std::string word = argv[index];
        if (word == "--") {
            index++;
            break;
        }
        if (word == "-h" || word == "--help") return usage(kUsage, true);
        if (word == "-d") {
            if (index + 1 >= argc) {
                complain("query", "-d needs a folder");
                return usage(kUsage, false);
            }
            folder = argv[index + 1];
            index += 2;
            continue;
        }
        if (word.size() > 1 && word[0] == '-') {
            complain("query", "unknown option " + word);
            return usage(kUsage, false);
        }
        break;
    }
    if (argc - index != 1) return usage(kUsage, false);
    std::string error;
    std::unique_ptr<Node> expression = Parser(argv[index]).parse(&error);
    if (!expression) {
        complain("query", "bad expression: " + error);
        return 2;
    }
    if (folder.empty()) {
        const char *home = std::getenv("HOME");
        if (!home || !*home) {
            complain("query", "HOME is not set; name a folder with -d");
            return 2;
        }
        folder = home;
    }
    wanted = expression.get();
    if (nftw(folder.c_str(), visit, 32, FTW_PHYS) != 0) {
        complain("query", folder + ": cannot be read");
        return 1;
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
