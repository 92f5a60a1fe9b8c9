#pragma once
// The file view's image list, in the order the images are added.

enum FileImage : int {
    FILE_IMAGE_PROJECT = 0,
    FILE_IMAGE_PROJECT_OPEN = 1,
    FILE_IMAGE_FOLDER = 2,
    FILE_IMAGE_LAYOUT = 3,
    FILE_IMAGE_STYLE = 4,
    FILE_IMAGE_RES = 5,
    FILE_IMAGE_COUNT
};

inline constexpr const wchar_t* kFileImagePaths[FILE_IMAGE_COUNT] = {
    L"Image_ui/project.png",  L"Image_ui/project_open.png", L"Image_ui/Folder.png",
    L"Image_ui/xml_icon.png", L"Image_ui/css_icon.png",     L"Image_ui/res_icon.png",
};
