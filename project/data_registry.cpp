/*
 * Owns the lifetime of the project records and keeps the links between them from dangling.
 * Data_Create enters each record in g_records, and the checked operations accept a pointer only if
 * it is in that set and has the expected kind. Data_Destroy takes the record out, clears the links
 * to it and then frees it. The plain field setters and getters are generated by two macros, while
 * the reference setters are written out because they must check two records.
 */
#include "project/data_registry.h"

#include "uilib/quillo.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace {

// Every record alive, so that destroying one can drop the links to it.
std::unordered_set<Data*> g_records;

// Non-owning pointers; DropLinksTo resets them when their record is destroyed.
ProjectData* g_activeProject = nullptr;
LayoutData* g_openLayout = nullptr;
StyleData* g_openStyle = nullptr;
ResData* g_openRes = nullptr;

// Widening char by char is enough because operation names are plain ASCII identifiers.
void ReportMisuse(const char* operation) {
    std::string name(operation);
    QMessageBox(nullptr, std::wstring(name.begin(), name.end()) + L"() 错误", L"提示");
}

// Membership must be tested before the kind is read, since a pointer to a freed record may be
// looked up but not dereferenced. The const_cast only matches the set's key type.
bool IsKind(const Data* record, DataKind kind) {
    return record && g_records.count(const_cast<Data*>(record)) && record->kind == kind;
}

// The record as type T when it is alive and of `kind`; else reports `operation`.
template <class T>
T* Checked(Data* record, DataKind kind, const char* operation) {
    if (!IsKind(record, kind)) {
        ReportMisuse(operation);
        return nullptr;
    }
    // The cast relies on the caller pairing T with its own kind, such as LayoutData with
    // DATA_LAYOUT.
    return static_cast<T*>(record);
}

// Removes every occurrence, since a list may hold duplicates: A, B, A without A becomes B.
template <class T>
void Unlink(std::vector<T*>& list, const Data* record) {
    list.erase(std::remove(list.begin(), list.end(), record), list.end());
}

// Records keep no list of who refers to them, so all live ones are searched. The record is only
// compared by address here.
void DropLinksTo(const Data* record) {
    for (Data* other : g_records) {
        if (other->kind == DATA_LAYOUT) {
            auto* layout = static_cast<LayoutData*>(other);
            Unlink(layout->refStyles, record);
            Unlink(layout->refRes, record);
        } else if (other->kind == DATA_STYLE) {
            auto* style = static_cast<StyleData*>(other);
            if (style->refRes == record) {
                style->refRes = nullptr;
            }
        }
    }
    if (g_activeProject == record) {
        g_activeProject = nullptr;
    }
    if (g_openLayout == record) {
        g_openLayout = nullptr;
    }
    if (g_openStyle == record) {
        g_openStyle = nullptr;
    }
    if (g_openRes == record) {
        g_openRes = nullptr;
    }
}

}  // namespace

const std::wstring* Data_FilePath(const Data* record) {
    // A null record is mapped to DATA_PROJECT so that it falls to the default branch and yields
    // nullptr. The returned pointer leads into the record and lasts no longer than it does.
    switch (record ? record->kind : DATA_PROJECT) {
        case DATA_LAYOUT:
            return &static_cast<const LayoutData*>(record)->file;
        case DATA_STYLE:
            return &static_cast<const StyleData*>(record)->file;
        case DATA_RES:
            return &static_cast<const ResData*>(record)->file;
        default:
            return nullptr;
    }
}

Data* Data_Create(int kind) {
    Data* record = nullptr;
    switch (kind) {
        case DATA_PROJECT:
            record = new ProjectData;
            break;
        case DATA_FOLDER_LAYOUT:
        case DATA_FOLDER_STYLE:
        case DATA_FOLDER_RES:
            // The three folder kinds share one type, so the kind has to be passed in.
            record = new FolderData(static_cast<DataKind>(kind));
            break;
        case DATA_LAYOUT:
            record = new LayoutData;
            break;
        case DATA_STYLE:
            record = new StyleData;
            break;
        case DATA_RES:
            record = new ResData;
            break;
        default:
            // Returns before the insert, so the set never holds a null pointer.
            return nullptr;
    }
    g_records.insert(record);
    return record;
}

void Data_Destroy(Data* record) {
    // Erasing first keeps the record out of the DropLinksTo walk and makes a second destroy of the
    // same pointer report misuse instead of freeing twice.
    if (!record || !g_records.erase(record)) {
        ReportMisuse("Data_Destroy");
        return;
    }
    DropLinksTo(record);
    delete record;
}

// #Operation turns the function's name into text, so a wrong record passed to Data_SetLayoutFile
// shows "Data_SetLayoutFile() 错误" and changes nothing.
#define QL_SETTER(Operation, Type, Kind, Field, Arg)             \
    void Operation(Data* record, Arg value) {                    \
        if (auto* r = Checked<Type>(record, Kind, #Operation)) { \
            r->Field = value;                                    \
        }                                                        \
    }
// The getter returns a copy. An empty result can mean either an empty field or a rejected record.
#define QL_GETTER(Operation, Type, Kind, Field)            \
    std::wstring Operation(Data* record) {                 \
        auto* r = Checked<Type>(record, Kind, #Operation); \
        return r ? r->Field : std::wstring();              \
    }

// Type and Kind on each row must belong together, because Checked casts on the strength of Kind.
QL_SETTER(Data_SetProjectName, ProjectData, DATA_PROJECT, name, const std::wstring&)
QL_SETTER(Data_SetProjectFile, ProjectData, DATA_PROJECT, file, const std::wstring&)
QL_SETTER(Data_SetProjectDirectory, ProjectData, DATA_PROJECT, directory, const std::wstring&)
QL_SETTER(Data_SetFolderProjectID, ProjectData, DATA_PROJECT, treeId, int)
QL_SETTER(Data_SetFolderLayoutID, ProjectData, DATA_PROJECT, layoutFolderId, int)
QL_SETTER(Data_SetFolderStyleID, ProjectData, DATA_PROJECT, styleFolderId, int)
QL_SETTER(Data_SetFolderResID, ProjectData, DATA_PROJECT, resFolderId, int)
QL_GETTER(Data_GetProjectFile, ProjectData, DATA_PROJECT, file)
QL_GETTER(Data_GetProjectDirectory, ProjectData, DATA_PROJECT, directory)

QL_SETTER(Data_SetLayoutFileName, LayoutData, DATA_LAYOUT, fileName, const std::wstring&)
QL_SETTER(Data_SetLayoutFile, LayoutData, DATA_LAYOUT, file, const std::wstring&)
QL_SETTER(Data_SetLayoutType, LayoutData, DATA_LAYOUT, layoutType, int)
QL_SETTER(Data_SetLayoutTreeID, LayoutData, DATA_LAYOUT, treeId, int)
QL_GETTER(Data_GetLayoutFileName, LayoutData, DATA_LAYOUT, fileName)
QL_GETTER(Data_GetLayoutFile, LayoutData, DATA_LAYOUT, file)

QL_SETTER(Data_SetStyleFileName, StyleData, DATA_STYLE, fileName, const std::wstring&)
QL_SETTER(Data_SetStyleFile, StyleData, DATA_STYLE, file, const std::wstring&)
QL_SETTER(Data_SetStyleTreeID, StyleData, DATA_STYLE, treeId, int)
QL_GETTER(Data_GetStyleFileName, StyleData, DATA_STYLE, fileName)
QL_GETTER(Data_GetStyleFile, StyleData, DATA_STYLE, file)

QL_SETTER(Data_SetResTreeID, ResData, DATA_RES, treeId, int)
QL_SETTER(Data_SetResFileName, ResData, DATA_RES, fileName, const std::wstring&)
QL_SETTER(Data_SetResFile, ResData, DATA_RES, file, const std::wstring&)
QL_GETTER(Data_GetResFileName, ResData, DATA_RES, fileName)
QL_GETTER(Data_GetResFile, ResData, DATA_RES, file)

#undef QL_SETTER
#undef QL_GETTER

void Data_SetLayoutRefStyle(Data* layout, Data* style) {
    // Both ends are checked before either is touched, so a bad pair gives one message and adds no
    // link.
    if (!IsKind(layout, DATA_LAYOUT) || !IsKind(style, DATA_STYLE)) {
        ReportMisuse("Data_SetLayoutRefStyle");
        return;
    }
    static_cast<LayoutData*>(layout)->refStyles.push_back(static_cast<StyleData*>(style));
}

void Data_SetLayoutRefRes(Data* layout, Data* res) {
    if (!IsKind(layout, DATA_LAYOUT) || !IsKind(res, DATA_RES)) {
        ReportMisuse("Data_SetLayoutRefRes");
        return;
    }
    static_cast<LayoutData*>(layout)->refRes.push_back(static_cast<ResData*>(res));
}

void Data_SetStyleRefRes(Data* style, Data* res) {
    if (!IsKind(style, DATA_STYLE) || !IsKind(res, DATA_RES)) {
        ReportMisuse("Data_SetStyleRefRes");
        return;
    }
    // Replaces the earlier link, as a style has a single resource. Null fails the check above, so
    // this call cannot clear the link.
    static_cast<StyleData*>(style)->refRes = static_cast<ResData*>(res);
}

ProjectData* Data_GetActiveProject() {
    return g_activeProject;
}
// Unlike the record setters, the designer-wide setters store the pointer unchecked: pass a live
// record, or null to clear the link.
void Data_SetActiveProject(ProjectData* project) {
    g_activeProject = project;
}
LayoutData* Data_GetOpenLayout() {
    return g_openLayout;
}
void Data_SetOpenLayout(LayoutData* layout) {
    g_openLayout = layout;
}
StyleData* Data_GetOpenStyle() {
    return g_openStyle;
}
void Data_SetOpenStyle(StyleData* style) {
    g_openStyle = style;
}
ResData* Data_GetOpenRes() {
    return g_openRes;
}
// Each designer-wide link stands alone; changing this one leaves the open layout and style as they
// are.
void Data_SetOpenRes(ResData* res) {
    g_openRes = res;
}
