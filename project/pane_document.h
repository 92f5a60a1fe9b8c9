#pragma once
// A file open in a view of its own pane (a style or a resource file): the
// pane's title shows the file with " *" while its undo history is off the
// saved point.

#include "project/command_stack.h"
#include "project/modified_mark.h"
#include "project/open_document.h"
#include "uilib/quillo.h"

#include <memory>
#include <string>

// `OpenRecord` gives the record of the file open in the view, none when none.
template <class Record, Record* (*OpenRecord)()>
class PaneDocument : public OpenDocument {
  public:
    bool IsOpen() const override { return OpenRecord() != nullptr; }
    bool Modified() const override { return m_modified.IsSet(); }
    std::wstring FilePath() const override {
        const Record* file = OpenRecord();
        return file ? file->file : std::wstring();
    }
    std::wstring FileName() const override {
        const Record* file = OpenRecord();
        return file ? file->fileName : std::wstring();
    }
    void FileRenamed() override { ShowModified(); }
    CommandStack* Commands() override { return &m_commands; }

  protected:
    void ShowModified() {
        if (const Record* file = OpenRecord()) {
            m_modified.Show(m_hPane, file->fileName, !m_commands.AtSaved());
        }
    }
    // Carries out a command and records it.
    void DoAndRecord(std::unique_ptr<Command> command) {
        command->Redo();
        m_commands.Push(std::move(command));
    }
    void RedrawPane() {
        if (QPane_GetState(m_hPane) == QPANE_STATE_FLOAT) {
            QWnd_RedrawWnd(QEle_GetHWindow(m_hPane));
        } else {
            QEle_RedrawEle(m_hPane);
        }
    }

    HELE m_hPane = nullptr;
    ModifiedMark m_modified;
    CommandStack m_commands;
};
