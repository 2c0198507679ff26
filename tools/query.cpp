// query: walks a folder and prints the paths of the files whose attributes
// match an expression.
//
//   query [-0] [-d FOLDER] [--] EXPRESSION
//
// The expression compares attributes with patterns:
//
//   expression -> alternative { "||" alternative }
//   alternative -> term { "&&" term }
//   term -> "(" expression ")" | NAME ("==" | "!=") VALUE
//
// VALUE is a "double-quoted" text (\" and \\ inside) or a bare word ending at
// a blank, ")", "&" or "|"; "*", "?" and [...] in it match as in file-name
// patterns. A file without the attribute matches neither "==" nor "!=".
// Parentheses nest at most kMaxNesting deep.
//
// The folder is the user's home unless -d names another; a link named as the
// folder is followed, links below it are listed as themselves and never
// followed. Each path is printed with a newline after it, or with a zero byte
// under -0, which no name can hold.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fnmatch.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "AttributeTool.h"

using namespace attribute_tool;

static const char kUsage[] =
    "usage: query [-0] [-d FOLDER] [--] EXPRESSION\n"
    "Prints, one a line, the paths under FOLDER (default: your home folder)\n"
    "whose attributes match EXPRESSION, e.g.\n"
    "  query '(BEOS:TYPE==\"text/x-email\")&&(MAIL:from==\"*@*\")'\n"
    "Terms are NAME==PATTERN or NAME!=PATTERN, joined by && and ||, grouped\n"
    "by parentheses; * ? and [...] in a pattern match as in file names.\n"
    "Symbolic links below FOLDER are not followed. -0 ends each path with a\n"
    "zero byte instead of a newline. Exit status 0; 1 when a folder could not\n"
    "be read (it is named on standard error); 2 for a bad expression.\n";

namespace {

// How deep parentheses may nest: the parser descends once per level.
constexpr int kMaxNesting = 200;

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
    int nesting_ = 0;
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
            if (++nesting_ > kMaxNesting) {
                fail("parentheses nested more than " + std::to_string(kMaxNesting) + " deep");
                return nullptr;
            }
            std::unique_ptr<Node> node = expression();
            nesting_--;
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

// The walk. Each folder is entered relative to the one before (openat and
// fchdir) and left by "..", checked to be the folder it came from, so no path
// that the system is handed grows with the depth: a tree whose paths are
// longer than PATH_MAX is walked whole. A folder's names are read before its
// subfolders are entered, so that no folder stays open on the way down.
class Walker {
public:
    Walker(const Node &wanted, bool zeroSeparated) : wanted_(wanted), zeroSeparated_(zeroSeparated) {}

    // Answers the exit status: 0, or 1 when a part could not be walked.
    int walk(const std::string &folder) {
        if (chdir(folder.c_str()) != 0) {
            complain("query", folder + ": " + std::strerror(errno));
            return 1;
        }
        if (matches(wanted_, ".")) print(folder);
        struct stat self;
        if (stat(".", &self) != 0) {
            complain("query", folder + ": " + std::strerror(errno));
            return 1;
        }
        Level top;
        top.device = self.st_dev;
        top.inode = self.st_ino;
        top.path = folder;
        int here = open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (here < 0) {
            unreadable(folder, errno);
            return 1;
        }
        bool listed = readNames(here, folder, &top.names);
        close(here);
        if (!listed) return 1;
        levels_.push_back(std::move(top));
        while (!levels_.empty()) {
            Level &level = levels_.back();
            if (level.next == level.names.size()) {
                levels_.pop_back();
                if (!levels_.empty() && !goUp()) return 1;
                continue;
            }
            const std::string name = level.names[level.next++];
            const std::string path = level.path + (level.path.ends_with("/") ? "" : "/") + name;
            struct stat info;
            if (fstatat(AT_FDCWD, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;  // gone meanwhile
            if (matches(wanted_, name)) print(path);
            if (S_ISDIR(info.st_mode)) enter(name, path);
        }
        return status_;
    }

private:
    struct Level {
        std::vector<std::string> names;
        size_t next = 0;
        dev_t device = 0;
        ino_t inode = 0;
        std::string path;
    };

    const Node &wanted_;
    bool zeroSeparated_;
    std::vector<Level> levels_;
    int status_ = 0;

    void print(const std::string &path) {
        std::fwrite(path.data(), 1, path.size(), stdout);
        std::fputc(zeroSeparated_ ? '\0' : '\n', stdout);
    }

    void unreadable(const std::string &path, int code) {
        complain("query", path + ": " + std::strerror(code) + "; not searched");
        status_ = 1;
    }

    // The names in the open folder `fd`, without "." and "..". The
    // descriptor stays open for the caller.
    bool readNames(int fd, const std::string &path, std::vector<std::string> *names) {
        int own = dup(fd);
        DIR *dir = own < 0 ? nullptr : fdopendir(own);
        if (!dir) {
            unreadable(path, errno);
            if (own >= 0) close(own);
            return false;
        }
        errno = 0;
        while (struct dirent *entry = readdir(dir)) {
            if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                names->push_back(entry->d_name);
        }
        bool complete = errno == 0;
        if (!complete) unreadable(path, errno);
        closedir(dir);
        return complete;
    }

    // Goes down into the folder `name` of the current one.
    void enter(const std::string &name, const std::string &path) {
        int fd = openat(AT_FDCWD, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info;
        if (fd < 0 || fstat(fd, &info) != 0) {
            unreadable(path, errno);
            if (fd >= 0) close(fd);
            return;
        }
        Level level;
        level.device = info.st_dev;
        level.inode = info.st_ino;
        level.path = path;
        if (!readNames(fd, path, &level.names)) {
            close(fd);
            return;
        }
        if (fchdir(fd) != 0) {
            unreadable(path, errno);
            close(fd);
            return;
        }
        close(fd);
        levels_.push_back(std::move(level));
    }

    // Back to the folder of the level now on top: ".." must be that folder,
    // or the tree was moved while it was walked and the walk stops.
    bool goUp() {
        const Level &level = levels_.back();
        struct stat info;
        if (chdir("..") != 0 || stat(".", &info) != 0 || info.st_dev != level.device ||
            info.st_ino != level.inode) {
            complain("query", level.path + ": moved while it was searched; the search stops");
            return false;
        }
        return true;
    }
};

}  // namespace

int main(int argc, char **argv) {
    std::string folder;
    bool zeroSeparated = false;
    int index = 1;
    while (index < argc) {
        std::string word = argv[index];
        if (word == "--") {
            index++;
            break;
        }
        if (word == "-h" || word == "--help") return usage(kUsage, true);
        if (word == "-0") {
            zeroSeparated = true;
            index++;
            continue;
        }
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
    int status = Walker(*expression, zeroSeparated).walk(folder);
    if (std::fflush(stdout) != 0) return 1;
    return status;
}
