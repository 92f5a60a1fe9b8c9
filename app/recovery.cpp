/*
 * Keeps copies of modified documents on disk, so that unsaved work can be offered again at the
 * next start. An edit calls Changed, which arms a timer; OnTimer then calls Sync, which writes a
 * copy and an origin file for each modified document and removes copies no longer needed. At
 * start-up OfferRecoveries goes through the origin files and reopens, saves elsewhere, drops or
 * keeps each copy. Setup must run first, as it provides the window, the folder and the documents.
 * m_written lists the files whose copies Sync may remove.
 */
#include "app/recovery.h"

#include "project/data_registry.h"
#include "project/designer_hub.h"
#include "xmldoc/atomic_file.h"
#include "xmldoc/text.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr int kRecoveryTimer = 0x5EC0;
constexpr int kDelayMs = 2000;
constexpr const wchar_t* kCaption = L"提示";
// Beside each recovery file, the full path of the file it stands for.
constexpr const char* kOriginSuffix = ".origin";

fs::path Native(const std::wstring& path) {
    return fs::path(Text_ToUtf8(path));
}

// A name that stays the same for the same file and differs between files.
std::string StableName(const std::wstring& file) {
    // Each UTF-8 byte is mixed in by xor and multiplication, wrapping modulo 2^64. Changing either
    // constant would rename the copies, and those left by an earlier run would no longer be found
    // by RecoveryFileOf.
    std::uint64_t hash = 1469598103934665603ULL;
    for (unsigned char byte : Text_ToUtf8(file)) {
        hash = (hash ^ byte) * 1099511628211ULL;
    }
    static const char kDigits[] = "0123456789abcdef";
    std::string name;
    // Goes from the top four bits down and keeps leading zeros, so the name has sixteen digits
    // before the extension, as in 00000000000000af.xml for a hash of 0xaf.
    for (int shift = 60; shift >= 0; shift -= 4) {
        name += kDigits[(hash >> shift) & 0xF];
    }
    return name + Native(file).extension().string();
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Equal times count as not newer. If the time of a cannot be read the answer is false; if only
// that of b cannot, it is true.
bool NewerThan(const fs::path& a, const fs::path& b) {
    std::error_code error;
    const auto ta = fs::last_write_time(a, error);
    if (error) {
        return false;
    }
    const auto tb = fs::last_write_time(b, error);
    return error || ta > tb;
}

}  // namespace

void CRecovery::Setup(HWINDOW mainWindow, const std::wstring& folder,
                      std::vector<OpenDocument*> documents) {
    m_hWindow = mainWindow;
    m_folder = folder;
    m_documents = std::move(documents);
    QWnd_RegisterMessageEx(m_hWindow, QWM_TIMER, this, &CRecovery::OnTimer);
}

std::wstring CRecovery::RecoveryFileOf(const std::wstring& file) const {
    return m_folder + L"/" + Text_FromUtf8(StableName(file));
}

void CRecovery::Changed() {
    // Later edits do not restart a running timer, so steady typing cannot put the copy off: it is
    // due two seconds after the first change.
    if (!m_due) {
        m_due = true;
        QWnd_SetTimer(m_hWindow, kRecoveryTimer, kDelayMs);
    }
}

int CRecovery::OnTimer(HWINDOW, std::intptr_t id, std::intptr_t) {
    if (id != kRecoveryTimer) {
        return 0;
    }
    // The timer is stopped by hand so that it fires once per Changed. m_due is cleared before
    // Sync, so a change made from then on arms it again.
    QWnd_KillTimer(m_hWindow, kRecoveryTimer);
    m_due = false;
    Sync();
    return 1;
}

void CRecovery::Sync() {
    std::vector<std::wstring> keep;
    for (OpenDocument* doc : m_documents) {
        if (!doc->IsOpen() || !doc->Modified()) {
            continue;
        }
        const std::wstring file = doc->FilePath();
        std::error_code error;
        fs::create_directories(Native(m_folder), error);
        const std::wstring copy = RecoveryFileOf(file);
        // The origin first: a recovery file is never left without it.
        if (AtomicFile_Write(Text_ToUtf8(copy) + kOriginSuffix, Text_ToUtf8(file), nullptr) &&
            doc->WriteCopy(copy)) {
            keep.push_back(file);
        }
    }
    // Only copies listed in m_written are removed, so those from an earlier run that are still
    // undecided stay. With a and b written before and only b still modified, a goes and b stays.
    for (const std::wstring& file : m_written) {
        if (std::find(keep.begin(), keep.end(), file) == keep.end()) {
            Remove(file);
        }
    }
    m_written = std::move(keep);
}

void CRecovery::Discard(const std::wstring& file) {
    Remove(file);
    m_written.erase(std::remove(m_written.begin(), m_written.end(), file), m_written.end());
}

void CRecovery::Remove(const std::wstring& file) {
    std::error_code error;
    const fs::path copy = Native(RecoveryFileOf(file));
    // The copy goes before its origin. If the work stops in between, the lone origin is cleared by
    // OfferRecoveries at the next start.
    fs::remove(copy, error);
    fs::remove(fs::path(copy.string() + kOriginSuffix), error);
}

void CRecovery::OfferRecoveries(const FindRecord& findRecord) {
    std::error_code error;
    // The paths are collected before any is handled, because the loop below deletes files from the
    // folder being listed.
    std::vector<fs::path> origins;
    for (const auto& entry : fs::directory_iterator(Native(m_folder), error)) {
        const std::string name = entry.path().filename().string();
        if (name.size() > std::strlen(kOriginSuffix) &&
            name.compare(name.size() - std::strlen(kOriginSuffix), std::string::npos,
                         kOriginSuffix) == 0) {
            origins.push_back(entry.path());
        }
    }
    std::sort(origins.begin(), origins.end());
    for (const fs::path& origin : origins) {
        const std::string copyName =
            origin.string().substr(0, origin.string().size() - std::strlen(kOriginSuffix));
        const fs::path copy(copyName);
        const std::wstring file = Text_FromUtf8(ReadAll(origin));
        if (!fs::exists(copy) || file.empty()) {
            fs::remove(origin, error);
            continue;
        }
        const bool fileExists = fs::exists(Native(file));
        if (fileExists && !NewerThan(copy, Native(file))) {
            Remove(file);  // saved since: nothing to recover
            continue;
        }
        // Without a record, because the file is gone or not known to the callback, the copy cannot
        // be opened in a view and is offered for saving elsewhere.
        Data* record = fileExists ? findRecord(file) : nullptr;
        OpenDocument* view = nullptr;
        if (record) {
            // Follows the order in which the documents were given to Setup: layout, style,
            // resource.
            const int index = record->kind == DATA_LAYOUT ? 0 : record->kind == DATA_STYLE ? 1 : 2;
            if (index < static_cast<int>(m_documents.size())) {
                view = m_documents[index];
            }
        }
        const std::wstring name = Native(file).filename().wstring();
        // A view that already has a file open is not used, so an earlier recovery in this loop is
        // not replaced by a later one.
        if (view && !view->IsOpen()) {
            const int answer =
                QMessageBox_Ask(m_hWindow, L"发现 " + name + L" 未保存的修改, 要恢复吗?\n" + file,
                                kCaption, {L"恢复", L"丢弃"});
            if (answer == 0 && view->OpenCopy(record, RecoveryFileOf(file))) {
                m_written.push_back(file);  // kept until saved or closed
                if (record->kind == DATA_LAYOUT) {
                    Hub().ShowLayoutPane();
                } else if (record->kind == DATA_STYLE) {
                    Hub().ShowStylePane();
                } else {
                    Hub().ShowResourcePane();
                }
                continue;
            }
            if (answer == 0) {
                QMessageBox(m_hWindow, L"恢复失败: " + name, kCaption);
            } else if (answer == 1) {
                Remove(file);
            }
            continue;  // closed unanswered: offered again next time
        }
        const std::wstring why = fileExists ? L"它不在打开的项目中" : L"它已不存在";
        const int answer = QMessageBox_Ask(
            m_hWindow, L"发现 " + name + L" 未保存的修改, 但" + why + L"。\n" + file, kCaption,
            {L"另存为...", L"丢弃"});
        if (answer == 0) {
            const std::wstring target = QL_ChooseSaveFile(m_hWindow, L"*|*", file);
            if (target.empty()) {
                continue;  // kept for the next start
            }
            fs::copy_file(copy, Native(target), fs::copy_options::overwrite_existing, error);
            // A failed save leaves the copy and its origin in place, so they are offered again at
            // the next start.
            if (error) {
                QMessageBox(m_hWindow, L"保存失败\n" + target, kCaption);
                continue;
            }
        }
        // Reached with 0 only after the copy was saved elsewhere. Closing the question gives
        // neither answer and keeps the copy.
        if (answer == 0 || answer == 1) {
            Remove(file);
        }
    }
}
