#pragma once
// The "id" styles of a layout's style files, read once per open so that
// looking up an element costs no file access.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IdStyleIndex {
  public:
    // Reads the files in order; a file that cannot be loaded or whose root is
    // not "style" ends the reading (later files are not consulted).
    void Load(const std::vector<std::wstring>& styleFiles);

    struct Match {
        std::wstring name;  // of the last matching style; empty when none
        int count = 0;      // how many styles match
    };
    // The "id" styles for the element ID `id` of the style kind `kindName`.
    Match Find(std::wstring_view id, std::wstring_view kindName) const;

  private:
    // UTF-8 as in the files: kind name, '\n', ID. Keys and names are short
    // enough to need no memory of their own, and a thousand styles are
    // indexed at every open.
    struct Entry {
        std::string name;
        int count = 0;
    };
    std::unordered_map<std::string, Entry> matches_;
    mutable std::string key_;  // of the last look-up: no new key per element
};
