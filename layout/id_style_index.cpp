#include "layout/id_style_index.h"

#include "styles/format/style_file.h"
#include "styles/format/style_format.h"
#include "xmldoc/text.h"

namespace {

std::wstring KeyOf(const std::wstring& kindName, const std::wstring& id) {
    return kindName + L'\n' + id;
}

}  // namespace

void IdStyleIndex::Load(const std::vector<std::wstring>& styleFiles) {
    for (const std::wstring& path : styleFiles) {
        StyleFile file;
        if (!StyleFile_Read(path, &file)) {
            return;
        }
        for (const auto& entry : file.entries) {
            if (entry->kind != STYLE_KIND_ID) {
                continue;
            }
            const char* kindName = StyleFormat_Kind(entry->elementKind)->name;
            Match& match = matches_[KeyOf(Text_FromUtf8(kindName), entry->id)];
            match.name = entry->name;
            ++match.count;
        }
    }
}

IdStyleIndex::Match IdStyleIndex::Find(const std::wstring& id, const std::wstring& kindName) const {
    auto it = matches_.find(KeyOf(kindName, id));
    return it == matches_.end() ? Match{} : it->second;
}
