/*
 * Builds the runner's path and its single argument from the open layout and the files it refers
 * to.
 */
#include "app/preview_command.h"

#include "project/data_registry.h"

std::wstring Preview_RunnerPath(const std::wstring& installDir) {
    return installDir + L"/QUILLO_XML.exe";
}

// Layout a.xml with style s.xml and no resources gives a.xml|s.xml|.
std::wstring Preview_Parameters(const LayoutData& layout) {
    std::wstring parameters = layout.file + L"|";
    for (const StyleData* style : layout.refStyles) {
        parameters += style->file + L"|";
    }
    for (const ResData* res : layout.refRes) {
        parameters += res->file + L"|";
    }
    return parameters;
}
