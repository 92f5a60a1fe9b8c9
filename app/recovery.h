#pragma once
// Recovery of unsaved work. While a file is modified, its current state is
// written to a recovery file in the configuration folder, at most two seconds
// after a change and never on every keystroke; a clean save or close removes
// it. At start-up, recovery files newer than their files are offered file by
// file.

#include "project/open_document.h"
#include "uilib/quillo.h"

#include <functional>
#include <string>
#include <vector>

struct Data;

class CRecovery : public CQEventMsg {
  public:
    // `folder` holds the recovery files (created when first needed);
    // `documents` are the layout, style and resource views, in that order.
    void Setup(HWINDOW mainWindow, const std::wstring& folder,
               std::vector<OpenDocument*> documents);

    // A change: a write is due within two seconds of the first change since
    // the last write.
    void Changed();
    // Writes every modified open file and removes the recovery files of files
    // no longer modified or open.
    void Sync();
    // The user chose not to keep the changes of `file`.
    void Discard(const std::wstring& file);

    // Finds the record of an open project's file by its full path.
    using FindRecord = std::function<Data*(const std::wstring& file)>;
    // Offers each recovery file newer than its file: "恢复" opens the file with
    // the recovered content, marked modified; "丢弃" removes it. A recovery
    // of a file that no longer exists, or that no open project lists, is
    // offered for saving elsewhere.
    void OfferRecoveries(const FindRecord& findRecord);

    // The recovery file of `file`, whether or not it exists.
    std::wstring RecoveryFileOf(const std::wstring& file) const;

  private:
    int OnTimer(HWINDOW wnd, std::intptr_t id, std::intptr_t);
    void Remove(const std::wstring& file);

    HWINDOW m_hWindow = nullptr;
    std::wstring m_folder;
    std::vector<OpenDocument*> m_documents;
    std::vector<std::wstring> m_written;  // files whose recovery files exist
    bool m_due = false;
};
