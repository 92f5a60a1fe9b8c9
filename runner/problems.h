#pragma once
// Problems found in a layout and its style and resource files, each at a file
// and line, printed one a line as "file:line: text".

#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

struct Problem {
    std::wstring file;
    int line = 0;  // 0 when no line is to blame
    std::wstring text;
};

class ProblemList {
  public:
    // A problem already noted at the same place is not noted again (a style
    // shared by many elements names its missing image once).
    void Add(const std::wstring& file, int line, const std::wstring& text);
    bool Empty() const { return problems_.empty(); }
    const std::vector<Problem>& All() const { return problems_; }
    // One line each, by file (in the order first named) and line.
    void Print(std::ostream& out) const;

  private:
    std::vector<Problem> problems_;
    std::unordered_set<std::wstring> seen_;
};

// "file:line: text", or "file: text" without a line.
std::wstring Problem_Line(const Problem& problem);
