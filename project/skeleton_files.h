#pragma once
// The contents of the files the designer creates from nothing: the four files
// of a new project and the files of the new-file wizard, in the printed form
// the Windows designer writes (UTF-8 with LF here; saving converts).

#include <string>
#include <vector>

// The names typed into the new-project dialog, extensions added.
struct ProjectNames {
    std::wstring project;
    std::wstring layout;
    std::wstring style;
    std::wstring resource;
};

struct SkeletonFile {
    std::wstring path;
    std::string header;      // the include header before the declaration
    std::string printed;     // the document
    const wchar_t* failure;  // what the user is told when it cannot be written
};

// The layout, style, resource and project file of a new project in `folder`,
// in the order they are written.
std::vector<SkeletonFile> Skeleton_ProjectFiles(const std::wstring& folder,
                                                const ProjectNames& names);

// The kinds of file the wizard makes, in the order of its list.
enum NewFileKind : int {
    NEW_FILE_WINDOW = 0,
    NEW_FILE_MODAL_WINDOW = 1,
    NEW_FILE_FRAME_WINDOW = 2,
    NEW_FILE_PAGE = 3,
    NEW_FILE_STYLE = 4,
    NEW_FILE_RESOURCE = 5,
};
// A new file of `kind`; a page holds one element of `pageKind` ("tree"...).
std::string Skeleton_NewFile(int kind, const std::string& pageKind);
